#include "photo_upload/photo_upload_screen.h"

#include "components/share_bar.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "photo_upload/bib_tags.h"
#include "photo_upload/upload_module.h"
#include "platform/activity.h"
#include "platform/alerts.h"
#include "platform/files.h"
#include "platform/photo_picker.h"
#include "shell/fonts.h"
#include "shell/hand_over.h"

namespace photo_upload {
namespace {

using engine::rgb;

constexpr double centreX = engine::Stage::width / 2;
constexpr double centreY = engine::Stage::height / 2;
/// The toggles under the photo; the posts say nothing and go when the upload has been tried.
components::ShareBarSpec postsAfterUpload()
{
    return {
        .facebook = {.id = "fbButton2",
                     .image = "images/facebook/f_char.png",
                     .size = {12.51, 19.98},
                     .at = {centreX - 40, centreY + 167}},
        .twitter = {.id = "twitterButton2",
                    .image = "images/twitter/twit_char.png",
                    .size = {22.68, 18.45},
                    .at = {centreX + 40, centreY + 167}},
        .facebookPost = {.post = components::PhotoPost{.caption = ""}},
        .tweet = {.message = " #mymarvo"},
        .alerts = std::nullopt,
    };
}

} // namespace

PhotoUploadScreen::PhotoUploadScreen(shell::Services& services, UploadModule& module)
    : services_(services), module_(module)
{}

PhotoUploadScreen::~PhotoUploadScreen()
{
    // Leaving cancels an upload about to start or under way; the indicator was on for it alone.
    if (isUploading()) {
        uploadStart_.cancel();
        put_.cancel();
        services_.activity.setOn(false);
    }
}

bool PhotoUploadScreen::isUploading() const
{
    return uploadStart_.isPending() || put_.isPending();
}

void PhotoUploadScreen::create(engine::Group& view, const std::any&)
{
    view_ = &view;
    view.rect({.at = {centreX, centreY}, .size = {engine::Stage::width, engine::Stage::height}});
    view.rect(
        {.size = {engine::Stage::width, 50}, .anchor = engine::topLeft, .fill = rgb(42, 93, 167)});
    backButtonUpload = &view.button({.id = "back",
                                     .at = {12.5, 25},
                                     .size = {27, 25.28},
                                     .anchor = engine::topLeft,
                                     .image = "images/arrow/arrow_left2.png",
                                     .onRelease = [this] { shell::removePhotoUpload(services_); }});
    photoGroup_ = &view.group();

    if (!services_.photoPicker.hasLibrary()) {
        services_.alerts.show(
            {.title = "Nimbrel", .message = "This device does not have a photo library."});
        return;
    }
    services_.photoPicker.pick(services_.folders.temporary(pickedFile), lifetime_,
                               [this](bool delivered) { picked(delivered); });
}

void PhotoUploadScreen::hide(Phase)
{
    removePhoto();
}

void PhotoUploadScreen::picked(bool delivered)
{
    if (!delivered) {
        services_.clock.after(
            leaveAfterCancel, [this] { shell::removePhotoUpload(services_); }, lifetime_);
        return;
    }
    buildTaggingControls();
    // Decoded upright, at the width it is shown at, on a worker.
    const int pixels = qRound(engine::Stage::width * services_.stage.pixelsPerPoint());
    decoder_.decode(
        services_.folders.temporary(pickedFile), {pixels, pixels}, components::Fit::Width,
        lifetime_.token(), [this](const QImage& decoded) { showPhoto(decoded); },
        components::Formats::Any);
}

void PhotoUploadScreen::buildTaggingControls()
{
    services_.handOver.tagPhotoTable = QStringList();
    module_.fileToPost.reset();
    shareBar_ = std::make_unique<components::ShareBar>(
        *view_,
        components::ShareServices{.services = services_,
                                  .twitterMarker = &module_.twitterMarker,
                                  .facebookPostOwner = &module_.facebookPosts},
        postsAfterUpload(), services_.folders.temporary(savedFile));
    shareButtonPhoto = &view_->button({.id = "sharePhoto",
                                       .at = {centreX, centreY + 200},
                                       .size = {200, 30},
                                       .fill = rgb(4, 26, 48),
                                       .label = "Post To The Event Site?",
                                       .font = services_.fonts.fontR(13),
                                       .labelColour = Qt::white,
                                       .onRelease = [this] { confirmUpload(); }});
    tags_ = std::make_unique<BibTags>(services_, *view_,
                                      [this] { services_.handOver.tagPhotoTable = tags_->bibs(); });
}

void PhotoUploadScreen::showPhoto(const QImage& decoded)
{
    // A file that is no image leaves the controls without a photo, and nothing to upload.
    if (decoded.isNull())
        return;
    const double height = engine::Stage::width * decoded.height() / decoded.width();
    photo_ = &photoGroup_->image({.at = photoAt, .size = {engine::Stage::width, height}});
    photo_->setPicture(std::make_shared<engine::RasterPicture>(decoded));
    photo_->setMask("mask6.png", maskSize);
    saveTimer_ = services_.clock.after(
        saveDelay, [this] { savePhoto(); }, lifetime_);
}

void PhotoUploadScreen::savePhoto()
{
    saveTimer_.cancel();
    saved_ = photo_ && services_.stage.save(*photoGroup_, services_.folders.temporary(savedFile));
    if (saved_)
        module_.fileToPost = savedFile;
}

void PhotoUploadScreen::postFunction2()
{
    shareBar_->postFunction();
}

void PhotoUploadScreen::removePhoto()
{
    saveTimer_.cancel();
    if (photo_)
        std::exchange(photo_, nullptr)->remove();
}

void PhotoUploadScreen::confirmUpload()
{
    // One upload at a time: the photo goes once.
    if (isUploading())
        return;
    services_.alerts.show({.title = "Are you sure?",
                           .message = "Once you post your photo you cannot delete it!",
                           .buttons = {"OK", "Later"},
                           .onChoice = lifetime_.guard([this](int choice) {
                               if (choice != 1 || isUploading())
                                   return;
                               services_.activity.setOn(true);
                               uploadStart_ = services_.clock.after(
                                   uploadDelay, [this] { startUpload(); }, lifetime_);
                           })});
}

void PhotoUploadScreen::startUpload()
{
    // Only this visit's photo goes, saved now if its save is still to come.
    if (saveTimer_.isPending())
        savePhoto();
    // The event of the page whose upload bar opened this screen; else the race page seen last.
    const shell::HandOver& handOver = services_.handOver;
    const std::optional<qint64> raceId = handOver.uploadRaceId ? handOver.uploadRaceId
                                         : handOver.individualResultsVar
                                             ? handOver.individualResultsVar->id
                                             : std::nullopt;
    if (!saved_ || !raceId) {
        services_.activity.setOn(false);
        return;
    }
    const qint64 time2 = module_.uploadTime();
    services_.handOver.time2 = time2;
    const QString key = keyPrefix + QString::number(time2) + ".png";
    // The store answers on its own time: the screen paints and answers meanwhile, and leaving
    // it ends the put. The indicator stays on until the put or the notice ends the upload.
    put_ = module_.bucket().put_file(key, services_.folders.temporary(savedFile), {}, lifetime_,
                                     [this, key, raceId = *raceId](const RequestResult& stored) {
                                         putEnded(stored, key, raceId);
                                     });
}

void PhotoUploadScreen::putEnded(const RequestResult& stored, const QString& key, qint64 raceId)
{
    // The posts use the local file, so they go whether or not the store took it.
    postFunction2();
    if (stored.isError || stored.response->code != 200) {
        services_.activity.setOn(false);
        return;
    }
    module_.notice().send(module_.addressOf(key), raceId, tags_->bibs());
}

} // namespace photo_upload
