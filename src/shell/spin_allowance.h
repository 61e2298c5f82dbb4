#pragma once

#include "platform/files.h"

#include <optional>

namespace shell {

/// The daily prize spin: spins available ("1" or "0") and the day of the year of the last spin
/// ("001" to "366", or "1" before the first). Texts, compared as texts, as the files hold them.
class SpinAllowance {
public:
    static constexpr const char* countFile = "spinCount.txt";
    static constexpr const char* lastSpinFile = "lastspintime.txt";

    explicit SpinAllowance(const platform::Folders& folders) : folders_(folders) {}

    /// Reads both files; a missing one is created holding "1". One that can be neither read nor
    /// created leaves its value unset.
    void restore();

    const std::optional<QString>& spinCount() const { return spinCount_; }
    const std::optional<QString>& lastSpinTime() const { return lastSpinTime_; }
    /// Sets the value for this run; true when its file took it as well.
    bool setSpinCount(const QString& count);
    /// Sets the value only when its file takes it; true then.
    bool saveSpinCount(const QString& count);
    bool setLastSpinTime(const QString& day);

private:
    std::optional<QString> restoreFile(const char* name);

    const platform::Folders& folders_;
    std::optional<QString> spinCount_;
    std::optional<QString> lastSpinTime_;
};

} // namespace shell
