/*
 * Sorts one finger's touches into steps and passes the finger to a scroll view once it drags.
 * follow() keeps a flag between calls, set when a touch begins and cleared when it ends or is
 * handed over; onTap() keeps such a rule in a node's listener.
 */
#include "engine/tap_rule.h"

#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"

#include <memory>

namespace engine {

bool TapRule::isDrag(QPointF start, QPointF at, DragAxes axes)
{
    // Each axis is compared alone and strictly: (10, 10) is no drag, (0, 11) is one.
    const QPointF travel = at - start;
    return std::abs(travel.y()) > slop || (axes == DragAxes::Either && std::abs(travel.x()) > slop);
}

ScrollView* TapRule::dragTarget(const Node& control) const
{
    if (scroll_)
        return scroll_;
    for (QGraphicsItem* parent = control.parentItem(); parent; parent = parent->parentItem())
        if (auto* scroll = dynamic_cast<ScrollView*>(parent))
            return scroll;
    return nullptr;
}

TapRule::Step TapRule::follow(Node& control, const Touch& touch)
{
    if (touch.began()) {
        tracking_ = true;
        // With the focus, the control keeps hearing the finger after it slides off.
        if (Stage* stage = control.stage())
            stage->setFocus(&control, touch.finger);
        return Step::Began;
    }
    if (!tracking_)
        return Step::Ignored;
    if (touch.moved()) {
        ScrollView* scroll = dragTarget(control);
        const bool scrolls =
            scroll && (scroll->scrollsVertically() || scroll->scrollsHorizontally());
        if (!scrolls || !isDrag(touch.start, touch.at, axes_))
            return Step::Moved;
        // Cleared at the handover, so later touches are ignored until a new one begins.
        tracking_ = false;
        scroll->takeFocus(touch);
        return Step::HandedOver;
    }
    tracking_ = false;
    // Tested where the control is now; a cancelled touch never taps.
    return touch.ended() && control.contains(control.mapFromScene(touch.at)) ? Step::Tapped
                                                                             : Step::Ended;
}

void onTap(Node& node, std::function<void()> action, TapRule rule)
{
    // Shared, so that copies of the listener use one tracking state.
    auto state = std::make_shared<TapRule>(rule);
    node.onTouch([&node, state, action = std::move(action)](const Touch& touch) {
        const TapRule::Step step = state->follow(node, touch);
        if (step == TapRule::Step::Tapped && action)
            action();
        return step != TapRule::Step::Ignored;
    });
}

} // namespace engine
