/*
 * Builds a full-screen view of one cached photo in a group of its own, and takes that group down
 * again when destroyed. The picture starts empty and is filled when the decoder answers, while the
 * back arrow slides in. Closing is left to the owner, which `onBack` asks to destroy the object.
 */
#include "components/own_photo_detail.h"

#include "components/photo_cache.h"
#include "components/photo_decoder.h"
#include "components/share_bar.h"
#include "engine/art.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "shell/fonts.h"

namespace components {
namespace {

// Used both for the image on screen and for the decode, so that the two keep the same proportions.
const QSizeF photoSize{320, 270};

} // namespace

OwnPhotoDetail::OwnPhotoDetail(engine::Group& parent, shell::Services& services,
                               PhotoServices photos, Spec spec)
    : spec_(std::move(spec)), group_(parent.group())
{
    // The white page takes every touch over the panel, and the band every touch on the title
    // bar: nothing beneath can be reached, and the back arrow is the only way back.
    const auto swallow = [](const engine::Touch&) { return true; };
    group_.rect({.at = {160, 240}, .size = {320, 480}}).onTouch(swallow);
    // Centred on y 0, the band shows only the lower 70 of its 140 points.
    group_.rect({.at = {160, 0}, .size = {320, 140}, .fill = engine::rgb(42, 93, 168)})
        .onTouch(swallow);
    group_.text({.text = spec_.title,
                 .at = {160, 40},
                 .font = services.fonts.fontR(20),
                 .colour = Qt::white});

    photo_ = &group_.image({.at = {160, 225}, .size = photoSize});
    const double perPoint = services.stage.pixelsPerPoint();
    // At 2 pixels per point, 320 x 270 points decode to 640 x 540 pixels.
    const QSize pixels(qRound(photoSize.width() * perPoint), qRound(photoSize.height() * perPoint));
    // The token is the image's own, so the captured pointer is used only while the image exists. A
    // null result leaves the picture empty.
    photos.decoder.decode(photos.cache.path(spec_.photoFile), pixels, Fit::Fill,
                          photo_->lifetime().token(), [photo = photo_](const QImage& decoded) {
                              if (!decoded.isNull())
                                  photo->setPicture(
                                      std::make_shared<engine::RasterPicture>(decoded));
                          });

    engine::Button& backButtonProfile =
        group_.button({.id = "back",
                       .at = {-100, 25},
                       .size = {27, 25.28},
                       .anchor = engine::topLeft,
                       .image = "images/arrow/arrow_left2.png",
                       .onRelease = [this] { handleButtonEventBackProfile(); }});
    // The arrow starts out of sight at x -100 and reaches 12.5 in half a second.
    services.stage.animate(backButtonProfile, {.x = 12.5, .time = 500});
    backButtonProfile.toFront();
    if (spec_.shareBar)
        shareBar_ = spec_.shareBar(group_, photos.cache.path(spec_.photoFile));
}

OwnPhotoDetail::~OwnPhotoDetail()
{
    // The share bar was made inside the group, so it goes first; left to the member's own
    // destruction, it would end only after the group had been removed.
    shareBar_.reset();
    group_.remove();
}

void OwnPhotoDetail::handleButtonEventBackProfile()
{
    // Called through a local copy, because the call destroys `spec_` and the function stored in it
    // while it is still running.
    if (const auto onBack = spec_.onBack)
        onBack(); // Destroys this detail.
}

} // namespace components
