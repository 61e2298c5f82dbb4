#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class QByteArray;

namespace components {

/// How a photo fills the box it is shown in.
enum class Fit {
    Fill,  ///< Scaled to cover the box, the overflow cut off evenly on both sides.
    Width, ///< Scaled to the box's width, with its own proportions.
};

/// What a file may hold to be decoded.
enum class Formats {
    /// JPEG and PNG, told by their first bytes: all that a race photo is. Anything else a
    /// server sends (a drawing of a million shapes, an animation) is not a photo.
    Photos,
    /// Any format the toolkit reads: the user's own photo, from the device.
    Any,
};

/// "jpeg" or "png" when `content` begins as such a file does, else empty.
QByteArray photoFormat(const QByteArray& content);

/// Larger images are refused before any pixel is decoded: a forged header must not make the
/// app allocate gigabytes.
inline constexpr int largestSide = 20'000;
inline constexpr qint64 mostPixels = 100'000'000;

/// Whether an image of this stored size may be decoded.
bool isDecodable(QSize size);

/// Whether `content` is a JPEG or PNG image, by its header alone, that may be decoded.
bool isPhoto(const QByteArray& content);

/// Decodes the image in `file` upright and at `pixels`, the size it is shown at, reading only
/// what that needs. The format comes from the content, whatever the file's name. Null when the
/// file is no image of `formats` or is too large. Safe on any thread.
QImage decodePhoto(const QString& file, QSize pixels, Fit fit, Formats formats = Formats::Photos);

} // namespace components
