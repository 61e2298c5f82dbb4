/*
 * Resolves art names to SVG files and paints the resulting pictures. Art::find turns a name into a
 * path, loads it once and shares the picture with every later caller. A vector picture rasterises
 * itself on demand through render and paints from that raster, while RasterPicture scales an image
 * it already holds.
 */
#include "engine/art.h"

#include <QFileInfo>
#include <QPainter>
#include <QSvgRenderer>

#include <map>

namespace engine {
namespace {

/// Vector art, kept rasterised at the sizes last shown so that scrolling costs no re-rendering.
class VectorPicture : public Picture {
public:
    explicit VectorPicture(const QString& file) : renderer_(file) {}
    bool isValid() const { return renderer_.isValid(); }

    void paint(QPainter& painter, const QRectF& target) const override
    {
        // Measured in device pixels so that the raster matches the painter's zoom: a 40 by 20
        // target at scale 2 is rendered at 80 by 40. At least one pixel each way keeps the image
        // from being null.
        const QRectF device = painter.deviceTransform().mapRect(target);
        const QSize pixels(qMax(1, qRound(device.width())), qMax(1, qRound(device.height())));
        const QImage& image = cached(pixels);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
        painter.restore();
    }

    QImage render(QSize pixels) const override
    {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer_.render(&painter, QRectF(QPointF(), pixels));
        return image;
    }

private:
    const QImage& cached(QSize pixels) const
    {
        auto found = cache_.find({pixels.width(), pixels.height()});
        if (found != cache_.end())
            return found->second;
        // Holds at most four sizes. The one dropped has the smallest key, so the narrowest, not
        // the one painted longest ago.
        if (cache_.size() >= 4)
            cache_.erase(cache_.begin());
        return cache_.emplace(std::pair{pixels.width(), pixels.height()}, render(pixels))
            .first->second;
    }

    mutable QSvgRenderer renderer_;
    mutable std::map<std::pair<int, int>, QImage> cache_;
};

} // namespace

void RasterPicture::paint(QPainter& painter, const QRectF& target) const
{
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
    painter.restore();
}

QImage RasterPicture::render(QSize pixels) const
{
    return image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

Art::Art(QString folder) : folder_(std::move(folder)) {}

Art::~Art() = default;

QString Art::sourceOf(const QString& name) const
{
    QString source = name.startsWith("images/") ? name.mid(7) : name;
    const int dot = source.lastIndexOf('.');
    // A dot counts only after the last slash, so a dot in a folder name survives.
    // "images/arrow/arrow_left2.png" becomes "arrow/arrow_left2"; a name without dot or slash
    // compares -1 with -1 and stays whole.
    if (dot > source.lastIndexOf('/'))
        source.truncate(dot);
    return folder_ + '/' + source + ".svg";
}

std::shared_ptr<const Picture> Art::find(const QString& name) const
{
    auto found = found_.find(name);
    if (found != found_.end())
        return found.value();
    std::shared_ptr<const Picture> picture;
    const QString source = sourceOf(name);
    if (QFileInfo::exists(source)) {
        auto vector = std::make_shared<VectorPicture>(source);
        if (vector->isValid())
            picture = std::move(vector);
    }
    // A null result is stored too, so a missing name costs one file check, and a file added later
    // is not noticed by this Art.
    found_.insert(name, picture);
    return picture;
}

} // namespace engine
