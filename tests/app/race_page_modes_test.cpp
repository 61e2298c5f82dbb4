/*
 * Checks the plain functions behind the race page by calling them directly, with no app running:
 * the page mode by days to the start, blanks in addresses, start times in the local zone and the
 * contact lines. The zone test changes the process-wide TZ variable, so it must not run beside
 * other code that reads local time.
 */
#include "race_hub/race_page_modes.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

using race_hub::RacePageMode;

TEST(RacePageModes, TheModeFollowsTheDaysToTheStart)
{
    // Both edges belong to race day: -0.2 and 1.3 still give RaceDay, while one ten-thousandth
    // further out changes the mode.
    const std::pair<double, RacePageMode> rows[] = {
        {-30, RacePageMode::RaceOver}, {-0.2001, RacePageMode::RaceOver},
        {-0.2, RacePageMode::RaceDay}, {0, RacePageMode::RaceDay},
        {1.3, RacePageMode::RaceDay},  {1.3001, RacePageMode::PreRace},
        {400, RacePageMode::PreRace},
    };
    for (const auto& [days, mode] : rows)
        EXPECT_EQ(race_hub::modeFor(days), mode) << days;
    // From milliseconds and whole seconds: a start 4 h 48 min ago is exactly -0.2 day.
    EXPECT_DOUBLE_EQ(race_hub::daysLeft(1'000'000'000'000, 1'000'000'000 + 17'280), -0.2);
}

TEST(RacePageModes, OnlyTheFirstBlanksOfAnAddressAreDecoded)
{
    const QString twelve = QString("a%20").repeated(12) + "z";
    const QString raceDay = race_hub::decodedAddress(twelve, 10);
    // Twelve blanks less the ten decoded leave two; a limit of 5 leaves seven.
    EXPECT_EQ(raceDay.count("%20"), 2);
    EXPECT_TRUE(raceDay.startsWith("a a a a a a a a a a a%20a%20z"));
    EXPECT_EQ(race_hub::decodedAddress(twelve, 5).count("%20"), 7);
    EXPECT_EQ(race_hub::decodedAddress("1%20Main%20St", 10), "1 Main St");
    EXPECT_EQ(race_hub::decodedAddress("no blanks", 10), "no blanks");
}

TEST(RacePageModes, StartTextsFollowTheDevicesZone)
{
    const QByteArray zone = qgetenv("TZ");
    qputenv("TZ", "America/Los_Angeles");
    tzset();
    const qint64 start =
        QDateTime(QDate(2016, 3, 5), QTime(15, 30), QTimeZone::utc()).toMSecsSinceEpoch();
    // 15:30 UTC is 07:30 in Los Angeles in early March, eight hours behind, and 16:30 in Berlin,
    // one ahead.
    const auto west = race_hub::startTexts(start);
    EXPECT_EQ(west.timeLine1, "Saturday");
    EXPECT_EQ(west.timeLine2, "March 05, 2016");
    EXPECT_EQ(west.timeLine3, "07:30:AM");
    qputenv("TZ", "Europe/Berlin");
    tzset();
    EXPECT_EQ(race_hub::startTexts(start).timeLine3, "04:30:PM");
    qputenv("TZ", zone);
    tzset();
}

TEST(RacePageModes, TheContactTextHasThreeLinesEvenWithoutAnEmail)
{
    shell::EventDetails details;
    details.phone = "555-0101";
    details.website = "https://striders.example/";
    EXPECT_EQ(race_hub::contactText(details),
              "Email: \nPhone: 555-0101\nOfficial Website: https://striders.example/");
    details.email = "hello@striders.example";
    EXPECT_TRUE(race_hub::contactText(details).startsWith("Email: hello@striders.example\n"));
}

} // namespace
