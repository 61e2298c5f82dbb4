/*
 * Checks the rule of one spin a day and the storing of the two values behind it. The rule is a
 * static function on day-of-year texts and is tested without files. The fixture then sets a
 * SpinAllowance on a temporary folder, where the tests write files and call restore() to have them
 * read, or make a write fail.
 */
#include "platform/files.h"
#include "shell/spin_allowance.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using shell::SpinAllowance;

TEST(SpinAllowance, OneSpinADayComparedWithoutTheYear)
{
    // Day 31 + 14 = 45 of the year, written "045".
    const QDate feb14(2026, 2, 14);
    struct Row {
        std::optional<QString> lastSpinTime;
        QDate today;
        bool allowed;
    };
    // Days are compared as texts, so "1", which stands for never, differs from "001", January 1.
    const Row rows[] = {
        {"1", feb14, true},                 // never spun
        {"044", feb14, true},               // yesterday
        {"045", feb14, false},              // today
        {"045", QDate(2027, 2, 14), false}, // the same day a year on
        {"001", QDate(2026, 1, 1), false},  // the first day is not "1"
        {"365", QDate(2027, 1, 1), true},   // over the new year
        {std::nullopt, feb14, true},        // a file that could not be read
    };
    for (const Row& row : rows)
        EXPECT_EQ(SpinAllowance::allowsSpinOn(row.lastSpinTime, row.today), row.allowed)
            << row.lastSpinTime.value_or("unset").toStdString() << " on "
            << row.today.toString(Qt::ISODate).toStdString();
    // The last day of a leap year; shorter numbers are padded to three digits, as in the next
    // line.
    EXPECT_EQ(SpinAllowance::dayOfYear(QDate(2024, 12, 31)), "366");
    EXPECT_EQ(SpinAllowance::dayOfYear(QDate(2026, 1, 9)), "009");
}

// The members are built in this order, each from the one before, so their order must stay.
class SpinFiles : public ::testing::Test {
protected:
    QTemporaryDir root;
    platform::Folders folders{root.path()};
    SpinAllowance spins{folders};

    // Writes past the SpinAllowance, which sees the new text only after restore().
    void put(const char* name, const QString& text)
    {
        ASSERT_TRUE(platform::writeText(folders.documents(name), text));
    }
};

TEST_F(SpinFiles, ACountThatIsNoWholeNumberCountsAsNone)
{
    // The text is not trimmed, so even " 1" and "1\n" count as no spins.
    const std::pair<const char*, int> rows[] = {{"1", 1},   {"0", 0},   {"3", 3},
                                                {"1.5", 0}, {"", 0},    {" 1", 0},
                                                {"-1", 0},  {"one", 0}, {"1\n", 0}};
    for (const auto& [text, left] : rows) {
        put(SpinAllowance::countFile, text);
        spins.restore();
        EXPECT_EQ(spins.spinsLeft(), left) << '"' << text << '"';
    }
}

TEST_F(SpinFiles, AValueChangesOnlyWhenItsFileTakesIt)
{
    spins.restore();
    // Nothing has been written yet, so this is the value that an empty folder gives.
    ASSERT_EQ(spins.spinCount(), "1");
    EXPECT_TRUE(spins.setSpinCount("0"));
    EXPECT_EQ(platform::readText(folders.documents(SpinAllowance::countFile)), "0");

    // A folder where the file should be: no one, root included, can write it.
    ASSERT_TRUE(platform::removeFile(folders.documents(SpinAllowance::lastSpinFile)));
    ASSERT_TRUE(QDir().mkpath(folders.documents(SpinAllowance::lastSpinFile)));
    EXPECT_FALSE(spins.setLastSpinTime("045"));
    // The refused value must not remain in memory, or memory and file would disagree until the
    // next restore().
    EXPECT_EQ(spins.lastSpinTime(), "1");
}

} // namespace
