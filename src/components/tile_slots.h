#pragma once

#include "engine/lifetime.h"

#include <QPointF>

#include <map>
#include <memory>
#include <optional>

namespace engine {
class Group;
class Node;
} // namespace engine

namespace components {

class PhotoTile;

/// The numbered slots of a photo grid, from 1: the squares that the screen lays out, and the one
/// tile that each slot may hold. A screen makes a new one for each grid it builds.
class TileSlots {
public:
    /// `container`: where the tiles go, above the squares.
    explicit TileSlots(engine::Group& container);

    /// Slot `number` is `square`, a node of the container; its tile takes the square's centre.
    void add(int number, engine::Node& square);
    /// Takes the slot's square away, if it is still there; the slot keeps its place.
    void removeSquare(int number);

    /// Null while the container is gone.
    engine::Group* container() const;
    std::optional<QPointF> centre(int number) const;
    /// The slot's tile, null when it has none (or it was removed).
    PhotoTile* tile(int number) const;
    /// Makes `tile` the slot's one tile; an earlier one is removed.
    void setTile(int number, PhotoTile& tile);
    /// Forgets slot `number` and removes its tile: a tile on its way to it is not made.
    void remove(int number);

    /// Ends with this object.
    const engine::Lifetime& lifetime() const { return lifetime_; }

private:
    template <class Item>
    struct Held {
        Item* node;
        std::weak_ptr<void> alive;
    };

    engine::Group& container_;
    std::weak_ptr<void> containerAlive_;
    std::map<int, QPointF> centres_;
    std::map<int, Held<engine::Node>> squares_;
    std::map<int, Held<PhotoTile>> placeHolderTableAll;
    engine::Lifetime lifetime_;
};

} // namespace components
