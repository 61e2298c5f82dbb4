#include "race_hub/photo_detail.h"

#include "components/photo_cache.h"
#include "components/photo_decoder.h"
#include "components/share_bar.h"
#include "engine/art.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "race_hub/race_hub.h"
#include "shell/fonts.h"

#include <QFileInfo>

namespace race_hub {
namespace {

const QColor headerBlue = engine::rgb(55, 110, 171);
/// The photo fills the screen's width; its area is 50 points less high.
const QSizeF photoSize{engine::Stage::width, engine::Stage::width - 50};

} // namespace

void PhotoDetail::frame(shell::Services& services)
{
    const auto swallow = [](const engine::Touch&) { return true; };
    // The backdrop takes every touch, so that no tile of the gallery beneath opens through it.
    group_->rect({.at = {160, 240}, .size = {320, 480}}).onTouch(swallow);
    group_->rect({.at = {160, 0}, .size = {320, 140}, .fill = headerBlue}).onTouch(swallow);
    group_->text(
        {.text = "Photos", .at = {160, 40}, .font = services.fonts.fontR(20), .colour = Qt::white});
    // The mask of large photos is a plain rectangle of their own size: cutting the photo to
    // its area does the same without drawing one.
    detailPhoto_ = &group_->image({.at = {160, 230}, .size = photoSize});
}

PhotoDetail::PhotoDetail(RaceHub& hub, const QImage& photo, const QString& path)
    : group_(&hub.view().group()), sharePhotoFile_(QFileInfo(path).fileName())
{
    frame(hub.services());
    detailPhoto_->setPicture(std::make_shared<engine::RasterPicture>(photo));
    shareBar_ = hub.buildShareUI(*group_, path);
}

PhotoDetail::PhotoDetail(RaceHub& hub, qint64 photoId) : group_(&hub.view().group())
{
    shell::Services& services = hub.services();
    frame(services);
    const components::PhotoServices photos = hub.photoServices();
    sharePhotoFile_ = *components::PhotoCache::fileName({.id = photoId});
    const QString path = photos.cache.path(sharePhotoFile_);
    const double perPoint = services.stage.pixelsPerPoint();
    const QSize pixels(qRound(photoSize.width() * perPoint), qRound(photoSize.height() * perPoint));
    photos.decoder.decode(
        path, pixels, components::Fit::Fill, lifetime_.token(), [this](const QImage& photo) {
            if (!photo.isNull())
                detailPhoto_->setPicture(std::make_shared<engine::RasterPicture>(photo));
        });

    shareBar_ = hub.buildShareUI(*group_, path);
}

PhotoDetail::~PhotoDetail()
{
    lifetime_.end();
    shareBar_.reset();
    group_->remove();
}

std::optional<qint64> PhotoDetail::photoOf(const QString& tileId)
{
    bool whole = false;
    const qint64 id = tileId.toLongLong(&whole);
    return whole ? std::optional(id) : std::nullopt;
}

} // namespace race_hub
