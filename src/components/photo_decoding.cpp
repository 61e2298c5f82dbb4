/*
 * Recognises JPEG and PNG content by its leading bytes, holds the size in the header against the
 * limits, and decodes an image at the size it is shown. isPhoto judges bytes in memory and
 * decodePhoto reads a file, but both pass the stored size through isDecodable before any pixels
 * are read. The functions share no state.
 */
#include "components/photo_decoding.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>

namespace components {
namespace {

// The floor of 1 keeps a thin image from vanishing: 2000 x 3 at a factor of 0.1 gives 200 x 1, not
// 200 x 0.
QSize scaledBy(QSize size, double factor)
{
    return {std::max(1, qRound(size.width() * factor)),
            std::max(1, qRound(size.height() * factor))};
}

/// Reads with the one handler of `format` and never guesses another.
void readOnlyAs(QImageReader& reader, const QByteArray& format)
{
    reader.setFormat(format);
    reader.setAutoDetectImageFormat(false);
}

} // namespace

bool isDecodable(QSize size)
{
    // Both kinds of limit count: 20,000 x 5,000 is just allowed, while 12,000 x 12,000 passes on
    // each side and fails on its 144 million pixels.
    return size.isValid() && !size.isEmpty() && size.width() <= largestSide &&
           size.height() <= largestSide && qint64(size.width()) * size.height() <= mostPixels;
}

QByteArray photoFormat(const QByteArray& content)
{
    if (content.startsWith("\xff\xd8\xff"))
        return "jpeg";
    if (content.startsWith("\x89PNG\r\n\x1a\n"))
        return "png";
    return {};
}

bool isPhoto(const QByteArray& content)
{
    const QByteArray format = photoFormat(content);
    if (format.isEmpty())
        return false;
    QBuffer buffer;
    buffer.setData(content);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    readOnlyAs(reader, format);
    return isDecodable(reader.size());
}

QImage decodePhoto(const QString& file, QSize pixels, Fit fit, Formats formats)
{
    if (pixels.isEmpty())
        return {};
    QImageReader reader(file);
    if (formats == Formats::Photos) {
        // Eight bytes are enough, the length of the PNG signature; a file that cannot be opened
        // gives an empty format and so a null image.
        QFile opened(file);
        const QByteArray format =
            opened.open(QIODevice::ReadOnly) ? photoFormat(opened.read(8)) : QByteArray();
        if (format.isEmpty())
            return {};
        readOnlyAs(reader, format);
    } else {
        reader.setDecideFormatFromContent(true);
    }
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!isDecodable(stored))
        return {};

    // Scaling and cutting happen before the turn, so the box is taken in stored orientation.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize box = turned ? pixels.transposed() : pixels;
    const QSize upright = turned ? stored.transposed() : stored;
    if (fit == Fit::Width) {
        // Stored at 4000 x 3000 with a quarter turn, a photo stands 3000 wide; a box 300 wide
        // gives a factor of 0.1, so it is scaled to 400 x 300 and turned to 300 x 400.
        reader.setScaledSize(scaledBy(stored, double(pixels.width()) / upright.width()));
    } else {
        // The larger ratio covers the box: 4000 x 3000 in a box of 200 x 200 scales to 267 x 200,
        // and the cut starts at x 33.
        const double factor =
            std::max(double(box.width()) / stored.width(), double(box.height()) / stored.height());
        const QSize scaled = scaledBy(stored, factor);
        reader.setScaledSize(scaled);
        const QRect middle(
            QPoint((scaled.width() - box.width()) / 2, (scaled.height() - box.height()) / 2), box);
        reader.setScaledClipRect(middle.intersected(QRect(QPoint(), scaled)));
    }
    return reader.read();
}

} // namespace components
