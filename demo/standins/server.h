#pragma once

#include "standins/reply.h"
#include "standins/request.h"

#include <QList>
#include <QRegularExpression>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace demo {

class Listener;

/// An HTTP server on a free loopback port, which a test can watch, override and stall.
///
/// Every member is thread-safe. Handlers run on the server's threads, several at a time. A
/// `targetPart` selects the requests whose raw target contains it; an empty one selects all.
class Server {
public:
    using Interceptor = std::function<Reply(const Request&, Reply normal)>;

    Server();
    ~Server();
    Q_DISABLE_COPY_MOVE(Server)

    quint16 port() const;
    /// "http://127.0.0.1:PORT"
    QString url() const;

    /// The first route whose pattern matches the whole raw path answers. GET also serves HEAD.
    void route(const QByteArray& method, const QString& pathPattern, Handler handler);

    /// The requests received so far, in order.
    QList<Request> requests(const QByteArray& targetPart = {}) const;
    /// Drops the record of the requests received so far, which otherwise grows with every one.
    void forgetRequests();

    /// Answers in place of the routes. The latest override that matches wins.
    void answer(const QByteArray& targetPart, Reply reply);
    void answer(const QByteArray& targetPart, Handler handler);
    /// Drops the overrides that were made with exactly this `targetPart`.
    void forget(const QByteArray& targetPart);

    /// Passes every reply through `interceptor`, which replaces the previous one and may be empty.
    void intercept(Interceptor interceptor);

    /// Records requests but leaves them unanswered, until the same `targetPart` is released.
    void hold(const QByteArray& targetPart = {});
    void release(const QByteArray& targetPart = {});

private:
    struct Route {
        QByteArray method;
        QRegularExpression path;
        Handler handler;
    };
    struct Override {
        QByteArray targetPart;
        Handler handler;
    };

    Reply respond(Request request);
    bool isHeld(const Request& request) const;
    Handler chooseHandler(Request& request) const;

    mutable std::mutex mutex_;
    std::condition_variable holdsChanged_;
    std::vector<Route> routes_;
    std::vector<Override> overrides_;
    Interceptor interceptor_;
    QByteArrayList holds_;
    QList<Request> requests_;
    bool stopping_ = false;
    std::unique_ptr<Listener> listener_; // Last, so that its threads end first.
};

} // namespace demo
