/*
 * Paints an image from named art or from a picture handed in, optionally through a mask. The art
 * is looked up on first need and then kept, so painting and isLoaded share one result. A masked
 * image is composed off screen in two rasters of equal size, one for the picture and one for the
 * mask, before it is drawn.
 */
#include "engine/image.h"

#include "engine/art.h"
#include "engine/stage.h"

#include <QPainter>

namespace engine {

Image::Image(Group* parent, const ImageSpec& spec)
    : Box(parent, spec.size, spec.anchor), name_(spec.image)
{
    setPos(spec.at);
    setAlpha(spec.alpha);
}

void Image::setPicture(std::shared_ptr<const Picture> picture)
{
    picture_ = std::move(picture);
    update();
}

bool Image::isLoaded() const
{
    return picture() != nullptr;
}

void Image::setMask(const QString& maskName, QSizeF size)
{
    maskName_ = maskName;
    maskSize_ = size;
    update();
}

const Picture* Image::picture() const
{
    // The lookup waits until there is a stage to ask, and an image without one is not marked as
    // missing. A picture already set takes precedence over the name.
    if (!picture_ && !name_.isEmpty() && !missing_)
        if (const Stage* owner = stage()) {
            picture_ = owner->art().find(name_);
            missing_ = !picture_;
            if (missing_ && (!name_.contains('/') || name_.startsWith("images/")))
                qWarning("No art named %s", qPrintable(name_));
        }
    return picture_.get();
}

void Image::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    const Picture* shown = picture();
    if (!shown)
        return;
    const QRectF area = boundingRect();
    const auto mask = maskName_.isEmpty() ? nullptr : stage()->art().find(maskName_);
    // A mask that cannot be found leaves the image whole.
    if (!mask) {
        shown->paint(*painter, area);
        return;
    }
    // Rendered at device resolution, with the mask's lightness as the image's opacity.
    const QRectF maskArea(-maskSize_.width() / 2, -maskSize_.height() / 2, maskSize_.width(),
                          maskSize_.height());
    // Only the overlap is rendered: a centred 100 by 100 image under a 60 by 60 mask needs 60 by
    // 60 points, or 120 by 120 pixels at scale 2, where perPoint is 2.
    const QRectF covered = area.intersected(maskArea);
    const QRectF device = painter->deviceTransform().mapRect(covered);
    const QSize pixels(qMax(1, qRound(device.width())), qMax(1, qRound(device.height())));
    const double perPoint = pixels.width() / std::max(covered.width(), 1e-9);
    QImage result(pixels, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    {
        QPainter canvas(&result);
        canvas.scale(perPoint, perPoint);
        // Puts the overlap's top left corner at pixel 0, 0. Both canvases need the same scale and
        // shift, or mask and image would not line up.
        canvas.translate(-covered.topLeft());
        shown->paint(canvas, area);
    }
    QImage lightness(pixels, QImage::Format_ARGB32_Premultiplied);
    // Starts black so that whatever the mask leaves unpainted hides the image.
    lightness.fill(Qt::black);
    {
        QPainter canvas(&lightness);
        canvas.scale(perPoint, perPoint);
        canvas.translate(-covered.topLeft());
        mask->paint(canvas, maskArea);
    }
    // The grey value becomes the opacity: white, 255, shows the image fully and black, 0, hides
    // it.
    result.setAlphaChannel(lightness.convertToFormat(QImage::Format_Grayscale8));
    painter->drawImage(covered, result);
}

} // namespace engine
