#pragma once

#include <QString>

#include <vector>

namespace event_day {

/// One point of a day's programme, shown as it is written.
struct ProgrammeItem {
    QString name;
    QString time;
};

struct ProgrammeDay {
    QString name;     ///< "Friday"
    QString image;    ///< The day's image in the schedule list.
    double endMarker; ///< How far the day's list scrolls; 0 when its rows fit without.
    std::vector<ProgrammeItem> items;
};

/// The three days of the triathlon weekend, Friday first.
const std::vector<ProgrammeDay>& weekendProgramme();

} // namespace event_day
