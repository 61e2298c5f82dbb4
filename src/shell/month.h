#pragma once

#include <QString>

namespace shell {

/// "Jan" to "Dec" for an event's local start text, whose first two characters are the month
/// "01" to "12"; empty for anything else.
inline QString getMonthFunction(const QString& dateText)
{
    static const char* const names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (dateText.size() < 2 || !dateText[0].isDigit() || !dateText[1].isDigit())
        return {};
    const int month = dateText.left(2).toInt();
    return dateText[0] <= '1' && month >= 1 && month <= 12 ? QString(names[month - 1]) : QString();
}

} // namespace shell
