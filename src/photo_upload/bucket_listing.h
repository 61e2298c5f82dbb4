#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace photo_upload {

/// What an XML element converts to: false (an empty element), a text (an element with text
/// alone), a table of fields (attributes, "value" for the text, children by name), or, as the
/// field of a name that repeats, a list of its elements in document order.
class XmlValue {
public:
    enum class Kind { False, Text, Table, List };
    using Field = std::pair<QString, XmlValue>;

    XmlValue() = default;
    static XmlValue text(QString text);
    static XmlValue table(std::vector<Field> fields);
    static XmlValue list(std::vector<XmlValue> items);

    Kind kind() const { return kind_; }
    bool isFalse() const { return kind_ == Kind::False; }
    /// Empty unless a text.
    const QString& text() const { return text_; }
    /// Empty unless a table.
    const std::vector<Field>& fields() const { return fields_; }
    /// Empty unless a list.
    const std::vector<XmlValue>& items() const { return items_; }
    /// The field of a table under `name`; null when there is none.
    const XmlValue* field(const QString& name) const;
    XmlValue* field(const QString& name);

    bool operator==(const XmlValue& other) const = default;

private:
    Kind kind_ = Kind::False;
    QString text_;
    std::vector<Field> fields_;
    std::vector<XmlValue> items_;
};

/// The root element of `document`, converted; nothing when it is not well-formed XML.
std::optional<XmlValue> convertXml(const QByteArray& document);

/// A bucket listing (or the store's error document), converted, with `Contents` and
/// `CommonPrefixes` always lists when present, even of one entry.
std::optional<XmlValue> listingOf(const QByteArray& body);

} // namespace photo_upload
