#include "photo_upload/bucket_listing.h"

#include <QXmlStreamReader>

namespace photo_upload {
namespace {

/// A child stored under a name that is already taken turns that field into a list.
void add(std::vector<XmlValue::Field>& fields, const QString& name, XmlValue value)
{
    for (auto& [taken, existing] : fields) {
        if (taken != name)
            continue;
        if (existing.kind() == XmlValue::Kind::List) {
            std::vector<XmlValue> items = existing.items();
            items.push_back(std::move(value));
            existing = XmlValue::list(std::move(items));
        } else {
            existing = XmlValue::list({existing, std::move(value)});
        }
        return;
    }
    fields.emplace_back(name, std::move(value));
}

/// Converts the element whose start the reader stands on, and reads past its end.
XmlValue element(QXmlStreamReader& xml)
{
    std::vector<XmlValue::Field> fields;
    for (const QXmlStreamNamespaceDeclaration& declared : xml.namespaceDeclarations()) {
        const QString prefix = declared.prefix().toString();
        add(fields, prefix.isEmpty() ? QStringLiteral("xmlns") : "xmlns:" + prefix,
            XmlValue::text(declared.namespaceUri().toString()));
    }
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        add(fields, attribute.qualifiedName().toString(),
            XmlValue::text(attribute.value().toString()));
    const auto textAt = fields.size();

    QString text;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token == QXmlStreamReader::Characters && !xml.isWhitespace()) {
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            const QString name = xml.qualifiedName().toString();
            add(fields, name, element(xml));
        }
    }
    if (!text.isEmpty())
        fields.insert(fields.begin() + qsizetype(textAt),
                      {QStringLiteral("value"), XmlValue::text(text)});

    if (fields.empty())
        return {};
    if (fields.size() == 1 && fields.front().first == "value")
        return fields.front().second;
    return XmlValue::table(std::move(fields));
}

/// A field that holds one entry, known by the field it carries, becomes a list of that entry.
void makeList(XmlValue& listing, const QString& name, const QString& entryField)
{
    XmlValue* found = listing.field(name);
    if (found && found->field(entryField))
        *found = XmlValue::list({*found});
}

} // namespace

XmlValue XmlValue::text(QString text)
{
    XmlValue value;
    value.kind_ = Kind::Text;
    value.text_ = std::move(text);
    return value;
}

XmlValue XmlValue::table(std::vector<Field> fields)
{
    XmlValue value;
    value.kind_ = Kind::Table;
    value.fields_ = std::move(fields);
    return value;
}

XmlValue XmlValue::list(std::vector<XmlValue> items)
{
    XmlValue value;
    value.kind_ = Kind::List;
    value.items_ = std::move(items);
    return value;
}

const XmlValue* XmlValue::field(const QString& name) const
{
    for (const auto& [key, value] : fields_)
        if (key == name)
            return &value;
    return nullptr;
}

XmlValue* XmlValue::field(const QString& name)
{
    return const_cast<XmlValue*>(std::as_const(*this).field(name));
}

std::optional<XmlValue> convertXml(const QByteArray& document)
{
    QXmlStreamReader xml(document);
    std::optional<XmlValue> root;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && !root)
            root = element(xml);
    }
    if (xml.hasError() || !root)
        return std::nullopt;
    return root;
}

std::optional<XmlValue> listingOf(const QByteArray& body)
{
    std::optional<XmlValue> listing = convertXml(body);
    if (listing) {
        makeList(*listing, QStringLiteral("Contents"), QStringLiteral("Key"));
        makeList(*listing, QStringLiteral("CommonPrefixes"), QStringLiteral("Prefix"));
    }
    return listing;
}

} // namespace photo_upload
