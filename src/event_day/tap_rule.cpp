/*
 * Tells taps from scrolls for controls inside a scroll view. onTap() follows a touch from press to
 * lift with one flag that its handler keeps between calls, while passSidewaysDrags() leaves that
 * work to the engine with the same slop.
 */
#include "event_day/tap_rule.h"

#include "engine/button.h"
#include "engine/drag_hand_over.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"

#include <memory>

namespace event_day {

void onTap(engine::Node& node, engine::ScrollView& scroll, Slop slop, std::function<void()> action)
{
    // Shared because the handler is not mutable, and so that copies of it would see the same flag.
    auto tracking = std::make_shared<bool>(false);
    node.onTouch(
        [&node, &scroll, slop, action = std::move(action), tracking](const engine::Touch& touch) {
            if (touch.began()) {
                *tracking = true;
                if (engine::Stage* stage = node.stage())
                    stage->setFocus(&node, touch.finger);
            } else if (!*tracking) {
                // Once the scroll view has taken over, the rest of the touch is swallowed without
                // effect.
                return true;
            } else if (touch.moved()) {
                const QPointF travel = touch.at - touch.start;
                // A travel of 12 sideways and 4 down is still a tap for Vertical but a scroll for
                // Either; exactly 10 is a tap for both.
                if (std::abs(travel.y()) > tapSlop ||
                    (slop == Slop::Either && std::abs(travel.x()) > tapSlop)) {
                    *tracking = false;
                    scroll.takeFocus(touch);
                }
            } else {
                *tracking = false;
                // A touch that stops without ending, such as a cancelled one, clears the flag but
                // runs no action.
                if (touch.ended() && node.contains(node.mapFromScene(touch.at)) && action)
                    action();
            }
            return true;
        });
}

void passSidewaysDrags(engine::Button& button, engine::ScrollView& scroll)
{
    engine::handDragsTo(button, scroll, engine::DragAxes::Sideways, tapSlop);
}

} // namespace event_day
