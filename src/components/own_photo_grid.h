#pragma once

#include "components/photo_downloads.h"
#include "components/photo_tiles.h"
#include "components/tile_slots.h"
#include "shell/records.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Rect;
class ScrollView;
} // namespace engine

namespace components {

/// The athlete's own photos in three columns under the profile's result rows. However many
/// the account has, a slot's grey square and its tile are made only while the slot is in
/// sight, or nearly, and go again when it leaves: downloads, decoded tiles and cached files
/// follow what the user has scrolled past, not the length of the reply.
class OwnPhotoGrid {
public:
    /// Rows kept beyond each edge of the view, in screens.
    static constexpr double margin = 0.5;

    /// The grid lies in `scroll`'s content below `resultRows` rows.
    OwnPhotoGrid(engine::ScrollView& scroll, const PhotoServices& photos, int resultRows,
                 PhotoTiles::OnTap onTap);
    ~OwnPhotoGrid();
    OwnPhotoGrid(const OwnPhotoGrid&) = delete;
    OwnPhotoGrid& operator=(const OwnPhotoGrid&) = delete;

    /// The photos of the reply, each in its slot, in reply order; the view reaches to the last.
    void show(std::vector<shell::RaceImage> photos);
    /// Makes the slots in sight and drops the others; the view calls it as it moves.
    void showSlots();

    TileSlots& placeHolderTableAll() { return *placeHolderTableAll_; }
    int slotCount() const { return int(photos_.size()); }
    /// The slots that exist now, by number, with their grey squares.
    const std::map<int, engine::Rect*>& tempGreyRectangles999() const { return squares_; }

    /// The centre of slot `number` (from 1) in the scroll view's content: three columns, rows
    /// 100 apart, starting below the last of `resultRows`.
    static QPointF slotCentre(int number, int resultRows);

private:
    void makeSlot(int number);
    void dropSlot(int number);

    engine::ScrollView& scroll_;
    int resultRows_;
    /// Held here, not in the hub's maps: a slot that leaves the view stops its own download,
    /// and no other screen's stop reaches these.
    PhotoDownloads downloads_;
    PhotoServices services_;
    std::vector<shell::RaceImage> photos_;
    std::map<int, engine::Rect*> squares_;
    std::unique_ptr<TileSlots> placeHolderTableAll_;
    PhotoTiles tiles_;
};

} // namespace components
