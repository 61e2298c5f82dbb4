/*
 * Turns a token into the JSON text that is stored and back, and reads the list of granted
 * permissions from a server's reply. What `toText` leaves out, `fromText` must read as absent, so
 * the two change together.
 */
#include "platform/facebook_token.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {

QString FacebookToken::toText() const
{
    QJsonObject object{{"accessToken", accessToken},
                       {"granted", QJsonArray::fromStringList(granted)}};
    // Left out for a token without expiry. Written in UTC and whole seconds: 12:00:00.750 at
    // +02:00 becomes 10:00:00Z.
    if (expires.isValid())
        object.insert("expires", expires.toUTC().toString(Qt::ISODate));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<FacebookToken> FacebookToken::fromText(const QString& text)
{
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    const QString accessToken = object.value("accessToken").toString();
    if (accessToken.isEmpty())
        return std::nullopt;
    FacebookToken token{accessToken, {}, {}};
    if (object.contains("expires")) {
        token.expires = QDateTime::fromString(object.value("expires").toString(), Qt::ISODate);
        // The whole token is refused, because an invalid date would otherwise make it one that
        // does not expire.
        if (!token.expires.isValid())
            return std::nullopt;
    }
    for (const QJsonValue permission : object.value("granted").toArray())
        token.granted << permission.toString();
    return token;
}

std::optional<QStringList> grantedPermissions(const QByteArray& reply)
{
    const QJsonValue data = QJsonDocument::fromJson(reply).object().value("data");
    if (!data.isArray())
        return std::nullopt;
    QStringList granted;
    for (const QJsonValue entry : data.toArray()) {
        const QJsonObject permission = entry.toObject();
        // Declined permissions are listed too. A list with only those gives an empty result, not
        // "nothing".
        if (permission.value("status").toString() == "granted")
            granted << permission.value("permission").toString();
    }
    return granted;
}

} // namespace platform
