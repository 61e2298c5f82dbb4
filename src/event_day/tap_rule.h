#pragma once

#include <functional>

namespace engine {
class Button;
class Node;
class ScrollView;
} // namespace engine

namespace event_day {

/// Further than this from where it came down, a finger on a control is scrolling.
inline constexpr double tapSlop = 10;

enum class Slop {
    Vertical, ///< Only going up or down makes a scroll; sideways is still a tap.
    Either,   ///< Going more than the slop either way makes one.
};

/// Makes `node` act on a tap: a touch that came down on it and lifts on it before going further
/// than the slop. Further than that, `scroll` takes the touch over and scrolls. The node swallows
/// every touch of its own.
void onTap(engine::Node& node, engine::ScrollView& scroll, Slop slop, std::function<void()> action);

/// A button in `scroll` hands a touch that goes more than the slop sideways to `scroll` too, not
/// only one that goes up or down.
void passSidewaysDrags(engine::Button& button, engine::ScrollView& scroll);

} // namespace event_day
