#pragma once

namespace engine {

class Button;
class ScrollView;

/// Which ways a finger on a button may go before it is dragging instead of tapping.
enum class DragAxes {
    Sideways, ///< Going up or down is left to the button's own scroll view.
    Either,
};

/// A finger on `button` that goes further than `slop` from where it came down, along `axes`,
/// lets the button go and is handed to `scroll`, from where it is now: the button does not fire.
void handDragsTo(Button& button, ScrollView& scroll, DragAxes axes, double slop);

} // namespace engine
