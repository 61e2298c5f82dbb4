#pragma once

#include "standins/request.h"

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace demo {

struct Reply {
    int status = 200;
    QByteArray body{};
    QByteArray contentType = "application/json";
    Headers headers{};
    bool cutShort = false; ///< The connection drops mid-body: a transport failure.
    /// The body is sent again and again, without a length, until the client hangs up.
    bool endless = false;
    /// The body goes a byte at a time, one each this many milliseconds, without a length.
    int trickleMilliseconds = 0;
};

using Handler = std::function<Reply(const Request&)>;

Reply jsonReply(const QJsonObject& object, int status = 200);
Reply jsonListReply(const QJsonArray& list);
Reply htmlReply(const QString& page, int status = 200);
/// `status`: 301, 302 and 303 send a GET on; 307 and 308 the same method and body.
Reply redirectTo(const QByteArray& address, int status = 302);
Reply notFound();

} // namespace demo
