/*
 * Makes the 40 by 40 back button in the caller's group and returns it, so that the page can go on
 * to fade it in or move it.
 */
#include "event_day/back_button.h"

#include "engine/button.h"

namespace event_day {

engine::Button& addBackButton(engine::Group& parent, const QString& id,
                              std::function<void()> onRelease, QPointF at, double alpha)
{
    return parent.button({.id = id,
                          .at = at,
                          .size = {40, 40},
                          .alpha = alpha,
                          .image = "mapbackbutton.png",
                          .onRelease = std::move(onRelease)});
}

} // namespace event_day
