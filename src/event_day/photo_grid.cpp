/*
 * Fills a scroll view with placeholders and has a thumbnail downloaded into each one's slot. The
 * view, the slots in its content and the tile loader are made in that order, and add() then uses
 * all three, numbering entries through one running count.
 */
#include "event_day/photo_grid.h"

#include "components/photo_tiles.h"
#include "components/tile_slots.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "event_day/layout_rules.h"
#include "event_day/module.h"
#include "event_day/palette.h"

namespace event_day {

PhotoGrid::PhotoGrid(Module& module, engine::Group& parent, const components::TileVariant& variant,
                     std::function<void(const QString& file)> opened)
    : module_(module)
{
    module_.downloads().cancelAll(components::PhotoDownloads::Map::EventDay);
    constexpr double top = 60;
    constexpr double height = 480;
    // The view runs on past the screen's foot: the last row scrolls up that much further.
    view_ = &parent.scrollView({.at = {0, top},
                                .size = {320, height},
                                .scrollSize = {320, 1200},
                                .bottomPadding = belowTheScreen(top, height),
                                .background = palette::gridBackground});
    slots_ = std::make_unique<components::TileSlots>(view_->content());
    tiles_ = std::make_unique<components::PhotoTiles>(module_.photoServices(), variant,
                                                      std::move(opened));
}

PhotoGrid::~PhotoGrid()
{
    // Dropping the loader first keeps a late download from putting a picture into a view that has
    // been removed.
    tiles_.reset();
    view_->remove();
}

void PhotoGrid::add(const std::vector<GalleryEntry>& entries)
{
    for (const GalleryEntry& entry : entries) {
        // Positions start at 1 and run on across calls: after four entries, the next three become
        // 5, 6 and 7. The slot is filled with its placeholder before the download that refers to
        // it starts.
        const int position = ++count_;
        slots_->add(position, view_->content().image({.image = "place_holder.png",
                                                      .at = gridSlotCentre(position),
                                                      .size = {150, 150}}));
        tiles_->loadGalleryTile({.filePath = entry.url}, components::InSlot{*slots_, position});
    }
}

int PhotoGrid::thumbnailCount() const
{
    int shown = 0;
    for (int position = 1; position <= count_; ++position)
        shown += slots_->tile(position) != nullptr;
    return shown;
}

} // namespace event_day
