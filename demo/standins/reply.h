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
};

using Handler = std::function<Reply(const Request&)>;

Reply jsonReply(const QJsonObject& object, int status = 200);
Reply jsonListReply(const QJsonArray& list);
Reply htmlReply(const QString& page, int status = 200);
Reply redirectTo(const QByteArray& address);
Reply notFound();

} // namespace demo
