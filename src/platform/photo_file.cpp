#include "platform/photo_file.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace platform {

std::optional<PhotoFile> readPhotoFile(const QString& path, QString* failure)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *failure = QString("Cannot read the photo %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    const QByteArray content = file.readAll();
    const QMimeType type = QMimeDatabase().mimeTypeForData(content);
    if (!type.name().startsWith("image/")) {
        *failure = QString("The file %1 holds no photo.").arg(path);
        return std::nullopt;
    }
    // Named for what it holds, whatever its name here says.
    const QString name = QFileInfo(path).completeBaseName() + '.' + type.preferredSuffix();
    return PhotoFile{name, type.name().toUtf8(), content};
}

} // namespace platform
