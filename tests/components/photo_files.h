#pragma once

#include "standins/art/photo.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <vector>

namespace testing_support {

/// An image of upright bands of colour, left to right, each as wide as the others.
inline QImage bands(QSize size, const std::vector<QColor>& colours)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const int width = size.width() / int(colours.size());
    for (int band = 0; band < int(colours.size()); ++band)
        painter.fillRect(band * width, 0, width, size.height(), colours[std::size_t(band)]);
    return image;
}

inline QByteArray jpeg(const QImage& image)
{
    return demo::encodeImage(image, "JPEG");
}

inline int bigEndian16(const QByteArray& bytes, qsizetype at)
{
    return (quint8(bytes[at]) << 8) | quint8(bytes[at + 1]);
}

inline void putBigEndian16(QByteArray& bytes, qsizetype at, int value)
{
    bytes[at] = char(value >> 8);
    bytes[at + 1] = char(value & 0xff);
}

/// Where the segment after the start of image begins, past a JFIF header when there is one.
inline qsizetype afterJfif(const QByteArray& jpeg)
{
    if (quint8(jpeg[2]) == 0xff && quint8(jpeg[3]) == 0xe0)
        return 2 + 2 + bigEndian16(jpeg, 4);
    return 2;
}

/// The JPEG with an Exif segment that holds only the orientation tag (1 to 8).
inline QByteArray withOrientation(const QByteArray& jpeg, int orientation)
{
    QByteArray tiff("MM\0\x2a\0\0\0\x08", 8);   // big-endian, first directory at 8
    tiff.append("\0\x01", 2);                   // one entry
    tiff.append("\x01\x12\0\x03\0\0\0\x01", 8); // orientation, a SHORT, one of them
    tiff.append(char(0)).append(char(orientation)).append("\0\0", 2);
    tiff.append("\0\0\0\0", 4); // no next directory
    QByteArray segment("\xff\xe1\0\0", 4);
    segment.append("Exif\0\0", 6).append(tiff);
    putBigEndian16(segment, 2, int(segment.size()) - 2);
    QByteArray result = jpeg;
    result.insert(afterJfif(jpeg), segment);
    return result;
}

/// The JPEG with a frame header that claims another size; its data stay as they were.
inline QByteArray claimingSize(QByteArray jpeg, QSize size)
{
    for (qsizetype at = 2; at + 9 < jpeg.size();) {
        const int marker = quint8(jpeg[at + 1]);
        if (marker >= 0xc0 && marker <= 0xc2) {
            putBigEndian16(jpeg, at + 5, size.height());
            putBigEndian16(jpeg, at + 7, size.width());
            return jpeg;
        }
        at += 2 + bigEndian16(jpeg, at + 2);
    }
    return {};
}

/// Near enough for colours that went through JPEG.
inline bool looksLike(QColor seen, QColor meant)
{
    return std::abs(seen.red() - meant.red()) < 40 && std::abs(seen.green() - meant.green()) < 40 &&
           std::abs(seen.blue() - meant.blue()) < 40;
}

} // namespace testing_support
