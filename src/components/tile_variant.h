#pragma once

#include "components/photo_decoding.h"
#include "components/photo_downloads.h"
#include "engine/tap_rule.h"

#include <QSizeF>
#include <QString>

#include <optional>

namespace components {

/// A fade from transparent to opaque.
struct Fade {
    qint64 delay = 0;
    qint64 time = 0;
};

/// How the screens that show photos as tiles differ. Each screen keeps to its own.
struct TileVariant {
    /// The tile's size in points, for a photo from the cache and for one just downloaded. With
    /// `Fit::Width` the height follows the photo.
    QSizeF cachedSize{85, 85};
    QSizeF downloadedSize{85, 85};
    Fit fit = Fit::Fill;
    QString mask{};
    QSizeF maskSize{};

    /// A grid's slot n starts n times this late, so that a page of photos is spread over frames.
    qint64 delayPerSlot = 0;
    /// A delayed download starts, and fills the cache, also once the screen has closed (given a
    /// keeper in the photo services); its tile is made only while the screen is open.
    bool startsWhenClosed = false;
    /// None: the tile shows at once.
    std::optional<Fade> cachedFade = Fade{.delay = 20, .time = 10};
    std::optional<Fade> downloadedFade = Fade{.time = 500};

    enum class TileId {
        PhotoId,    ///< "12"
        ImageAndId, ///< "image12"
        FileName,   ///< "3.png"
    };
    TileId tileId = TileId::PhotoId;

    enum class Files {
        /// "image" + id + ".png": shown from the cache when there, downloaded into it otherwise.
        Cache,
        /// The slot's number + ".png": downloaded anew each time, over what the file held.
        BySlot,
    };
    Files files = Files::Cache;

    /// Where a download's handle is held, under the tile id, for the screens to stop it.
    std::optional<PhotoDownloads::Map> heldIn{};
    /// A download shows its tile only if the race page's generation is still the one it began in.
    bool generationTest = false;
    /// A grid's download that the server answers without a photo (not one that fails on the way)
    /// takes its slot's square away, leaving the slot empty.
    bool emptiesSlotWithoutPhoto = false;
    /// Which drags of a finger on a tile scroll the view instead of opening the photo.
    engine::DragAxes dragAxes = engine::DragAxes::Either;
};

/// The screens' variants.
namespace variants {

inline const TileVariant racePageStrip{
    .heldIn = PhotoDownloads::Map::downloadGroupThing,
    .generationTest = true,
};

inline const TileVariant gallery{
    .delayPerSlot = 30,
    .startsWhenClosed = true,
    .heldIn = PhotoDownloads::Map::downloadGroupThing2,
};

inline const TileVariant resultPage{
    .cachedSize = {90, 90},
    .downloadedSize = {100, 100},
    .tileId = TileVariant::TileId::ImageAndId,
    .heldIn = PhotoDownloads::Map::downloadGroupThing2,
};

inline const TileVariant ownPhotos{};

inline const TileVariant profileResult{
    .cachedSize = {90, 90},
    .downloadedSize = {100, 100},
    .cachedFade = std::nullopt,
    .tileId = TileVariant::TileId::ImageAndId,
};

/// The event-day grids: thumbnails half the screen wide, in files named by their slot, which
/// each grid downloads again. Opening a grid stops the downloads of the one before, which would
/// otherwise write into the same files. The grids scroll only up and down, so only a drag up or
/// down scrolls them; a finger that wanders sideways and lifts on a photo opens it.
inline const TileVariant eventDayGrid{
    .downloadedSize = {160, 160},
    .fit = Fit::Width,
    .mask = QStringLiteral("mask99.png"),
    .maskSize = {150, 150},
    .cachedFade = std::nullopt,
    .downloadedFade = std::nullopt,
    .tileId = TileVariant::TileId::FileName,
    .files = TileVariant::Files::BySlot,
    .heldIn = PhotoDownloads::Map::EventDay,
    .emptiesSlotWithoutPhoto = true,
    .dragAxes = engine::DragAxes::Vertical,
};

/// A runner's photos on the event day, in the same grid.
inline const TileVariant eventDayAthleteGrid = eventDayGrid;

} // namespace variants

} // namespace components
