#pragma once

#include "shell/records.h"

#include <QDateTime>
#include <QString>

namespace race_hub {

/// How a race page lays out its body, by how far the start lies from now.
enum class RacePageMode { RaceOver, RaceDay, PreRace };

/// The days from `nowSeconds` to the start, as a fraction.
double daysLeft(qint64 timeStartMs, qint64 nowSeconds);
/// Over more than 0.2 day ago; race day from 0.2 day after to 1.3 days before, both included.
RacePageMode modeFor(double daysLeft);

/// The street address with its first `blanks` "%20" turned back into blanks.
QString decodedAddress(QString address, int blanks);

/// The start in the device's time zone: "Saturday", "March 05, 2016", "07:30:AM".
struct StartTexts {
    QString timeLine1;
    QString timeLine2;
    QString timeLine3;
};
StartTexts startTexts(qint64 timeStartMs);

/// The third detail section: e-mail, phone and web site, one a line.
QString contactText(const shell::EventDetails& details);

} // namespace race_hub
