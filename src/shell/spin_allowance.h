#pragma once

#include "platform/files.h"

#include <QDate>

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
    /// The spins available as a number: a count that is no whole number counts as none.
    int spinsLeft() const;
    /// Replaces the file and, once it holds the value, the value for this run; false (and a log
    /// line) when the file cannot be written, and the value stays as it was.
    bool setSpinCount(const QString& count);
    /// Sets the value only when its file takes it; true then.
    bool saveSpinCount(const QString& count);
    bool setLastSpinTime(const QString& day);

    /// The day of the year in three digits, "001" to "366": the form of the last spin's file.
    static QString dayOfYear(const QDate& date);
    /// One spin a day: allowed before the first spin and on any other day of the year. The year
    /// is not compared, for the file does not hold it.
    static bool allowsSpinOn(const std::optional<QString>& lastSpinTime, const QDate& today);

private:
    std::optional<QString> restoreFile(const char* name);
    bool replace(std::optional<QString>& value, const char* name, const QString& text);

    const platform::Folders& folders_;
    std::optional<QString> spinCount_;
    std::optional<QString> lastSpinTime_;
};

} // namespace shell
