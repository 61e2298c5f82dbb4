/*
 * Shows an event's photos as a grid of three columns that grows by a page whenever it is scrolled
 * to its end. A reply first adds grey slots and then loads a tile into the slot of each photo. The
 * page number rises when a request goes out and the slot count when its reply comes, and comparing
 * the two keeps requests from overlapping. A tapped tile or a photo picked from the device opens a
 * detail page, provided the gallery is still the hub's top page.
 */
#include "race_hub/photo_gallery.h"

#include "components/photo_tiles.h"
#include "components/tile_slots.h"
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "platform/files.h"
#include "race_hub/photo_detail.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "shell/fonts.h"

namespace race_hub {
namespace {

const QColor headerBlue = engine::rgb(55, 110, 171);
const QColor slotGrey = engine::rgb(128, 128, 128);
// The view spans y 60 to 440, while the banner, 62.5 high and centred at 452.5, begins at 421.25:
// the view's last 18.75 points lie behind it.
constexpr double scrollTop = 60;
constexpr QSizeF scrollSize{320, 380};
/// Below the last row, so that it clears the banner that covers the view's foot.
constexpr double bottomRoom = 30;

// Slots count from 1; slot 0 would read before the first column. Slot 5 gives row 4 / 3 = 1 and
// column 4 % 3 = 1, so its centre is {160, 160}.
QPointF slotCentre(int slot)
{
    const double columns[] = {57.5, 160, 262.5};
    const int row = (slot - 1) / 3;
    return {columns[(slot - 1) % 3], 60.0 + 100 * row};
}

} // namespace

PhotoGallery::PhotoGallery(RaceHub& hub)
    : hub_(hub),
      overlayGroup_(&hub.view().group()),
      picked_(hub.services(), hub.photoServices().decoder,
              {.passingFile = pickedFile, .size = {320, 270}, .keepFile = true})
{
    shell::Services& services = hub.services();
    hub.photoDownloads().cancelAll(components::PhotoDownloads::Map::downloadGroupThing);
    // With no race page open no event is taken over from it, and GetPhotosByEvent2 sends nothing
    // without one.
    if (const RacePage* page = hub.racePage())
        eventId_ = page->event().id;

    overlayGroup_->rect({.at = {160, 240}, .size = {320, 480}}).onTouch([](const engine::Touch&) {
        return true;
    });
    overlayGroup_->rect({.at = {160, 0}, .size = {320, 230}, .fill = headerBlue});
    overlayGroup_->text(
        {.text = "Photos", .at = {160, 35}, .font = services.fonts.fontR(16), .colour = Qt::white});
    galleryScroll_ = &overlayGroup_->scrollView({.at = {0, scrollTop},
                                                 .size = scrollSize,
                                                 .scrollSize = {scrollSize.width(), 0},
                                                 .bottomPadding = bottomRoom,
                                                 .background = Qt::white});
    galleryScroll_->onMove([this] { nextPageAtTheEnd(); });
    tempGreyRectangles = std::make_unique<components::TileSlots>(galleryScroll_->content());
    tiles_ = std::make_unique<components::PhotoTiles>(
        hub.photoServices(), components::variants::gallery,
        [this](const QString& tileId) { photoGalListener(tileId); });
    // Asked for only once the slots and the tiles exist, as the reply fills both.
    GetPhotosByEvent2(1);

    overlayGroup_->button({.id = "gallery",
                           .at = {160, 480 - 27.5},
                           .size = {320, 62.5},
                           .image = "sharePhoto2.png",
                           .onRelease = [this] { hub_.eventBadgeFunction2(eventId_); }});
}

PhotoGallery::~PhotoGallery()
{
    // No page reply may arrive from here on. The tiles go before the overlay, since their loads
    // are aimed at slots inside it.
    lifetime_.end();
    tiles_.reset();
    hub_.photoDownloads().cancelAll(components::PhotoDownloads::Map::downloadGroupThing2);
    overlayGroup_->remove();
}

void PhotoGallery::GetPhotosByEvent2(int page)
{
    if (!eventId_)
        return;
    hub_.services().backend.GetPhotosByEvent2(*eventId_, page, lifetime_,
                                              [this](const auto& reply) { photosByEvent2(reply); });
}

void PhotoGallery::photosByEvent2(const shell::Reply<std::vector<shell::RaceImage>>& reply)
{
    // Without a page the grid keeps what it shows, and asks for nothing more; so does a page
    // that says nothing at all, which adds no spare slot either.
    if (reply.isError || !reply.isJson || reply.isBlank) {
        qInfo("A page of the event's photos did not come: %s", qPrintable(reply.failure));
        return;
    }
    // Photos beyond a page's size are dropped; their tiles would run into the slots of the next
    // page.
    const int photos = std::min(int(reply.value.size()), pageSize);
    // The first page brings one slot more than it has photos, so an event without photos still
    // shows one. The next page's first photo takes that spare slot, and its own new slots leave
    // one spare again at the end.
    addSlots(slotCount_ == 0 ? photos + 1 : photos);
    // The page number is read now, not when the request went out, which holds because only one
    // page is under way at a time. Page 2 starts at slot pageSize + 1, the spare one.
    const int first = pageSize * (pageNumThing - 1) + 1;
    for (int index = 0; index < photos; ++index)
        tiles_->loadGalleryTile(reply.value[std::size_t(index)],
                                components::InSlot{*tempGreyRectangles, first + index});
}

void PhotoGallery::addSlots(int count)
{
    engine::Group& grid = galleryScroll_->content();
    for (int made = 0; made < count; ++made) {
        // Numbering runs on across pages, and the number is the key under which a tile finds its
        // slot.
        const int slot = ++slotCount_;
        tempGreyRectangles->add(
            slot, grid.rect({.at = slotCentre(slot), .size = {85, 85}, .fill = slotGrey}));
    }
}

void PhotoGallery::nextPageAtTheEnd()
{
    const double shownTo = galleryScroll_->contentOffset().y() + scrollSize.height();
    // Half a point of slack lets an offset that rounding leaves just short count as the end: with
    // an extent of 600, 599.6 will do.
    if (shownTo < galleryScroll_->extent().height() - 0.5)
        return;
    // A page under way has raised the page number but not yet brought its slots; a short page
    // leaves fewer: either way no request goes out.
    if (slotCount_ != pageSize * pageNumThing + 1)
        return;
    // Raised before the request, so that further moves at the end fail the check above until the
    // reply has added a full page of slots.
    ++pageNumThing;
    GetPhotosByEvent2(pageNumThing);
}

void PhotoGallery::pickerListener(const QString& id)
{
    if (id != "photo" && id != "gallery")
        return;
    using Source = components::DevicePhoto::Source;
    picked_.take(id == "photo" ? Source::Camera : Source::Library, [this](const QImage& photo) {
        // Picking takes a while, and by then the user may have left the gallery or opened another
        // page over it.
        if (hub_.top() != this)
            return;
        // The share bar posts this file, so it has to outlast the picking; that is what keepFile
        // is set for.
        hub_.push(std::make_unique<PhotoDetail>(hub_, photo,
                                                hub_.services().folders.temporary(pickedFile)));
    });
}

void PhotoGallery::photoGalListener(const QString& tileId)
{
    // Keeps a further tap from stacking a second detail page on the first.
    if (hub_.top() != this)
        return;
    if (const std::optional<qint64> photo = PhotoDetail::photoOf(tileId))
        hub_.push(std::make_unique<PhotoDetail>(hub_, *photo));
}

} // namespace race_hub
