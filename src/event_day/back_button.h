#pragma once

#include <QPointF>
#include <QString>

#include <functional>

namespace engine {
class Button;
class Group;
} // namespace engine

namespace event_day {

/// The round arrow by which an event-day page goes back, in the title bar's left corner. Most
/// pages fade it in as they open, so it starts hidden unless `alpha` says otherwise.
engine::Button& addBackButton(engine::Group& parent, const QString& id,
                              std::function<void()> onRelease, QPointF at = {40, 40},
                              double alpha = 0);

} // namespace event_day
