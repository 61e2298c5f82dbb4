/*
 * Keeps centres, squares and tiles in separate maps under the slot number. Nodes are stored with
 * their lifetime tokens, which are checked before a stored pointer is used, since the scene can
 * remove a node on its own.
 */
#include "components/tile_slots.h"

#include "components/photo_tile.h"
#include "engine/group.h"

namespace components {

TileSlots::TileSlots(engine::Group& container)
    : container_(container), containerAlive_(container.lifetime().token())
{}

void TileSlots::add(int number, engine::Node& square)
{
    // Stored in the container's coordinates at once, so the centre is still known after
    // removeSquare.
    centres_[number] = container_.mapFromItem(&square, square.boundingRect().center());
    squares_[number] = {&square, square.lifetime().token()};
}

void TileSlots::removeSquare(int number)
{
    const auto found = squares_.find(number);
    if (found == squares_.end())
        return;
    if (!found->second.alive.expired())
        found->second.node->remove();
    squares_.erase(found);
}

engine::Group* TileSlots::container() const
{
    return containerAlive_.expired() ? nullptr : &container_;
}

std::optional<QPointF> TileSlots::centre(int number) const
{
    const auto found = centres_.find(number);
    return found == centres_.end() ? std::nullopt : std::optional(found->second);
}

PhotoTile* TileSlots::tile(int number) const
{
    const auto found = placeHolderTableAll.find(number);
    if (found == placeHolderTableAll.end() || found->second.alive.expired())
        return nullptr;
    return found->second.node;
}

void TileSlots::setTile(int number, PhotoTile& tile)
{
    // Setting the tile that the slot already holds must not remove it, hence the comparison.
    if (PhotoTile* earlier = this->tile(number); earlier && earlier != &tile)
        earlier->remove();
    placeHolderTableAll[number] = {&tile, tile.lifetime().token()};
}

void TileSlots::remove(int number)
{
    if (PhotoTile* held = tile(number))
        held->remove();
    placeHolderTableAll.erase(number);
    // Without a centre, centre() returns nothing for this number, which marks the slot as gone.
    centres_.erase(number);
}

} // namespace components
