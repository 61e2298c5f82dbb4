#include "components/own_photo_grid.h"

#include "components/photo_tile.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"

#include <cmath>

namespace components {
namespace {

constexpr double columns[] = {57.5, 160, 262.5};
constexpr double firstGridRow = 240;
constexpr double gridPitch = 100;
constexpr double tileHalf = 42.5;
constexpr double gridGap = 12.5;
/// Of the profile's result rows, as they lie in the same content.
constexpr double firstDisc = 65;
constexpr double discPitch = 82.5;
constexpr double rowHalfHeight = 30;

/// The own photos' downloads go into the grid's own map, by photo id.
const TileVariant ownPhotosHeld = [] {
    TileVariant variant = variants::ownPhotos;
    variant.heldIn = PhotoDownloads::Map::downloadGroupThing;
    return variant;
}();

double gridTop(int resultRows)
{
    // The grid keeps clear of the rows, however many there are.
    const double lastRowBottom =
        firstDisc + discPitch * (std::max(resultRows, 1) - 1) + rowHalfHeight;
    return std::max(firstGridRow, lastRowBottom + gridGap + tileHalf);
}

} // namespace

QPointF OwnPhotoGrid::slotCentre(int number, int resultRows)
{
    const int row = (number - 1) / 3;
    return {columns[(number - 1) % 3], gridTop(resultRows) + gridPitch * row};
}

OwnPhotoGrid::OwnPhotoGrid(engine::ScrollView& scroll, const PhotoServices& photos, int resultRows,
                           PhotoTiles::OnTap onTap)
    : scroll_(scroll),
      resultRows_(resultRows),
      services_{photos.stage, photos.http, photos.cache, photos.decoder, downloads_, photos.keeper},
      placeHolderTableAll_(std::make_unique<TileSlots>(scroll.content())),
      tiles_(services_, ownPhotosHeld, std::move(onTap))
{}

OwnPhotoGrid::~OwnPhotoGrid()
{
    downloads_.cancelAll(PhotoDownloads::Map::downloadGroupThing);
}

void OwnPhotoGrid::show(std::vector<shell::RaceImage> photos)
{
    photos_ = std::move(photos);
    if (photos_.empty())
        return;
    const double bottom = slotCentre(slotCount(), resultRows_).y() + tileHalf + gridGap;
    // The view reaches the last slot, or its rows where they run further.
    scroll_.setScrollSize({scroll_.extent().width(), bottom});
    showSlots();
}

void OwnPhotoGrid::showSlots()
{
    if (photos_.empty())
        return;
    const double height = scroll_.boundingRect().height();
    const double top = scroll_.contentOffset().y() - height * margin;
    const double bottom = scroll_.contentOffset().y() + height * (1 + margin);
    // The grid rows whose tiles reach into that band.
    const double first = gridTop(resultRows_) - tileHalf;
    const int rows = (slotCount() + 2) / 3;
    const int firstRow = std::max(0, int(std::ceil((top - first - 2 * tileHalf) / gridPitch)));
    const int lastRow = std::min(rows - 1, int(std::floor((bottom - first) / gridPitch)));
    const int firstSlot = 3 * firstRow + 1;
    const int lastSlot = std::min(slotCount(), 3 * lastRow + 3);
    for (auto made = squares_.begin(); made != squares_.end();) {
        const int number = (made++)->first;
        if (number < firstSlot || number > lastSlot)
            dropSlot(number);
    }
    for (int number = firstSlot; number <= lastSlot; ++number)
        if (!squares_.contains(number))
            makeSlot(number);
}

void OwnPhotoGrid::makeSlot(int number)
{
    auto& square = scroll_.content().rect({.at = slotCentre(number, resultRows_),
                                           .size = {84, 84},
                                           .fill = QColor::fromRgbF(0.5f, 0.5f, 0.5f)});
    squares_.emplace(number, &square);
    placeHolderTableAll_->add(number, square);
    tiles_.loadGalleryTile(photos_[std::size_t(number - 1)], InSlot{*placeHolderTableAll_, number});
}

void OwnPhotoGrid::dropSlot(int number)
{
    // A download under way stops and leaves no file; a decode under way finds no slot.
    const shell::RaceImage& photo = photos_[std::size_t(number - 1)];
    downloads_.map(PhotoDownloads::Map::downloadGroupThing)
        .cancel(QString::number(photo.id.value_or(0)));
    placeHolderTableAll_->remove(number);
    squares_.at(number)->remove();
    squares_.erase(number);
}

} // namespace components
