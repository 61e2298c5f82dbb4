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
    Empty, ///< Neither: the row's or button's own ground.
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
        return !text && !image;
    }
    return false;
}

} // namespace testing_support
