#pragma once

#include <QPointF>
#include <QString>

#include <optional>

/// Where things go and what they say, worked out from a number alone.
namespace event_day {

/// The centre of position `n` (from 1) of a two-column photo grid: odd positions on the right,
/// even ones on the left, rows 160 points apart from 80.
QPointF gridSlotCentre(int position);

/// The centre of bib chip `n` (from 1) of the tag page: the left column first, top then bottom,
/// then the middle, then the right. None past the sixth.
std::optional<QPointF> chipCentre(int index);

/// The leaderboard's count to race day, day 121 of the year, from today's day of the year (1 on
/// the first of January): "120 \tDays Left Until Race Day!", or "Get Ready!" from the day
/// before the race on.
QString raceDayCountdown(int dayOfYear);

/// How far a view with its top edge at `top` and `height` high reaches past the screen's foot.
/// A list in such a view adds this much below its end, so that its last item scrolls up into
/// sight instead of stopping under the screen's edge.
double belowTheScreen(double top, double height);

} // namespace event_day
