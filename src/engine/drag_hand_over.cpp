#include "engine/drag_hand_over.h"

#include "engine/button.h"
#include "engine/scroll_view.h"

namespace engine {

void handDragsTo(Button& button, ScrollView& scroll, DragAxes axes, double slop)
{
    button.onEvent([&button, &scroll, axes, slop](const Touch& touch) {
        if (!touch.moved() || !button.isPressed())
            return;
        const QPointF travel = touch.at - touch.start;
        if (std::abs(travel.x()) <= slop &&
            (axes == DragAxes::Sideways || std::abs(travel.y()) <= slop))
            return;
        // The button lets go as it does for a scroll of its own view; the view takes over.
        Touch cancelled = touch;
        cancelled.phase = Touch::Phase::Cancelled;
        button.deliver(cancelled);
        scroll.takeFocus(touch);
    });
}

} // namespace engine
