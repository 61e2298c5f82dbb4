/*
 * Turns an event's raw start time, address and contact fields into the layout and texts of a race
 * page, keeping no state between calls.
 */
#include "race_hub/race_page_modes.h"

#include <QLocale>

namespace race_hub {

double daysLeft(qint64 timeStartMs, qint64 nowSeconds)
{
    // Dividing as doubles keeps part days: a start of 86400000 ms seen at second 43200 gives 0.5,
    // which modeFor() takes as race day.
    return (double(timeStartMs) / 1000 - double(nowSeconds)) / 86400;
}

RacePageMode modeFor(double daysLeft)
{
    if (daysLeft < -0.2)
        return RacePageMode::RaceOver;
    if (daysLeft <= 1.3)
        return RacePageMode::RaceDay;
    return RacePageMode::PreRace;
}

QString decodedAddress(QString address, int blanks)
{
    // Stops at the first miss or when the count runs out: "1%20Main%20St%20N" with 2 blanks
    // becomes "1 Main St%20N".
    for (int from = 0; blanks > 0; --blanks) {
        const int at = address.indexOf(QStringLiteral("%20"), from);
        if (at < 0)
            break;
        address.replace(at, 3, QChar(' '));
        from = at + 1;
    }
    return address;
}

StartTexts startTexts(qint64 timeStartMs)
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(timeStartMs).toLocalTime();
    // English names whatever the device's language, as the phone shows them.
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return {english.toString(start, QStringLiteral("dddd")),
            english.toString(start, QStringLiteral("MMMM dd, yyyy")),
            english.toString(start, QStringLiteral("hh:mm:AP"))};
}

QString contactText(const shell::EventDetails& details)
{
    return QStringLiteral("Email: ") + details.email.value_or(QString()) +
           "\nPhone: " + details.phone + "\nOfficial Website: " + details.website;
}

} // namespace race_hub
