#include "photo_upload/bucket_listing.h"

#include <QHash>
#include <QXmlStreamReader>

namespace photo_upload {
namespace {

/// The fields of an element as they come. A name met again adds to its field, which then
/// becomes a list; each name is found at once, so that an element of many children is read in
/// one pass.
class Fields {
public:
    void add(const QString& name, XmlValue value)
    {
        auto found = index_.constFind(name);
        if (found == index_.cend()) {
            found = index_.insert(name, named_.size());
            named_.emplace_back(name, std::vector<XmlValue>());
        }
        named_[*found].second.push_back(std::move(value));
    }
    std::size_t size() const { return named_.size(); }

    std::vector<XmlValue::Field> take()
    {
        std::vector<XmlValue::Field> fields;
        fields.reserve(named_.size());
        for (auto& [name, values] : named_)
            fields.emplace_back(name, values.size() == 1 ? std::move(values.front())
                                                         : XmlValue::list(std::move(values)));
        return fields;
    }

private:
    std::vector<std::pair<QString, std::vector<XmlValue>>> named_;
    QHash<QString, std::size_t> index_;
};

/// Deeper than this, a document is refused as not well-formed, as JSON nested past 1024 levels
/// is: each level of elements is a call.
constexpr int deepest = 1000;

/// Converts the element whose start the reader stands on, and reads past its end.
XmlValue element(QXmlStreamReader& xml, int depth)
{
    if (depth > deepest) {
        xml.raiseError(QStringLiteral("Elements nested too deeply"));
        return {};
    }
    Fields fields;
    for (const QXmlStreamNamespaceDeclaration& declared : xml.namespaceDeclarations()) {
        const QString prefix = declared.prefix().toString();
        fields.add(prefix.isEmpty() ? QStringLiteral("xmlns") : "xmlns:" + prefix,
                   XmlValue::text(declared.namespaceUri().toString()));
    }
    for (const QXmlStreamAttribute& attribute : xml.attributes())
        fields.add(attribute.qualifiedName().toString(),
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
            fields.add(name, element(xml, depth + 1));
        }
    }
    std::vector<XmlValue::Field> table = fields.take();
    if (!text.isEmpty())
        table.insert(table.begin() + qsizetype(textAt),
                     {QStringLiteral("value"), XmlValue::text(text)});

    if (table.empty())
        return {};
    if (table.size() == 1 && table.front().first == "value")
        return table.front().second;
    return XmlValue::table(std::move(table));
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
            root = element(xml, 1);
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
