#pragma once

#include "engine/image.h"
#include "engine/stage.h"
#include "engine/text.h"

#include <QGraphicsItem>

namespace testing_support {

/// What part of a row, tile or button a finger lands on, as a person sees it.
enum class Spot {
    Label, ///< A text: a name, a city, a time, a button's label.
    Icon,  ///< An image: a disc, an arrow, a photo.
    Empty, ///< No label: the row's or button's own ground, or a backdrop that shows through it.
};

/// The uppermost thing a person sees at `at`: the node that a finger put there lies on.
inline QGraphicsItem* seenAt(engine::Stage& stage, QPointF at)
{
    for (QGraphicsItem* item : stage.items(at, Qt::IntersectsItemShape, Qt::DescendingOrder))
        if (item->isVisible() && item->effectiveOpacity() > 0.05)
            return item;
    return nullptr;
}

/// Whether a finger at `at` lies on a spot of that kind, so that a table of taps taps where it
/// says it does.
inline bool liesOn(engine::Stage& stage, QPointF at, Spot spot)
{
    QGraphicsItem* seen = seenAt(stage, at);
    const bool text = dynamic_cast<engine::Text*>(seen) != nullptr;
    const bool image = dynamic_cast<engine::Image*>(seen) != nullptr;
    switch (spot) {
    case Spot::Label:
        return text;
    case Spot::Icon:
        return image;
    case Spot::Empty:
        return !text;
    }
    return false;
}

/// A finger on a photo tile in a list that scrolls only up and down: where it comes down and
/// where it lifts, from the tile's centre, and whether the tile opens. More than 10 points either
/// way is a drag, which the list takes.
struct TileTouch {
    const char* what;
    QPointF down;
    QPointF up;
    bool opens;
};

inline const TileTouch tileTouches[] = {
    {"a tap on the photo's middle", {0, 0}, {0, 0}, true},
    {"a tap near the photo's upper corner", {30, -30}, {30, -30}, true},
    {"ten points sideways", {0, 0}, {10, 0}, true},
    {"eleven points sideways", {0, 0}, {11, 0}, false},
    {"eighteen points sideways", {0, 0}, {-18, 0}, false},
    {"ten points down", {0, 0}, {0, 10}, true},
    {"eleven points up", {0, 0}, {0, -11}, false},
};

/// The finger of `touch` on a tile whose centre is at `centre`: a tap, or a drag in four moves.
template <class Harness>
void touchTile(Harness& harness, QPointF centre, const TileTouch& touch)
{
    if (touch.down == touch.up)
        harness.tap(centre + touch.down);
    else
        harness.drag(centre + touch.down, centre + touch.up, 4);
}

} // namespace testing_support
