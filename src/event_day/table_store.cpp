/*
 * Turns tables into compact JSON files and back. A save runs encode(), pathOf() and the write, a
 * load the read and decode(), and a failure at any step comes out as false or none. The only state
 * that changes is the default folder.
 */
#include "event_day/table_store.h"

#include "platform/files.h"

#include <QJsonDocument>

namespace event_day {

std::optional<QByteArray> loadsave::encode(const QVariant& table)
{
    const int type = table.typeId();
    // The type must match exactly: a QVariantHash or a QStringList is refused too, although
    // QJsonDocument could convert either.
    if (type != QMetaType::QVariantMap && type != QMetaType::QVariantList)
        return std::nullopt;
    return QJsonDocument::fromVariant(table).toJson(QJsonDocument::Compact);
}

std::optional<QVariant> loadsave::decode(const QByteArray& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // QJsonDocument takes only an object or an array at the top, so a text of just 5 gives none.
    if (error.error != QJsonParseError::NoError || document.isNull())
        return std::nullopt;
    return document.toVariant();
}

QString loadsave::pathOf(const QString& name, std::optional<Folder> folder) const
{
    using Kind = platform::Folders::Kind;
    switch (folder.value_or(default_)) {
    case Folder::Documents:
        return folders_.path(Kind::Documents, name);
    case Folder::Caches:
        return folders_.path(Kind::Caches, name);
    case Folder::Temporary:
        return folders_.path(Kind::Temporary, name);
    }
    // Reached only by a value outside the enumeration.
    return {};
}

bool loadsave::saveTable(const QVariant& table, const QString& name, std::optional<Folder> folder)
{
    const std::optional<QByteArray> text = encode(table);
    // A value that is no table stops here, before any path is worked out or file touched.
    return text && platform::writeBytes(pathOf(name, folder), *text);
}

bool loadsave::saveFile(const QString& text, const QString& name, std::optional<Folder> folder)
{
    return platform::writeBytes(pathOf(name, folder), text.toUtf8());
}

std::optional<QVariant> loadsave::loadTable(const QString& name, std::optional<Folder> folder) const
{
    const std::optional<QByteArray> text = platform::readBytes(pathOf(name, folder));
    return text ? decode(*text) : std::nullopt;
}

bool loadsave::changeDefault(std::optional<Folder> folder)
{
    // Passing none resets the default to Documents and does not keep the earlier choice.
    default_ = folder.value_or(Folder::Documents);
    return true;
}

} // namespace event_day
