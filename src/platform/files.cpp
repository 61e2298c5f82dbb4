#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <unistd.h>

namespace platform {
namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;

/// Makes `path`, when it is missing, a folder that only this user can enter. A folder that is
/// there already, or a link's target, keeps its mode: it may be shared on purpose.
void makePrivateFolder(const QString& path)
{
    if (const QFileInfo found(path); found.exists() || found.isSymLink())
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QDir().mkdir(path, ownerOnly);
}

/// Makes `path` this user's private folder, unless something that is not ours already lies
/// there: a link, or another user's folder in a shared place such as /tmp.
bool claimPrivateFolder(const QString& path)
{
    if (const QFileInfo found(path); !found.exists() && !found.isSymLink()) {
        QDir().mkpath(found.absolutePath());
        QDir().mkdir(path, ownerOnly);
    }
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != ::geteuid())
        return false;
    return QFile::setPermissions(path, ownerOnly);
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

Folders::Folders(const QString& root)
    : Folders(root + "/documents", root + "/temporary", root + "/caches")
{
    makePrivateFolder(root);
    for (const QString& folder : {documents_, temporary_, caches_})
        makePrivateFolder(folder);
}

Folders::Folders(QString documents, QString temporary, QString caches)
    : documents_(std::move(documents)), temporary_(std::move(temporary)), caches_(std::move(caches))
{}

Folders Folders::standard()
{
    const QString documents =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/documents";
    QString temporary = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/raceapp";
    const QString caches = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    makePrivateFolder(documents);
    makePrivateFolder(caches);
    if (!claimPrivateFolder(temporary)) {
        // The shared temporary folder already holds a "raceapp" that is not ours: another user
        // could read or replace what we put there, so we take a fresh folder of our own.
        QTemporaryDir fresh(temporary + "-XXXXXX");
        fresh.setAutoRemove(false);
        if (fresh.isValid())
            temporary = fresh.path();
    }
    return Folders(documents, temporary, caches);
}

QString Folders::folder(Kind kind) const
{
    switch (kind) {
    case Kind::Documents:
        return documents_;
    case Kind::Temporary:
        return temporary_;
    case Kind::Caches:
        return caches_;
    }
    return documents_;
}

QString Folders::path(Kind kind, const QString& name) const
{
    return folder(kind) + '/' + name;
}

std::optional<QString> readText(const QString& path)
{
    if (auto bytes = readBytes(path))
        return QString::fromUtf8(*bytes);
    return std::nullopt;
}

std::optional<QByteArray> readBytes(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return bytes;
}

bool writeText(const QString& path, const QString& text)
{
    return writeWhole(path, text.toUtf8());
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    return writeWhole(path, bytes);
}

bool removeFile(const QString& path)
{
    QFile::remove(path);
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}

bool fileExists(const QString& path)
{
    return QFileInfo(path).isFile();
}

} // namespace platform
