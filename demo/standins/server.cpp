/*
 * Takes each request from the listener through fixed steps: record it, wait while it is held,
 * choose a handler, run that, and let the interceptor replace the reply. One mutex guards the
 * record and all settings, and a condition variable wakes held requests on release or shutdown.
 */
#include "standins/server.h"

#include "standins/listener.h"

#include <QUrl>

#include <algorithm>

namespace demo {

// The listener accepts connections as soon as it is constructed, and respond() uses the other
// members, so they must be ready by then. Declaring listener_ last ensures that as well.
Server::Server()
    : listener_(
          std::make_unique<Listener>([this](const Request& request) { return respond(request); }))
{}

Server::~Server()
{
    // Destroying listener_ waits for its threads, so one still held in respond() would block that
    // forever unless woken here. The lock ends with this body, before the members go, so the woken
    // threads can take it.
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    holdsChanged_.notify_all();
}

quint16 Server::port() const
{
    return listener_->port();
}

QString Server::url() const
{
    return QString("http://127.0.0.1:%1").arg(port());
}

void Server::route(const QByteArray& method, const QString& pathPattern, Handler handler)
{
    const QRegularExpression path(QRegularExpression::anchoredPattern(pathPattern));
    const std::scoped_lock lock(mutex_);
    routes_.push_back({method, path, std::move(handler)});
}

QList<Request> Server::requests(const QByteArray& targetPart) const
{
    const std::scoped_lock lock(mutex_);
    QList<Request> selected;
    for (const Request& request : requests_) {
        if (request.target.contains(targetPart))
            selected << request;
    }
    return selected;
}

void Server::forgetRequests()
{
    const std::scoped_lock lock(mutex_);
    requests_.clear();
    requests_.squeeze();
}

void Server::answer(const QByteArray& targetPart, Reply reply)
{
    answer(targetPart, [reply = std::move(reply)](const Request&) { return reply; });
}

void Server::answer(const QByteArray& targetPart, Handler handler)
{
    const std::scoped_lock lock(mutex_);
    // Put in front, since chooseHandler() takes the first match.
    overrides_.insert(overrides_.begin(), {targetPart, std::move(handler)});
}

void Server::forget(const QByteArray& targetPart)
{
    const std::scoped_lock lock(mutex_);
    std::erase_if(overrides_, [&](const Override& each) { return each.targetPart == targetPart; });
}

void Server::intercept(Interceptor interceptor)
{
    const std::scoped_lock lock(mutex_);
    interceptor_ = std::move(interceptor);
}

void Server::hold(const QByteArray& targetPart)
{
    const std::scoped_lock lock(mutex_);
    holds_ << targetPart;
}

void Server::release(const QByteArray& targetPart)
{
    const std::scoped_lock lock(mutex_);
    // One release undoes repeated holds of the same part. A request that matches another hold as
    // well keeps waiting.
    holds_.removeAll(targetPart);
    holdsChanged_.notify_all();
}

Reply Server::respond(Request request)
{
    std::unique_lock lock(mutex_);
    // Recorded before the wait, so that requests() also shows those still held. The copy has no
    // captures yet.
    requests_ << request;
    holdsChanged_.wait(lock, [&] { return stopping_ || !isHeld(request); });
    if (stopping_)
        return {.status = 503, .cutShort = true};

    // Both are copied under the lock and run without it, so that a handler may call this server's
    // own members without a deadlock.
    const Handler handler = chooseHandler(request);
    const Interceptor interceptor = interceptor_;
    lock.unlock();

    const Reply normal = handler ? handler(request) : notFound();
    return interceptor ? interceptor(request, normal) : normal;
}

bool Server::isHeld(const Request& request) const
{
    return std::ranges::any_of(
        holds_, [&](const QByteArray& part) { return request.target.contains(part); });
}

Handler Server::chooseHandler(Request& request) const
{
    for (const auto& [targetPart, handler] : overrides_) {
        if (request.target.contains(targetPart))
            return handler;
    }

    const QByteArray wanted = request.method == "HEAD" ? "GET" : request.method;
    const QString rawPath = request.rawPath();
    for (const auto& [method, path, handler] : routes_) {
        if (method != wanted)
            continue;
        // Matching the raw path and decoding afterwards keeps an encoded slash within its group:
        // ([^/]+) matches "a%2Fb" and the handler gets "a/b".
        if (const auto match = path.match(rawPath); match.hasMatch()) {
            for (int group = 1; group <= path.captureCount(); ++group)
                request.captures << QUrl::fromPercentEncoding(match.captured(group).toUtf8());
            return handler;
        }
    }
    // An empty handler makes respond() answer 404.
    return {};
}

} // namespace demo
