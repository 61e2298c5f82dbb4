/*
 * Maps photo records to file names and paths, and filters the addresses that may be downloaded.
 */
#include "components/photo_cache.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace components {

std::optional<QString> PhotoCache::fileName(const shell::RaceImage& photo)
{
    if (!photo.id)
        return std::nullopt;
    return QStringLiteral("image%1.png").arg(*photo.id);
}

QString PhotoCache::path(const QString& name) const
{
    return QDir(folder_).filePath(name);
}

bool PhotoCache::has(const QString& name) const
{
    // A folder of that name does not count as a cached photo.
    return QFileInfo(path(name)).isFile();
}

std::optional<QByteArray> PhotoCache::fetchable(const QString& address)
{
    const QUrl url(address.trimmed());
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return std::nullopt;
    return url.toEncoded();
}

} // namespace components
