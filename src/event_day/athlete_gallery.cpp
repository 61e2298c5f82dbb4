/*
 * Runs a photo search for the find-an-athlete panel and turns its answer into a count line with an
 * arrow, then into a grid of thumbnails. The search keeps the panel and a lifetime of its own, the
 * reply stores the entries, and the arrow's release swaps the panel for a grid built from them.
 * The count text and the arrow are nodes of the panel, held here as plain pointers that must be
 * dropped when the panel goes. The grid has its own group at the top of the stage, which this
 * class removes.
 */
#include "event_day/athlete_gallery.h"

#include "components/tile_variant.h"
#include "engine/button.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/find_athlete.h"
#include "event_day/hub.h"
#include "event_day/module.h"
#include "event_day/photo_detail.h"
#include "event_day/photo_grid.h"
#include "shell/fonts.h"

namespace event_day {

AthletePhotoGallery::AthletePhotoGallery(Hub& hub) : hub_(hub) {}

AthletePhotoGallery::~AthletePhotoGallery()
{
    // The grid is built inside the group, so it is destroyed while that group still exists.
    individualScrollView.reset();
    if (athleteGalleryGroup)
        athleteGalleryGroup->remove();
}

void AthletePhotoGallery::GetRaceImagesByEventAndBib(const QString& typed, engine::Group& panel)
{
    // This comes before `panel_` changes, so the old line is taken down and the old search dropped
    // before a new one starts.
    clearCountLine();
    panel_ = &panel;
    search_ = std::make_unique<engine::Lifetime>();
    // The panel can be closed while the request is out. The token tells the callback so without
    // touching the panel, which `panel_` alone could not.
    const std::weak_ptr<void> panelAlive = panel.lifetime().token();
    hub_.module().legacy.GetRaceImagesByEventAndBib(typed, *search_,
                                                    [this, panelAlive](const PhotosReply& photos) {
                                                        if (!panelAlive.expired())
                                                            raceImageByBibListener(photos);
                                                    });
}

void AthletePhotoGallery::clearCountLine()
{
    // Either node may be missing: after "No Pictures Found" there is a text and no arrow.
    for (engine::Node* node : std::initializer_list<engine::Node*>{countText_, arrow_})
        if (node)
            node->remove();
    countText_ = nullptr;
    arrow_ = nullptr;
    search_.reset();
}

void AthletePhotoGallery::emptyCount()
{
    if (countText_)
        countText_->setText({});
}

void AthletePhotoGallery::raceImageByBibListener(const PhotosReply& photos)
{
    // A failed request writes nothing, so the panel keeps its label and shows no count.
    if (photos.isError)
        return;
    const shell::Fonts& fonts = hub_.services().fonts;
    // The count line lies where "See Photos" is written, in smaller type: with the label still
    // there, as when a search builds no result card, neither could be read.
    hub_.findAthlete().hidePhotosLabel();
    // A body that is no list of photos finds none, as an empty one does.
    if (photos.isEmpty || !photos.entries) {
        countText_ = &panel_->text({.text = "No Pictures Found",
                                    .at = {200, 430},
                                    .font = fonts.systemFont(16),
                                    .colour = Qt::white});
        return;
    }
    // Copied because the arrow may be tapped long after this reply is gone.
    athleteGalleryEntries = *photos.entries;
    arrow_ = &panel_->button({.id = "pictureCountText",
                              .at = {320 - 50, 410},
                              .size = {35, 35},
                              .anchor = engine::topLeft,
                              .image = "arrow_button.png",
                              .onRelease = [this] { openGrid(); }});
    countText_ = &panel_->text(
        {.text = "Found : " + QString::number(athleteGalleryEntries.size()) + " Pictures",
         .at = {160, 430},
         .font = fonts.systemFont(16),
         .colour = Qt::white});
}

void AthletePhotoGallery::openGrid()
{
    hub_.findAthlete().removePanel();
    // Both nodes belonged to the panel just removed, so they are forgotten here and not removed a
    // second time.
    countText_ = nullptr;
    arrow_ = nullptr;
    // An earlier grid goes first, as the next line overwrites the only pointer to its group.
    close();
    athleteGalleryGroup = &hub_.services().stage.top().group();
    individualScrollView = std::make_unique<PhotoGrid>(
        hub_.module(), *athleteGalleryGroup, components::variants::eventDayAthleteGrid,
        [this](const QString& file) {
            hub_.photoDetail().open(file, PhotoDetailPage::Over::AthletePhotoGallery);
        });
    individualScrollView->add(athleteGalleryEntries);
}

void AthletePhotoGallery::close()
{
    individualScrollView.reset();
    if (athleteGalleryGroup)
        athleteGalleryGroup->remove();
    // Null is what isOpen() tests, and it makes a second close() harmless.
    athleteGalleryGroup = nullptr;
}

} // namespace event_day
