#pragma once

#include <QString>
#include <QVariant>

#include <optional>

namespace platform {
class Folders;
}

namespace event_day {

/// Keeps a table (a map of fields or a list, such as a decoded reply) as the JSON text of one
/// file in one of the app's writable folders, and reads it back. Only those three folders can be
/// named. A save replaces the file whole or not at all: on any failure it says so and the earlier
/// file stays as it was.
class loadsave {
public:
    enum class Folder { Documents, Caches, Temporary };

    explicit loadsave(const platform::Folders& folders) : folders_(folders) {}

    /// False when the value is no table or the file could not be written.
    bool saveTable(const QVariant& table, const QString& name, std::optional<Folder> folder = {});
    /// Writes the text unchanged.
    bool saveFile(const QString& text, const QString& name, std::optional<Folder> folder = {});
    /// None when the file cannot be read or holds no JSON.
    std::optional<QVariant> loadTable(const QString& name, std::optional<Folder> folder = {}) const;
    /// The folder of the calls that name none; the documents folder when none is given.
    bool changeDefault(std::optional<Folder> folder = {});

    /// The JSON text of a table; none for a value that is no table.
    static std::optional<QByteArray> encode(const QVariant& table);
    /// The table that a JSON text holds; none for a text that is not JSON.
    static std::optional<QVariant> decode(const QByteArray& text);

private:
    QString pathOf(const QString& name, std::optional<Folder> folder) const;

    const platform::Folders& folders_;
    Folder default_ = Folder::Documents;
};

} // namespace event_day
