#pragma once

#include <QString>

#include <utility>

namespace shell::helper {

// An instant of the older race records, in milliseconds since the epoch, shown seven hours
// later in the device's time zone.

/// "07:30AM": the hour of the 12-hour clock, the minutes and the half of the day.
QString ConvertTime(qint64 milliseconds);
/// The abbreviated month and the two-digit day: {"Feb", "14"}.
std::pair<QString, QString> ConvertDate(qint64 milliseconds);
/// "02-14-26": month, day and year, two digits each.
QString ConvertDateYear(qint64 milliseconds);

} // namespace shell::helper
