#pragma once

// The backend's own plumbing between a request function and its handler; not for screens.

#include "shell/backend.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <type_traits>

namespace shell::exchange {

/// The body as a JSON value of any shape, or nothing when it is no JSON at all.
std::optional<QJsonValue> jsonOf(const QByteArray& body);

/// The transport outcome, the token and the body decoded by `decode` (not read for a
/// `std::monostate` record). A failed exchange decodes nothing.
template <typename Record, typename Decode>
Reply<Record> replyOf(const platform::HttpReply& http, const Decode& decode)
{
    Reply<Record> reply;
    if (http.isError) {
        reply.isError = true;
        reply.failure = http.response;
        return reply;
    }
    reply.status = http.status;
    if (http.hasHeader("X-RazuRivod"))
        reply.token = QString::fromUtf8(http.header("X-RazuRivod"));
    if constexpr (!std::is_same_v<Record, std::monostate>) {
        const std::optional<QJsonValue> json = jsonOf(http.body);
        reply.isJson = json.has_value();
        reply.isList = json && json->isArray();
        reply.isBlank =
            json && (json->isNull() || (json->isString() && json->toString().isEmpty()));
        reply.value = decode(json.value_or(QJsonValue()));
    }
    return reply;
}

/// Sends `request` and hands the decoded reply to `handler` while `owner` lives.
template <typename Record, typename Decode>
void send(platform::Http& http, const platform::HttpRequest& request, const engine::Lifetime& owner,
          Backend::Handler<Record> handler, Decode decode)
{
    http.request(request, owner,
                 [handler = std::move(handler), decode](const platform::HttpReply& reply) {
                     handler(replyOf<Record>(reply, decode));
                 });
}

/// Fails a request that must not go out. The handler hears of it from the event loop, as it
/// would of any reply, so a caller never sees its handler run inside the request function.
template <typename Record>
void refuse(const QString& failure, const engine::Lifetime& owner, Backend::Handler<Record> handler)
{
    auto guarded = owner.guard([handler = std::move(handler), failure] {
        handler(Reply<Record>{.isError = true, .failure = failure});
    });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [guarded]() mutable { guarded(); }, Qt::QueuedConnection);
}

} // namespace shell::exchange
