#pragma once

#include "components/download_map.h"

#include <QtGlobal>

namespace components {

/// What the photo loaders of several screens share: the maps through which screens stop the
/// downloads of photos, and the generation of the race page's photo strip. Owned by a hub and
/// handed to its loaders.
class PhotoDownloads {
public:
    enum class Map {
        downloadGroupThing,  ///< The race page's photo strip, by photo id.
        downloadGroupThing2, ///< The gallery by photo id, the result page by "image" and id.
        EventDay,            ///< The event-day photo grids, which share their file names.
    };

    DownloadMap& map(Map which) { return maps_[int(which)]; }
    const DownloadMap& map(Map which) const { return maps_[int(which)]; }
    void cancelAll(Map which) { map(which).cancelAll(); }

    /// The race page's generation of photo tiles: starts at 1 and only rises, when a race page
    /// asks for its photos and when it closes.
    qint64 imagePopulateBefore() const { return imagePopulateBefore_; }
    void nextGeneration() { ++imagePopulateBefore_; }

private:
    DownloadMap maps_[3];
    qint64 imagePopulateBefore_ = 1;
};

} // namespace components
