#include "event_day/fitted_line.h"

#include "engine/text.h"

namespace event_day {

void fitToScreen(engine::Text& line)
{
    // Five points clear of either edge.
    constexpr double widest = 310;
    if (line.width() > widest)
        line.setScale(widest / line.width(), 1);
}

} // namespace event_day
