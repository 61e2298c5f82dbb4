#include "shell/exchange.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace shell::exchange {

std::optional<QJsonValue> jsonOf(const QByteArray& body)
{
    // An object or an array, as nearly every reply is, goes to the parser as it is: a list of
    // 100,000 events need not be copied first.
    const auto first =
        std::find_if(body.begin(), body.end(), [](char c) { return !QChar::isSpace(uchar(c)); });
    if (first != body.end() && (*first == '[' || *first == '{')) {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(body, &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }
    // The parser takes only an object or an array as a whole text; inside a one-element array
    // it takes any value, so "null", "\"\"" and numbers are JSON too.
    QJsonParseError error{};
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + body + ']', &error);
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return std::nullopt;
    return wrapped.array().first();
}

} // namespace shell::exchange
