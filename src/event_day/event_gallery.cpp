/*
 * Opening the gallery drops the previous opening's nodes and lifetime, asks for the first page and
 * builds the grid from its reply; scrolling then asks for later pages one at a time. The state
 * lies in two pointers: neither grid nor notice exists while the first page is awaited or after it
 * failed, and otherwise one of them does. Leaving only hides them by alpha, so they live until the
 * next opening, and the back button reads that alpha to decide where to go.
 */
#include "event_day/event_gallery.h"

#include "components/tile_variant.h"
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/back_button.h"
#include "event_day/fitted_line.h"
#include "event_day/hub.h"
#include "event_day/hub_panel.h"
#include "event_day/module.h"
#include "event_day/photo_detail.h"
#include "event_day/photo_grid.h"
#include "event_day/results_view.h"
#include "event_day/tag_upload.h"
#include "platform/alerts.h"
#include "shell/fonts.h"

namespace event_day {
namespace {

constexpr double hiddenX = -300;

} // namespace

EventPhotoGallery::EventPhotoGallery(Hub& hub) : hub_(hub)
{
    // Made once and parked off the left edge; later openings slide this same button in and out.
    backButton_ =
        &addBackButton(hub_.sceneGroup(), "infoBackButton", [this] { back(); }, {hiddenX, 40});
}

EventPhotoGallery::~EventPhotoGallery() = default;

engine::ScrollView* EventPhotoGallery::grid() const
{
    return grid_ ? &grid_->view() : nullptr;
}

void EventPhotoGallery::loadEventImages()
{
    engine::Stage& stage = hub_.services().stage;
    hub_.results().slideFieldAway();
    hub_.panel().fade(0, 500);
    // The results view that a swipe left open goes too, and its controls would act over the
    // gallery while it fades: they let touches pass at once.
    hub_.resultsScrollView().setEnabled(false);
    hub_.fadeOut(hub_.resultsScrollView(), 500);
    // The 900 ms slide out that toHub() starts may still be running and would work against the
    // slide in.
    stage.animator().cancelAll(*backButton_);
    stage.animate(*backButton_, {.x = 40.0, .alpha = 1.0, .time = 700});

    // Each opening starts afresh, from the first page.
    opening_ = std::make_unique<engine::Lifetime>();
    grid_.reset();
    if (galleryEmptyNotice)
        galleryEmptyNotice->remove();
    galleryEmptyNotice = nullptr;
    numCounterThingy = firstPage;
    thisThingMeNox = false;
    GetRaceImagesByEvent();
}

void EventPhotoGallery::GetRaceImagesByEvent()
{
    hub_.module().legacy.GetRaceImagesByEvent(
        numCounterThingy, *opening_,
        [this](const PhotosReply& reply) { raceImageByEventListener(reply); });
}

void EventPhotoGallery::raceImageByEventListener(const PhotosReply& reply)
{
    // An error leaves neither grid nor notice, so the alert's button and the back button both lead
    // to the hub.
    if (reply.isError) {
        hub_.services().alerts.show({.title = "No Images Found!",
                                     .message = "Add One!",
                                     .buttons = {"Thanks"},
                                     .onChoice = opening_->guard([this](int) { toHub(); })});
        return;
    }
    if (!reply.entries) {
        galleryEmptyNotice =
            &hub_.sceneGroup().text({.text = "No images found for this event. Add one!",
                                     .at = {160, 200},
                                     .font = hub_.services().fonts.systemFont(16),
                                     .colour = Qt::white});
        fitToScreen(*galleryEmptyNotice);
        return;
    }
    grid_ = std::make_unique<PhotoGrid>(
        hub_.module(), hub_.sceneGroup(), components::variants::eventDayGrid,
        [this](const QString& file) {
            hub_.photoDetail().open(file, PhotoDetailPage::Over::EventPhotoGallery);
        });
    grid_->view().onMove([this] { scrollListener(); });
    grid_->add(*reply.entries);
    // The back button stays above the grid.
    backButton_->toFront();
}

void EventPhotoGallery::scrollListener()
{
    if (!grid_ || thisThingMeNox)
        return;
    const int entries = grid_->entryCount();
    // Both must hold: more than 15 points scrolled per entry, and thumbnails for at least half of
    // the entries. With 40 entries that means an offset above 600 and 20 thumbnails or more.
    if (grid_->view().contentOffset().y() > 15.0 * entries &&
        2 * grid_->thumbnailCount() >= entries) {
        // Set before the request goes out, since the user keeps scrolling meanwhile and each
        // further move would ask for yet another page.
        thisThingMeNox = true;
        GetRaceImagesByEvent23(numCounterThingy + 1);
    }
}

void EventPhotoGallery::GetRaceImagesByEvent23(int page)
{
    numCounterThingy = page;
    hub_.module().legacy.GetRaceImagesByEvent(
        page, *opening_, [this](const PhotosReply& reply) { raceImageByEventListener23(reply); });
}

void EventPhotoGallery::raceImageByEventListener23(const PhotosReply& reply)
{
    // A page that fails ends this opening's paging.
    if (reply.isError || !reply.entries || !grid_)
        return;
    // Only a good page clears the flag; after a failed one it stays set and scrollListener()
    // returns early.
    thisThingMeNox = false;
    grid_->add(*reply.entries);
}

void EventPhotoGallery::toHub()
{
    hub_.uploadButton().setAlpha(1);
    if (grid_)
        grid_->view().setAlpha(0);
    if (galleryEmptyNotice)
        galleryEmptyNotice->setAlpha(0);
    hub_.panel().fadeBack(0);
    hub_.services().stage.animate(*backButton_, {.x = hiddenX, .alpha = 0.0, .time = 900});
    hub_.showHubControls();
}

void EventPhotoGallery::back()
{
    if (!grid_ && !galleryEmptyNotice) {
        // Still waiting for the first page: back to the hub, and the page is not wanted now.
        opening_ = std::make_unique<engine::Lifetime>();
        toHub();
        return;
    }
    PhotoDetailPage& detail = hub_.photoDetail();
    // Noted before detail.close(), so that it tells what was open when the button was pressed.
    const bool overGrid = detail.isOpen() || hub_.tagUpload().isOpen();
    detail.close();
    if (!overGrid && ((grid_ && grid_->view().alpha() > 0) ||
                      (galleryEmptyNotice && galleryEmptyNotice->alpha() > 0))) {
        toHub();
        return;
    }
    // Reached with a page over the grid, or with the grid hidden: either way the grid or the
    // notice shows again.
    if (grid_)
        grid_->view().setAlpha(1);
    if (galleryEmptyNotice)
        galleryEmptyNotice->setAlpha(1);
    hub_.tagUpload().close();
}

void EventPhotoGallery::close()
{
    if (grid_)
        grid_->view().setAlpha(0);
    if (galleryEmptyNotice)
        galleryEmptyNotice->setAlpha(0);
    // A slide still running would go on to overwrite the position and alpha set below.
    hub_.services().stage.animator().cancelAll(*backButton_);
    backButton_->setPos(hiddenX, 40);
    backButton_->setAlpha(0);
}

} // namespace event_day
