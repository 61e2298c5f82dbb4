/*
 * Writes and reads name and value pairs as form text. Order and repeated names are kept, and a
 * lookup takes the first match.
 */
#include "platform/form_encoding.h"

#include <QUrl>

#include <algorithm>

namespace platform {

QByteArray formEncode(const FormFields& fields)
{
    QByteArrayList items;
    for (const auto& [name, value] : fields)
        items << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return items.join('&');
}

FormFields formDecode(const QByteArray& text)
{
    FormFields fields;
    for (QByteArray item : text.split('&')) {
        if (item.isEmpty())
            continue;
        // Before the percent-decoding, so that a real plus, sent as "%2B", is not turned into a
        // blank.
        item.replace('+', ' ');
        const qsizetype equals = item.indexOf('=');
        // Only the first "=" divides: "a=b=c" gives "a" and "b=c", while "a" alone gives an empty
        // value.
        const QByteArray name = equals < 0 ? item : item.left(equals);
        const QByteArray value = equals < 0 ? QByteArray() : item.mid(equals + 1);
        fields.emplace_back(QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value));
    }
    return fields;
}

QString fieldOf(const FormFields& fields, const QString& name)
{
    const auto found = std::ranges::find(fields, name, &FormFields::value_type::first);
    return found == fields.end() ? QString() : found->second;
}

// Tells a field that is present but empty from one that is absent, which `fieldOf` cannot.
bool hasField(const FormFields& fields, const QString& name)
{
    return std::ranges::find(fields, name, &FormFields::value_type::first) != fields.end();
}

} // namespace platform
