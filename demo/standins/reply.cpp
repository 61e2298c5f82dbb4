/*
 * Builds the usual kinds of Reply. Whatever a function does not set keeps the default of the
 * struct, so the JSON replies rely on its content type and the list reply on its status of 200.
 */
#include "standins/reply.h"

#include <QJsonDocument>

namespace demo {

Reply jsonReply(const QJsonObject& object, int status)
{
    return {.status = status, .body = QJsonDocument(object).toJson(QJsonDocument::Compact)};
}

Reply jsonListReply(const QJsonArray& list)
{
    return {.body = QJsonDocument(list).toJson(QJsonDocument::Compact)};
}

Reply htmlReply(const QString& page, int status)
{
    return {.status = status, .body = page.toUtf8(), .contentType = "text/html; charset=utf-8"};
}

Reply redirectTo(const QByteArray& address, int status)
{
    return {.status = status, .contentType = "text/plain", .headers = {{"Location", address}}};
}

Reply notFound()
{
    return {.status = 404, .body = "Not found", .contentType = "text/plain"};
}

} // namespace demo
