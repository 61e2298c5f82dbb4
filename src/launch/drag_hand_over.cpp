#include "launch/drag_hand_over.h"

#include "engine/button.h"
#include "engine/scroll_view.h"

#include <memory>

namespace launch {

void handDragsTo(engine::Button& button, engine::ScrollView& scroll)
{
    auto tracking = std::make_shared<bool>(false);
    button.onEvent([&button, &scroll, tracking](const engine::Touch& touch) {
        if (!touch.moved()) {
            *tracking = touch.began();
            return;
        }
        const QPointF travel = touch.at - touch.start;
        if (!*tracking || (std::abs(travel.x()) <= dragSlop && std::abs(travel.y()) <= dragSlop))
            return;
        *tracking = false;
        // The button lets go as it does for a scroll of its own view; the strip takes over.
        engine::Touch cancelled = touch;
        cancelled.phase = engine::Touch::Phase::Cancelled;
        button.deliver(cancelled);
        scroll.takeFocus(touch);
    });
}

} // namespace launch
