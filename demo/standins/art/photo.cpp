#include "standins/art/photo.h"

#include "standins/art/runner.h"
#include "standins/art/scenery.h"

#include <QBuffer>
#include <QPainter>
#include <QRandomGenerator>

namespace demo {
namespace {

/// From the back of the pack to the leader, so that nearer runners cover farther ones.
void paintPack(QPainter& painter, QRandomGenerator& random, int leaderBib)
{
    const auto paintAt = [&](double lane, double nearness, int bib) {
        const QPointF feet(lane * (25 + 230 * nearness), horizon + 122 * nearness);
        paintRunner(painter, random, feet, 18 + 200 * nearness, bib);
    };

    const int followers = random.bounded(2, 8);
    for (int index = 0; index < followers; ++index) {
        const double side = index % 2 == 0 ? -1 : 1;
        const double lane = side * (0.42 + random.bounded(0.4));
        paintAt(lane, 0.1 + 0.55 * index / followers, random.bounded(1100, 9999));
    }
    const double lane = random.bounded(0.3) - 0.15;
    paintAt(lane, 0.8 + random.bounded(0.17), leaderBib);
}

} // namespace

QImage paintPhoto(quint32 seed, QSize size, int bib)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The stage covers the image; its sides or its top and bottom are cropped.
    const double scale = std::max(size.width() / stage.width(), size.height() / stage.height());
    painter.translate(size.width() / 2.0, size.height() / 2.0);
    painter.scale(scale, scale);

    QRandomGenerator random(seed);
    paintScenery(painter, random);
    paintPack(painter, random, bib);
    painter.end();
    return image;
}

QByteArray encodeImage(const QImage& image, const char* format)
{
    QBuffer buffer;
    image.save(&buffer, format, 85);
    return buffer.data();
}

} // namespace demo
