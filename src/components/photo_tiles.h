#pragma once

#include "components/tile_variant.h"
#include "engine/lifetime.h"
#include "shell/records.h"

#include <QPointF>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace engine {
class Group;
class Stage;
} // namespace engine

namespace platform {
class Http;
} // namespace platform

namespace components {

class PhotoCache;
class PhotoDecoder;
class PhotoTile;
class TileSlots;

/// What the loaders use; all of it outlives them.
struct PhotoServices {
    engine::Stage& stage;
    platform::Http& http;
    const PhotoCache& cache;
    PhotoDecoder& decoder;
    PhotoDownloads& downloads;
    /// Owns what a variant lets outlive its screen (a grid's delayed download starts); it lives
    /// as long as the other services.
    const engine::Lifetime* keeper = nullptr;
};

/// A tile centred at a point of a container.
struct AtPoint {
    engine::Group& container;
    QPointF centre;
};

/// The tile of a numbered slot of a grid.
struct InSlot {
    TileSlots& grid;
    int number;
};

using TilePlace = std::variant<AtPoint, InSlot>;

/// Makes a screen's photo tiles: from the photo cache when the photo is there, after a download
/// into it otherwise; decoded at the size shown, on a worker. A tile is made only while its
/// container (and grid) exists, the screen says it is open and this loader lives; what comes
/// later is dropped, and a finished download still fills the cache.
class PhotoTiles {
public:
    using OnTap = std::function<void(const QString& tileId)>;

    /// `isOpen`, when given, is asked just before a tile would be made.
    PhotoTiles(PhotoServices services, TileVariant variant, OnTap onTap = {},
               std::function<bool()> isOpen = {});
    ~PhotoTiles();
    PhotoTiles(const PhotoTiles&) = delete;
    PhotoTiles& operator=(const PhotoTiles&) = delete;

    /// Loads the tile of `photo` centred at a point of a container. A photo that names no file
    /// makes nothing.
    void loadPhotoTile(const shell::RaceImage& photo, const AtPoint& place) { load(photo, place); }
    /// Loads the tile of `photo` into a numbered slot of a grid, at the centre of its square.
    void loadGalleryTile(const shell::RaceImage& photo, const InSlot& place) { load(photo, place); }

private:
    /// Either of the two, by the kind of `place`.
    void load(const shell::RaceImage& photo, const TilePlace& place);

    struct Job;
    struct Spot;

    void start(const Job& job);
    /// A delayed start that finds this loader gone: the photo still goes into the cache.
    static void startUnattended(const PhotoServices& services, const TileVariant& variant,
                                const Job& job);
    void fetch(const Job& job);
    void decode(const Job& job, bool downloaded, qint64 since);
    void make(const Job& job, const QImage& photo, bool downloaded, qint64 since);
    void emptySlot(const Job& job);
    std::optional<Spot> spotOf(const Job& job) const;
    bool isWanted(const Job& job, bool downloaded) const;

    PhotoServices services_;
    TileVariant variant_;
    OnTap onTap_;
    std::function<bool()> isOpen_;
    engine::Lifetime lifetime_;
};

} // namespace components
