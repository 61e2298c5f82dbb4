#include "shell/spin_allowance.h"

namespace shell {

std::optional<QString> SpinAllowance::restoreFile(const char* name)
{
    const QString path = folders_.documents(name);
    if (auto text = platform::readText(path))
        return text;
    if (platform::writeText(path, QStringLiteral("1")))
        return QStringLiteral("1");
    return std::nullopt;
}

void SpinAllowance::restore()
{
    spinCount_ = restoreFile(countFile);
    lastSpinTime_ = restoreFile(lastSpinFile);
}

bool SpinAllowance::setSpinCount(const QString& count)
{
    spinCount_ = count;
    return platform::writeText(folders_.documents(countFile), count);
}

bool SpinAllowance::saveSpinCount(const QString& count)
{
    if (!platform::writeText(folders_.documents(countFile), count))
        return false;
    spinCount_ = count;
    return true;
}

bool SpinAllowance::setLastSpinTime(const QString& day)
{
    lastSpinTime_ = day;
    return platform::writeText(folders_.documents(lastSpinFile), day);
}

} // namespace shell
