#pragma once

#include <QString>

#include <optional>

namespace platform {

/// The app's folders: its own documents, its temporary files and its caches, private to the user.
class Folders {
public:
    enum class Kind { Documents, Temporary, Caches };

    /// Each under `root`, made when missing.
    explicit Folders(const QString& root);
    /// The user's standard places for the app.
    static Folders standard();

    QString path(Kind kind, const QString& name) const;
    QString documents(const QString& name) const { return path(Kind::Documents, name); }
    QString temporary(const QString& name) const { return path(Kind::Temporary, name); }
    QString caches(const QString& name) const { return path(Kind::Caches, name); }
    QString folder(Kind kind) const;

private:
    Folders(QString documents, QString temporary, QString caches);
    QString documents_, temporary_, caches_;
};

/// A whole file as text; empty when it cannot be read.
std::optional<QString> readText(const QString& path);
std::optional<QByteArray> readBytes(const QString& path);
/// Replaces the file atomically: it holds either the old or the new content, never a part.
bool writeText(const QString& path, const QString& text);
bool writeBytes(const QString& path, const QByteArray& bytes);
/// True when the file is gone afterwards, missing before included.
bool removeFile(const QString& path);
bool fileExists(const QString& path);

} // namespace platform
