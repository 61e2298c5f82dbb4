#pragma once

#include "event_day/legacy_records.h"

#include <functional>
#include <memory>
#include <vector>

namespace components {
class PhotoTiles;
class TileSlots;
struct TileVariant;
} // namespace components

namespace engine {
class Group;
class ScrollView;
} // namespace engine

namespace event_day {

class Module;

/// The grid of both hub galleries: a scroll view of thumbnails in two columns, each on its
/// placeholder, downloaded into the temporary folder under its position ("1.png", "2.png"...).
/// A grid stops the downloads of the grid before it, which write into the same files. A tap on
/// a thumbnail tells the file's name; a drag that starts on one scrolls the grid.
class PhotoGrid {
public:
    PhotoGrid(Module& module, engine::Group& parent, const components::TileVariant& variant,
              std::function<void(const QString& file)> opened);
    /// Takes the grid away; thumbnails still on their way make nothing.
    ~PhotoGrid();

    engine::ScrollView& view() const { return *view_; }
    /// Lays out the entries after those already there and starts their downloads.
    void add(const std::vector<GalleryEntry>& entries);
    int entryCount() const { return count_; }
    int thumbnailCount() const;

private:
    Module& module_;
    engine::ScrollView* view_;
    std::unique_ptr<components::TileSlots> slots_;
    std::unique_ptr<components::PhotoTiles> tiles_;
    int count_ = 0;
};

} // namespace event_day
