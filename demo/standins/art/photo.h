#pragma once

#include <QByteArray>
#include <QImage>

namespace demo {

/// An illustrated race scene, the same for the same seed. The foremost runner wears `bib`.
/// Needs no application object and no fonts, and may be called on any thread.
QImage paintPhoto(quint32 seed, QSize size, int bib = 1234);

/// The bytes of a file in `format`, such as "JPEG" or "PNG".
QByteArray encodeImage(const QImage& image, const char* format);

} // namespace demo
