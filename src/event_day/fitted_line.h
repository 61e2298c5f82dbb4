#pragma once

namespace engine {
class Text;
}

namespace event_day {

/// A phone's system font sets a line of the hub's within the screen; where this machine's font
/// is wider, the line is narrowed about its centre to fit, its height kept.
void fitToScreen(engine::Text& line);

} // namespace event_day
