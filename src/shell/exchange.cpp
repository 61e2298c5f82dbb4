#include "shell/exchange.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace shell::exchange {

std::optional<QJsonValue> jsonOf(const QByteArray& body)
{
    // The parser takes only an object or an array as a whole text; inside a one-element array
    // it takes any value, so "null", "\"\"" and numbers are JSON too.
    QJsonParseError error{};
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + body + ']', &error);
    if (error.error != QJsonParseError::NoError || wrapped.array().size() != 1)
        return std::nullopt;
    return wrapped.array().first();
}

} // namespace shell::exchange
