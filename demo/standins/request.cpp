/*
 * Reads values out of a received request on demand: nothing is cached, so asking for a query, form
 * or JSON value parses the text again. Query and form share one decoder, which keeps order and
 * duplicates.
 */
#include "standins/request.h"

#include <QJsonDocument>
#include <QUrl>

#include <algorithm>

namespace demo {
namespace {

auto findHeader(const Headers& headers, const QByteArray& name)
{
    return std::ranges::find_if(headers, [&](const auto& header) {
        return header.first.compare(name, Qt::CaseInsensitive) == 0;
    });
}

Parameters decodeParameters(QByteArray text)
{
    Parameters parameters;
    // Plus signs become spaces before the percent-decoding, so that an encoded plus survives:
    // "1+2%2B3" is read as "1 2+3".
    for (const QByteArray& item : text.replace('+', ' ').split('&')) {
        if (item.isEmpty())
            continue;
        // Only the first '=' splits: "a=b=c" gives "a" and "b=c". Without one, the whole item is
        // the key and its value is empty.
        const QByteArray key = item.left(item.contains('=') ? item.indexOf('=') : item.size());
        parameters.emplace_back(QUrl::fromPercentEncoding(key),
                                QUrl::fromPercentEncoding(item.mid(key.size() + 1)));
    }
    return parameters;
}

QStringList valuesOf(const Parameters& parameters, const QString& key)
{
    QStringList values;
    for (const auto& [name, value] : parameters) {
        if (name == key)
            values << value;
    }
    return values;
}

} // namespace

QByteArray Request::header(const QByteArray& name) const
{
    const auto found = findHeader(headers, name);
    return found == headers.end() ? QByteArray() : found->second;
}

bool Request::hasHeader(const QByteArray& name) const
{
    return findHeader(headers, name) != headers.end();
}

QByteArray Request::rawPath() const
{
    return target.split('?').first();
}

QString Request::path() const
{
    return QUrl::fromPercentEncoding(rawPath());
}

Parameters Request::queryItems() const
{
    // In "/a?b=1" the raw path has 2 bytes, so the query starts at 3. Without a '?' that is past
    // the end, which yields no items.
    return decodeParameters(target.mid(rawPath().size() + 1));
}

QString Request::query(const QString& key) const
{
    return queryAll(key).value(0);
}

QStringList Request::queryAll(const QString& key) const
{
    return valuesOf(queryItems(), key);
}

Parameters Request::formItems() const
{
    const bool isForm = header("Content-Type").startsWith("application/x-www-form-urlencoded");
    return isForm ? decodeParameters(body) : Parameters();
}

QString Request::parameter(const QString& key) const
{
    // Query values come before form values. The multipart part is only the fallback, and an
    // unknown key gives an empty string.
    const QStringList values = queryAll(key) + valuesOf(formItems(), key);
    return values.value(0, QString::fromUtf8(parts.value(key.toUtf8()).content));
}

QJsonObject Request::json() const
{
    // A body that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(body).object();
}

} // namespace demo
