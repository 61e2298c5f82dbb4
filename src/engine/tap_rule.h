#pragma once

#include "engine/touch.h"

#include <functional>

namespace engine {

class Node;
class ScrollView;

/// Which ways a finger on a control in a scroll view may go before it is dragging.
enum class DragAxes {
    Either,   ///< More than the slop up, down or sideways.
    Vertical, ///< Only up or down: however far it goes sideways, it is still a tap.
};

/// Tap or drag: the one decision for a finger that came down on a control. The control takes the
/// finger; a finger that goes further than the slop from where it came down is dragging, and is
/// handed to the scroll view, from where it is now; one that lifts on the control is a tap.
class TapRule {
public:
    /// Further than this from where it came down, a finger on a control is dragging.
    static constexpr double slop = 10;

    enum class Step {
        Ignored, ///< Not a touch of this control's: it began elsewhere, or was handed over.
        Began,
        Moved,
        HandedOver, ///< The finger is dragging; the scroll view has it now.
        Tapped,     ///< Lifted on the control.
        Ended,      ///< Lifted elsewhere, or cancelled.
    };

    /// Drags go to `scroll`, or, without one, to the nearest scroll view that holds the control;
    /// with neither, or while that view cannot scroll, a finger may go where it likes and still
    /// tap by lifting on the control.
    explicit TapRule(DragAxes axes = DragAxes::Either, ScrollView* scroll = nullptr)
        : axes_(axes), scroll_(scroll)
    {}

    Step follow(Node& control, const Touch& touch);
    bool isTracking() const { return tracking_; }

    /// Whether a finger that went from `start` to `at` is dragging.
    static bool isDrag(QPointF start, QPointF at, DragAxes axes);

private:
    ScrollView* dragTarget(const Node& control) const;

    DragAxes axes_;
    ScrollView* scroll_;
    bool tracking_ = false;
};

/// Makes `node` act on a tap by the tap rule. It takes every touch that comes down on it, and lets
/// pass those that began elsewhere.
void onTap(Node& node, std::function<void()> action, TapRule rule = TapRule());

} // namespace engine
