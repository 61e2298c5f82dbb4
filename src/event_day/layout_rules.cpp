/*
 * Works out positions, the countdown's text and a scroll margin from numbers alone.
 */
#include "event_day/layout_rules.h"

#include "engine/stage.h"

#include <algorithm>

namespace event_day {

QPointF gridSlotCentre(int position)
{
    // Integer division pairs positions: 3 and 4 both give row 2, at y 240.
    const int row = (position + 1) / 2;
    return {position % 2 == 1 ? 240.0 : 80.0, 80.0 + 160 * (row - 1)};
}

std::optional<QPointF> chipCentre(int index)
{
    if (index < 1 || index > 6)
        return std::nullopt;
    constexpr double halfWidth = 40;
    const double across[] = {15 + halfWidth, 160, 320 - 15 - halfWidth};
    return QPointF(across[(index - 1) / 2], index % 2 == 1 ? 420 : 450);
}

QString raceDayCountdown(int dayOfYear)
{
    // Day 119 leaves 2 and shows a count; day 120 leaves 1 and doesn't.
    const int days = 121 - dayOfYear;
    if (days > 1)
        return QString::number(days) + " \tDays Left Until Race Day!";
    return QStringLiteral("Get Ready!");
}

double belowTheScreen(double top, double height)
{
    return std::max(0.0, top + height - engine::Stage::height);
}

} // namespace event_day
