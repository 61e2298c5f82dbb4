/*
 * Turns a photo record into a tile through a chain of steps: load fixes a Job, start looks in the
 * cache, fetch downloads what is absent, decode asks for pixels at the size shown, and make builds
 * the tile. A delay, a download and a decode may lie between them, so isWanted is asked again
 * before the work goes on, and spotOf finds the place anew each time. The steps work with
 * lifetime_, except for a delayed start that belongs to the keeper.
 */
#include "components/photo_tiles.h"

#include "components/photo_cache.h"
#include "components/photo_decoder.h"
#include "components/photo_tile.h"
#include "components/tile_slots.h"
#include "engine/stage.h"
#include "platform/http.h"

namespace components {

/// One tile on its way, as it was asked for.
struct PhotoTiles::Job {
    // Without an address fetch does nothing, but a file already in the cache can still be shown.
    std::optional<QByteArray> address;
    QString file;
    QString tileId;
    TilePlace place;
    std::weak_ptr<void> placeAlive; ///< The container, or the grid.
    int slot = 0;
    // The count when load was called, which isWanted compares after a download if the variant asks
    // for it.
    qint64 generation = 0;
};

/// Where the tile of a job goes, while that place exists.
struct PhotoTiles::Spot {
    engine::Group* container;
    QPointF centre;
    TileSlots* grid;
};

namespace {

QString tileIdOf(TileVariant::TileId form, const shell::RaceImage& photo, const QString& file)
{
    // Photos without an id count as 0, so they share the tile id "0" or "image0".
    switch (form) {
    case TileVariant::TileId::PhotoId:
        return QString::number(photo.id.value_or(0));
    case TileVariant::TileId::ImageAndId:
        return QStringLiteral("image%1").arg(photo.id.value_or(0));
    case TileVariant::TileId::FileName:
        return file;
    }
    return file;
}

} // namespace

PhotoTiles::PhotoTiles(PhotoServices services, TileVariant variant, OnTap onTap,
                       std::function<bool()> isOpen)
    : services_(services),
      variant_(std::move(variant)),
      onTap_(std::move(onTap)),
      isOpen_(std::move(isOpen))
{}

PhotoTiles::~PhotoTiles() = default;

void PhotoTiles::load(const shell::RaceImage& photo, const TilePlace& place)
{
    const InSlot* slot = std::get_if<InSlot>(&place);
    std::optional<QString> file;
    // Without the cache's naming, slot 7 uses "7.png"; a point has no number, so under such a
    // variant it gets no file and loads nothing.
    if (variant_.files == TileVariant::Files::Cache)
        file = PhotoCache::fileName(photo);
    else if (slot)
        file = QString::number(slot->number) + ".png";
    if (!file)
        return;

    const Job job{
        .address = PhotoCache::fetchable(photo.filePath),
        .file = *file,
        .tileId = tileIdOf(variant_.tileId, photo, *file),
        .place = place,
        .placeAlive = slot ? slot->grid.lifetime().token()
                           : std::get<AtPoint>(place).container.lifetime().token(),
        .slot = slot ? slot->number : 0,
        .generation = services_.downloads.imagePopulateBefore(),
    };
    // Starts are staggered by slot: with a delay of 50 per slot, slot 3 waits 150, while slot 0
    // and a tile at a point start at once.
    const qint64 delay = variant_.delayPerSlot * job.slot;
    if (delay > 0 && variant_.startsWhenClosed && services_.keeper) {
        // The start belongs to the keeper: this loader may be gone by then.
        services_.stage.clock().after(
            delay,
            [this, alive = lifetime_.token(), services = services_, variant = variant_, job] {
                // The loader may be touched only while its token is alive; the captured copies of
                // the services and the variant serve the other branch.
                if (alive.expired())
                    startUnattended(services, variant, job);
                else
                    start(job);
            },
            *services_.keeper);
    } else if (delay > 0) {
        services_.stage.clock().after(
            delay, [this, job] { start(job); }, lifetime_);
    } else {
        start(job);
    }
}

void PhotoTiles::start(const Job& job)
{
    // Also after a delay: a screen closed meanwhile starts nothing more, unless its variant
    // still fills the cache.
    const bool wanted = isWanted(job, false);
    if (!wanted && !variant_.startsWhenClosed)
        return;
    // Only files named by the cache are reused. Files named by slot number go on to fetch at each
    // start.
    if (variant_.files == TileVariant::Files::Cache && services_.cache.has(job.file)) {
        // The screen has closed and the file is already there, so filling the cache has nothing
        // left to do.
        if (!wanted)
            return;
        // isWanted has just found the spot, so the optional holds a value. A slot that already has
        // its tile is spared a second decode.
        if (const Spot spot = *spotOf(job); !spot.grid || !spot.grid->tile(job.slot))
            decode(job, false, services_.stage.clock().now());
        return;
    }
    fetch(job);
}

void PhotoTiles::startUnattended(const PhotoServices& services, const TileVariant& variant,
                                 const Job& job)
{
    // Being static, this works from the copies made at load. Its callback is empty because the
    // download is only to be saved, with no tile to follow.
    if (!job.address || !services.keeper || services.cache.has(job.file))
        return;
    platform::Download download = services.http.download(
        *job.address, services.cache.path(job.file), *services.keeper,
        [](const platform::DownloadResult&) {}, isPhoto);
    if (variant.heldIn)
        services.downloads.map(*variant.heldIn).hold(job.tileId, std::move(download));
}

void PhotoTiles::fetch(const Job& job)
{
    if (!job.address)
        return;
    platform::Download download = services_.http.download(
        *job.address, services_.cache.path(job.file), lifetime_,
        [this, job](const platform::DownloadResult& result) {
            // A saved photo that is no longer wanted stays in its file without a tile. A failed
            // transfer leaves the slot as it is; only a download that went unsaved for another
            // reason can empty it.
            if (result.saved && isWanted(job, true))
                decode(job, true, services_.stage.clock().now());
            else if (!result.saved && !result.transferFailed && variant_.emptiesSlotWithoutPhoto)
                emptySlot(job);
        },
        isPhoto);
    // Held under the tile id in a shared map, the download can be cancelled from outside this
    // loader.
    if (variant_.heldIn)
        services_.downloads.map(*variant_.heldIn).hold(job.tileId, std::move(download));
}

void PhotoTiles::decode(const Job& job, bool downloaded, qint64 since)
{
    const QSizeF size = downloaded ? variant_.downloadedSize : variant_.cachedSize;
    // A tile 80 points wide at 2.5 pixels per point asks for 200 pixels; the floor of 1 keeps a
    // tiny tile from asking for an empty box.
    const double perPoint = services_.stage.pixelsPerPoint();
    const QSize pixels(std::max(1, qRound(size.width() * perPoint)),
                       std::max(1, qRound(size.height() * perPoint)));
    services_.decoder.decode(services_.cache.path(job.file), pixels, variant_.fit, job.placeAlive,
                             lifetime_.guard([this, job, downloaded, since](const QImage& photo) {
                                 if (!photo.isNull() && isWanted(job, downloaded))
                                     make(job, photo, downloaded, since);
                             }));
}

void PhotoTiles::make(const Job& job, const QImage& photo, bool downloaded, qint64 since)
{
    // The caller has just had a yes from isWanted, so the spot exists; it has also ruled out a
    // null photo, so the width divided by below is not zero.
    const Spot spot = *spotOf(job);
    // A slot keeps the tile it has, unless a download brings the photo anew.
    if (spot.grid && !downloaded && spot.grid->tile(job.slot))
        return;
    // With Fit::Width the height follows the photo: a tile 150 wide with a photo of 300 x 200
    // pixels becomes 100 high.
    QSizeF size = downloaded ? variant_.downloadedSize : variant_.cachedSize;
    if (variant_.fit == Fit::Width)
        size.setHeight(size.width() * photo.height() / photo.width());
    std::function<void()> onRelease;
    if (onTap_)
        onRelease = lifetime_.guard([onTap = onTap_, id = job.tileId] { onTap(id); });

    auto* tile = new PhotoTile(spot.container, {.id = job.tileId,
                                                .at = spot.centre,
                                                .size = size,
                                                .photo = photo,
                                                .mask = variant_.mask,
                                                .maskSize = variant_.maskSize,
                                                .onRelease = std::move(onRelease),
                                                .dragAxes = variant_.dragAxes});
    if (spot.grid)
        spot.grid->setTile(job.slot, *tile);
    // The fade is given the time from before the decode as its start, so time spent decoding
    // counts towards it.
    if (const auto& fade = downloaded ? variant_.downloadedFade : variant_.cachedFade) {
        tile->setAlpha(0);
        services_.stage.animate(
            *tile, {.alpha = 1.0, .time = fade->time, .delay = fade->delay, .startedAt = since});
    }
}

void PhotoTiles::emptySlot(const Job& job)
{
    // Only the place has to exist here; neither isOpen_ nor the generation is asked.
    if (const std::optional<Spot> spot = spotOf(job); spot && spot->grid)
        spot->grid->removeSquare(job.slot);
}

std::optional<PhotoTiles::Spot> PhotoTiles::spotOf(const Job& job) const
{
    // The references inside the job's place may dangle once this token has expired, so the test
    // must come before any use of them.
    if (job.placeAlive.expired())
        return std::nullopt;
    if (const auto* point = std::get_if<AtPoint>(&job.place))
        return Spot{&point->container, point->centre, nullptr};
    TileSlots& grid = std::get<InSlot>(job.place).grid;
    engine::Group* container = grid.container();
    const std::optional<QPointF> centre = grid.centre(job.slot);
    if (!container || !centre)
        return std::nullopt;
    return Spot{container, *centre, &grid};
}

bool PhotoTiles::isWanted(const Job& job, bool downloaded) const
{
    // The generation matters only after a download: with the test on, one asked for in generation
    // 3 makes no tile once the count is 4, while a cached photo from generation 3 still does.
    if (!spotOf(job) || (isOpen_ && !isOpen_()))
        return false;
    return !downloaded || !variant_.generationTest ||
           job.generation == services_.downloads.imagePopulateBefore();
}

} // namespace components
