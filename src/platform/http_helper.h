#pragma once

#include "engine/lifetime.h"
#include "platform/http.h"

#include <QThread>

#include <map>
#include <memory>
#include <optional>

namespace platform {

/// The reply of one exchange of the helper.
struct HelperReply {
    QByteArray body{};
    int code = 0;
    /// By lower-case name.
    std::map<QByteArray, QByteArray> headers{};
    /// The status line, "HTTP/1.1 200 OK".
    QByteArray status{};
};

/// How one exchange of the helper ended.
struct ExchangeResult {
    /// The exchange failed without an HTTP reply; any status, 404 and 500 included, is a reply.
    bool isError = false;
    /// What failed; "timeout" when the peer went quiet for too long.
    QString errorMessage{};
    HttpRequest request{};
    /// Set exactly when there was a reply.
    std::optional<HelperReply> response{};
};

/// An exchange under way whose result goes to a callback. Cancelling it ends it without a call.
class PendingExchange {
public:
    struct State;

    PendingExchange() = default;
    void cancel();
    bool isPending() const;

private:
    friend class async_http;
    explicit PendingExchange(std::weak_ptr<State> state) : state_(std::move(state)) {}
    std::weak_ptr<State> state_;
};

/// How far the helper's exchanges may go.
struct HelperLimits {
    /// How long each form waits while nothing moves, in milliseconds.
    qint64 heldStall;
    qint64 idle;
    /// The size of a reply and the whole exchange's time; their stall is the two above.
    HttpLimits whole{};
};

/// The HTTP request helper: one exchange per call, on a connection of a worker thread. A redirect
/// is a reply like any other, and no cookie is kept or sent.
///
/// The blocking form holds the event thread until the exchange ends: no touch, timer or reply
/// handler of the app runs meanwhile, only `whileHeld`, every frame, which repaints the window
/// and turns the activity indicator. The form with a callback hands its result to the event
/// thread. Either gives up with "timeout" when nothing has moved for its limit, or when the
/// exchange as a whole has gone on too long; a reply larger than its limit fails it too.
class async_http {
public:
    using Limits = HelperLimits;
    static constexpr Limits standardLimits{.heldStall = 30'000, .idle = 10'000};
    using WhileHeld = std::function<void()>;

    explicit async_http(WhileHeld whileHeld = {}, Limits limits = standardLimits);
    ~async_http();
    async_http(const async_http&) = delete;
    async_http& operator=(const async_http&) = delete;

    /// Blocking.
    ExchangeResult request(const HttpRequest& request);
    /// Returns at once; `callback` runs later on the event thread, once, while `owner` lives and
    /// the exchange is not cancelled.
    PendingExchange request(const HttpRequest& request, const engine::Lifetime& owner,
                            std::function<void(const ExchangeResult&)> callback);
    /// Fails a request that cannot go out, as the callback form would: later, once, unless
    /// cancelled.
    PendingExchange refuse(const HttpRequest& request, const QString& failure,
                           const engine::Lifetime& owner,
                           std::function<void(const ExchangeResult&)> callback);

    static constexpr qint64 frame = 16;

private:
    std::shared_ptr<PendingExchange::State> start(const HttpRequest& request, qint64 stall);
    void send(const std::shared_ptr<PendingExchange::State>& state);
    void handOver(PendingExchange::State& state, const engine::Lifetime& owner,
                  std::function<void(const ExchangeResult&)> callback);

    WhileHeld whileHeld_;
    Limits limits_;
    QObject events_; ///< Lives on the event thread: results of the callback form are queued to it.
    QThread thread_;
    QObject* worker_; ///< Lives on the thread, and holds its network access.
};

} // namespace platform
