#include "race_hub/athlete_photo_detail.h"

#include "components/photo_cache.h"
#include "components/photo_decoder.h"
#include "components/photo_tiles.h"
#include "components/share_bar.h"
#include "engine/art.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "race_hub/race_hub.h"
#include "shell/fonts.h"

namespace race_hub {
namespace {

const QSizeF photoSize{320, 270};

} // namespace

AthletePhotoDetail::AthletePhotoDetail(RaceHub& hub, const QString& tileId,
                                       std::function<void()> onBack)
    : onBack_(std::move(onBack)),
      profilePhotoGroupDetailThing(&hub.services().stage.top().group()),
      sharePhotoFile_(tileId + ".png")
{
    engine::Stage& stage = hub.services().stage;
    const auto swallow = [](const engine::Touch&) { return true; };
    profilePhotoGroupDetailThing->rect({.at = {160, 240}, .size = {320, 480}}).onTouch(swallow);
    profilePhotoGroupDetailThing
        ->rect({.at = {160, 0}, .size = {320, 140}, .fill = engine::rgb(55, 110, 171)})
        .onTouch(swallow);
    profilePhotoGroupDetailThing->text({.text = "Photos",
                                        .at = {160, 40},
                                        .font = hub.services().fonts.fontR(20),
                                        .colour = Qt::white});

    // The photo fills the screen's width; it is decoded at that size, off the event thread.
    photo_ = &profilePhotoGroupDetailThing->image({.at = {160, 230}, .size = photoSize});
    photo_->setMask("mask6.png", photoSize);
    const components::PhotoServices photos = hub.photoServices();
    const double perPoint = stage.pixelsPerPoint();
    photos.decoder.decode(
        photos.cache.path(sharePhotoFile_),
        QSize(qRound(photoSize.width() * perPoint), qRound(photoSize.height() * perPoint)),
        components::Fit::Fill, lifetime_.token(), lifetime_.guard([this](const QImage& decoded) {
            if (!decoded.isNull())
                photo_->setPicture(std::make_shared<engine::RasterPicture>(decoded));
        }));

    engine::Button& athletePhotoBackButton = profilePhotoGroupDetailThing->button(
        {.id = "back",
         .at = {-100, 25},
         .size = {27, 25.28},
         .anchor = engine::topLeft,
         .image = "images/arrow/arrow_left2.png",
         .onRelease = [this] { handleButtonEventBackResults(); }});
    stage.animate(athletePhotoBackButton, {.x = 12.5, .time = 500});
    shareBar_ = hub.buildShareUI(*profilePhotoGroupDetailThing, photos.cache.path(sharePhotoFile_));
}

AthletePhotoDetail::~AthletePhotoDetail()
{
    lifetime_.end();
    shareBar_.reset();
    profilePhotoGroupDetailThing->remove();
}

void AthletePhotoDetail::handleButtonEventBackResults()
{
    if (const auto onBack = onBack_)
        onBack(); // Destroys this detail.
}

} // namespace race_hub
