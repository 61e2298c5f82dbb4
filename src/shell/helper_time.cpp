/*
 * Formats race instants as short texts, each through shown(), which adds the shift before
 * converting to local time.
 */
#include "shell/helper_time.h"

#include <QDateTime>
#include <QLocale>

namespace shell::helper {
namespace {

constexpr qint64 shift = 25'200'000;

QString shown(qint64 milliseconds, const QString& format)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(milliseconds + shift).toLocalTime();
    // The C locale keeps month names and AM/PM in English whatever the device's language.
    return QLocale::c().toString(at, format);
}

} // namespace

QString ConvertTime(qint64 milliseconds)
{
    return shown(milliseconds, "hh:mmAP");
}

std::pair<QString, QString> ConvertDate(qint64 milliseconds)
{
    return {shown(milliseconds, "MMM"), shown(milliseconds, "dd")};
}

QString ConvertDateYear(qint64 milliseconds)
{
    return shown(milliseconds, "MM-dd-yy");
}

} // namespace shell::helper
