/*
 * Keeps the spin count and the last spin's day in two small text files, with a copy of each in
 * memory. restore fills the copies, and the setters write the file first and the copy second, so a
 * failed write leaves both readers on the old value.
 */
#include "shell/spin_allowance.h"

#include <QDebug>

namespace shell {

std::optional<QString> SpinAllowance::restoreFile(const char* name)
{
    const QString path = folders_.documents(name);
    if (auto text = platform::readText(path))
        return text;
    // Also reached when a file exists but cannot be read: if it can be written, its content is
    // replaced by "1".
    if (platform::writeText(path, QStringLiteral("1")))
        return QStringLiteral("1");
    return std::nullopt;
}

void SpinAllowance::restore()
{
    spinCount_ = restoreFile(countFile);
    lastSpinTime_ = restoreFile(lastSpinFile);
}

int SpinAllowance::spinsLeft() const
{
    // Nine digits at most keep toInt within range: 999999999 fits an int, while ten digits might
    // not.
    if (!spinCount_ || spinCount_->isEmpty() || spinCount_->size() > 9)
        return 0;
    for (const QChar c : *spinCount_)
        if (c < '0' || c > '9')
            return 0;
    return spinCount_->toInt();
}

bool SpinAllowance::replace(std::optional<QString>& value, const char* name, const QString& text)
{
    if (!platform::writeText(folders_.documents(name), text)) {
        qWarning().noquote() << "Could not write" << name;
        return false;
    }
    value = text;
    return true;
}

bool SpinAllowance::setSpinCount(const QString& count)
{
    return replace(spinCount_, countFile, count);
}

// Works as setSpinCount does but logs nothing on failure, so the caller has to act on the result.
bool SpinAllowance::saveSpinCount(const QString& count)
{
    if (!platform::writeText(folders_.documents(countFile), count))
        return false;
    spinCount_ = count;
    return true;
}

bool SpinAllowance::setLastSpinTime(const QString& day)
{
    return replace(lastSpinTime_, lastSpinFile, day);
}

QString SpinAllowance::dayOfYear(const QDate& date)
{
    return QStringLiteral("%1").arg(date.dayOfYear(), 3, 10, QChar('0'));
}

// Compared as text, the starting "1" differs from "001", so a spin on 1 January still blocks a
// second that day. With "032" stored, 1 February is refused and 2 February, "033", allowed. The
// count plays no part here.
bool SpinAllowance::allowsSpinOn(const std::optional<QString>& lastSpinTime, const QDate& today)
{
    return !lastSpinTime || *lastSpinTime == "1" || *lastSpinTime != dayOfYear(today);
}

} // namespace shell
