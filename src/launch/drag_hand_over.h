#pragma once

namespace engine {
class Button;
class ScrollView;
} // namespace engine

namespace launch {

/// Further than this from where it came down, either way, a finger on a control is dragging.
inline constexpr double dragSlop = 10;

/// A finger that goes further than the slop from where it came down on `button` is handed to
/// `scroll`, and the button does not fire.
void handDragsTo(engine::Button& button, engine::ScrollView& scroll);

} // namespace launch
