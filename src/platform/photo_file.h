#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

/// An image file as a post sends it.
struct PhotoFile {
    QString fileName;
    QByteArray type; ///< From the content: cached files end in ".png" whatever they hold.
    QByteArray content;
};

/// The file at `path` when it holds an image; otherwise nothing, and `failure` says why.
std::optional<PhotoFile> readPhotoFile(const QString& path, QString* failure);

} // namespace platform
