#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/text.h"
#include "race_hub/event_list.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "shell/side_menu.h"
#include "standins/samples.h"
#include "support/app_harness.h"
#include "support/race_hub_scene.h"
#include "support/taps.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using testing_support::AppHarness;
using testing_support::eventRow;
using testing_support::liesOn;
using testing_support::Spot;

TEST(EventList, ShowsTheUpcomingRowsWithMonthDayNameAndCity)
{
    AppHarness harness;
    QJsonArray upcoming{
        QJsonObject{
            {"id", 7},
            {"name", "Harbor Lights Half"},
            {"city", "Portland"},
            {"timeStart", double(QDateTime(QDate(2027, 3, 9), QTime(7, 30)).toMSecsSinceEpoch())},
            {"timeStartLocal", "03/09/2027 07:30"}},
        QJsonObject{{"id", 8}, {"name", 42}, {"timeStartLocal", "13/1"}}};
    harness.standIns.backend().answer("time=1", demo::jsonListReply(upcoming));
    ASSERT_TRUE(harness.startInHub());
    harness.settle(2000);

    const QStringList texts = harness.visibleTexts();
    for (const char* shown : {"Ondrel Race Service", "Upcoming Events", "Mar", "09",
                              "Harbor Lights Half", "Portland | 07:30:AM"})
        EXPECT_TRUE(texts.contains(shown)) << shown << " in " << texts.join('|').toStdString();
    // A mistyped name and a month that is none show as empty texts, and the row is still there.
    EXPECT_TRUE(texts.contains(" | ")) << texts.join('|').toStdString();
    EXPECT_EQ(harness.services().sideMenu.inspireText->text(), "Past Events");
}

/// The visible texts that read, as the eye sees them, from `head` on.
QList<engine::Text*> visibleStarting(AppHarness& harness, const QString& head)
{
    QList<engine::Text*> found;
    for (QGraphicsItem* item : harness.stage().items())
        if (auto* text = dynamic_cast<engine::Text*>(item);
            text && !text->isRemoved() && text->isVisible() && text->effectiveOpacity() > 0.05 &&
            AppHarness::seen(text->text()).startsWith(head))
            found << text;
    return found;
}

TEST(EventList, AServersTextsAreCutToTheirPlacesAndCannotTurnTheAppsOwn)
{
    const QString override = QStringLiteral("\u202E");
    AppHarness harness;
    QJsonArray upcoming{QJsonObject{
        {"id", 7},
        {"name", "Harbor" + override + QString(" Lights Half").repeated(10'000)},
        {"city", "Portland" + override + QString(" Oregon").repeated(10'000)},
        {"state", "Oregon" + override + QString(" State").repeated(10'000)},
        {"address", "Pier" + override + QString(" Road").repeated(10'000)},
        {"timeStart", double(QDateTime(QDate(2027, 3, 9), QTime(22, 9)).toMSecsSinceEpoch())},
        {"timeStartLocal", "03/09/2027 22:09"}}};
    harness.standIns.backend().answer("time=1", demo::jsonListReply(upcoming));
    harness.standIns.backend().answer(
        "events/details/7",
        demo::jsonReply(QJsonObject{
            {"id", 7}, {"name", "Harbor"}, {"timeStart", upcoming[0].toObject()["timeStart"]}}));
    ASSERT_TRUE(harness.startInHub());
    harness.settle(2000);

    // In the row: the name and the city stop short of the arrow, and the start beside the city
    // is the app's own, after the city's closing mark.
    const auto name = visibleStarting(harness, "Harbor"),
               city = visibleStarting(harness, "Portland");
    ASSERT_EQ(name.size(), 1);
    ASSERT_EQ(city.size(), 1);
    EXPECT_LE(name[0]->sceneBoundingRect().right(), 285.01);
    EXPECT_LE(city[0]->sceneBoundingRect().right(), 285.01);
    EXPECT_TRUE(AppHarness::seen(name[0]->text()).endsWith(QChar(0x2026)));
    EXPECT_TRUE(name[0]->text().startsWith(QChar(0x2068)) &&
                name[0]->text().endsWith(QChar(0x2069)));
    EXPECT_TRUE(city[0]->text().startsWith(QChar(0x2068)));
    EXPECT_TRUE(city[0]->text().endsWith(QString(QChar(0x2069)) + " | 10:09:PM"));
    EXPECT_EQ(city[0]->text().count(QChar(0x2069)), 1);

    // On its race page: the name between the back arrow and the band's other end, the city
    // within the band.
    harness.tap(eventRow(1));
    harness.settle(600);
    const auto title = visibleStarting(harness, "Harbor"),
               town = visibleStarting(harness, "Portland");
    ASSERT_EQ(title.size(), 1);
    ASSERT_EQ(town.size(), 1);
    EXPECT_GE(title[0]->sceneBoundingRect().left(), 45 - 0.01);
    EXPECT_LE(title[0]->sceneBoundingRect().right(), 275.01);
    EXPECT_GE(town[0]->sceneBoundingRect().left(), 10 - 0.01);
    EXPECT_LE(town[0]->sceneBoundingRect().right(), 310.01);
    for (const engine::Text* text : {title[0], town[0]})
        EXPECT_TRUE(text->text().startsWith(QChar(0x2068)) && text->text().endsWith(QChar(0x2069)));

    // In its body, the address and the city with the state stay between the dividers, and the
    // app's comma stands between the two, outside either.
    ASSERT_TRUE(harness.until([&] { return !visibleStarting(harness, "Pier").isEmpty(); }));
    const auto address = visibleStarting(harness, "Pier");
    ASSERT_EQ(address.size(), 1);
    const auto place = visibleStarting(harness, "Portland");
    ASSERT_EQ(place.size(), 2); // the band's city and the body's line
    const engine::Text* line = place[0] == town[0] ? place[1] : place[0];
    for (const engine::Text* text : {static_cast<const engine::Text*>(address[0]), line}) {
        EXPECT_GE(text->sceneBoundingRect().left(), 15 - 0.01);
        EXPECT_LE(text->sceneBoundingRect().right(), 305.01);
        EXPECT_TRUE(text->text().startsWith(QChar(0x2068)) && text->text().endsWith(QChar(0x2069)));
    }
    EXPECT_TRUE(line->text().contains(QString(QChar(0x2069)) + ", " + QChar(0x2068)));
}

TEST(EventList, FadesEndAndThenNothingTicks)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    auto* name = harness.visibleText(demo::sample::raceToday.name);
    harness.pass(10);
    ASSERT_TRUE(name == nullptr || name->alpha() < 1);
    // The rows in sight are the first six: the last fade on screen ends 500 ms after 3 s, and the
    // rows below fade only once they come into sight.
    harness.settle(3600);
    name = harness.visibleText(demo::sample::raceToday.name);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->alpha(), 1);
    EXPECT_FALSE(harness.clock().nextDue()) << "the clock still ticks at rest";
}

TEST(EventList, ATapOpensTheRaceAndADragOfElevenPointsScrollsInstead)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    race_hub::RaceHub& races = hub(harness);

    harness.drag(eventRow(2), eventRow(2) + QPointF(0, -11), 4);
    harness.settle(2000);
    EXPECT_EQ(races.listGroup().alpha(), 1) << "a drag opened a race";

    harness.drag(eventRow(2), eventRow(2) + QPointF(3, -10), 4);
    EXPECT_EQ(races.listGroup().alpha(), 0);
    EXPECT_EQ(races.backButton().alpha(), 1);
}

TEST(EventList, ATapOnARowsNameCityDateDiscArrowOrEmptyPartOpensItsRace)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    race_hub::RaceHub& races = hub(harness);
    const auto& events = races.eventList().raceDataTableDL();
    ASSERT_GE(events.size(), 2u);
    // Row 1 sits 2.5 points higher in its band than row 2; the bands start at y 75 on screen.
    const struct {
        const char* what;
        int row;
        Spot spot;
        QPointF at;
        QPointF to; ///< Where the finger lifts, when it moves.
        bool opens;
    } cases[] = {
        {"row 1's name", 1, Spot::Label, {90, 80}, {}, true},
        {"row 1's city", 1, Spot::Label, {75, 95}, {}, true},
        {"row 1's month", 1, Spot::Label, {35, 80}, {}, true},
        {"row 1's day", 1, Spot::Label, {35, 92.5}, {}, true},
        {"row 1's disc", 1, Spot::Icon, {16, 95}, {}, true},
        {"row 1's arrow", 1, Spot::Icon, {302.5, 90}, {}, true},
        {"row 1's empty part", 1, Spot::Empty, {220, 120}, {}, true},
        {"row 2's name", 2, Spot::Label, {90, 162.5}, {}, true},
        {"row 2's city", 2, Spot::Label, {75, 177.5}, {}, true},
        {"row 2's month", 2, Spot::Label, {35, 162.5}, {}, true},
        {"row 2's day", 2, Spot::Label, {35, 175}, {}, true},
        {"row 2's disc", 2, Spot::Icon, {16, 178}, {}, true},
        {"row 2's arrow", 2, Spot::Icon, {302.5, 170}, {}, true},
        {"row 2's empty part", 2, Spot::Empty, {220, 200}, {}, true},
        {"row 2's name, ten points sideways", 2, Spot::Label, {90, 162.5}, {100, 162.5}, true},
        {"row 2's name, eleven points sideways", 2, Spot::Label, {90, 162.5}, {101, 162.5}, false},
    };
    for (const auto& tap : cases) {
        SCOPED_TRACE(tap.what);
        ASSERT_TRUE(liesOn(harness.stage(), tap.at, tap.spot));
        if (tap.to.isNull())
            harness.tap(tap.at);
        else
            harness.drag(tap.at, tap.to, 4);
        if (!tap.opens) {
            harness.settle(2000);
            EXPECT_FALSE(races.racePage());
            EXPECT_EQ(races.listGroup().alpha(), 1);
            continue;
        }
        ASSERT_TRUE(races.racePage());
        EXPECT_EQ(races.racePage()->event().id, events[std::size_t(tap.row - 1)].id);
        harness.settle(1000);
        harness.tap({25, 37}); // The back arrow.
        harness.settle(1000);
        ASSERT_FALSE(races.racePage());
        ASSERT_EQ(races.listGroup().alpha(), 1);
        ASSERT_EQ(races.eventList().eventListScroll().contentOffset().y(), 0);
    }
}

TEST(EventList, ScrollsToItsLastRow)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    auto& scroll = hub(harness).eventList().eventListScroll();
    for (int flick = 0; flick < 6; ++flick) {
        harness.drag({160, 400}, {160, 100}, 5);
        harness.settle(3000);
    }
    // At rest at the bottom: the twelfth row lies inside the screen.
    const double rowTop = 55 + 20 + 80 * 11 - scroll.contentOffset().y();
    EXPECT_GT(scroll.contentOffset().y(), 0);
    EXPECT_LE(rowTop + 60, 480 + 0.5);
    EXPECT_FALSE(harness.clock().nextDue());
}

/// The nodes under `group`, at any depth.
int nodesUnder(const QGraphicsItem& group)
{
    int count = 0;
    for (const QGraphicsItem* child : group.childItems())
        count += 1 + nodesUnder(*child);
    return count;
}

/// The text node under `group` that reads `content`, or null.
const engine::Text* textUnder(const QGraphicsItem& group, const QString& content)
{
    for (const QGraphicsItem* child : group.childItems()) {
        if (const auto* text = dynamic_cast<const engine::Text*>(child);
            text && AppHarness::seen(text->text()) == content)
            return text;
        if (const engine::Text* found = textUnder(*child, content))
            return found;
    }
    return nullptr;
}

TEST(EventList, AHundredThousandEventsMakeOnlyTheRowsInSight)
{
    constexpr int events = 100'000;
    QJsonArray upcoming;
    for (int index = 1; index <= events; ++index)
        upcoming << QJsonObject{{"id", 5000 + index},
                                {"name", "Event " + QString::number(index)},
                                {"city", "Town"},
                                {"timeStartLocal", "03/09/2027 07:30"}};
    AppHarness harness;
    harness.standIns.backend().answer("time=1", demo::jsonListReply(upcoming));
    ASSERT_TRUE(harness.startInHub());
    harness.settle(4000);
    race_hub::EventList& list = hub(harness).eventList();
    EXPECT_TRUE(harness.visibleText("Event 6"));
    EXPECT_FALSE(harness.visibleText("Event 7"));
    const int inSight = nodesUnder(list.upcomingRows());
    EXPECT_LE(inSight, 6 * 9);

    // Far down the list, the rows there are made, as many as before, and a tap opens that event.
    auto& scroll = list.eventListScroll();
    scroll.scrollTo({0, 80.0 * 70'000});
    harness.settle(4000);
    // Its fades are timed as ever: this far down they start hours after the list.
    const engine::Text* far = textUnder(list.upcomingRows(), "Event 70001");
    ASSERT_TRUE(far);
    EXPECT_EQ(far->alpha(), 0);
    EXPECT_TRUE(far->isVisible());
    EXPECT_FALSE(textUnder(list.upcomingRows(), "Event 6"));
    EXPECT_LE(nodesUnder(list.upcomingRows()), 7 * 9) << "a screen of rows, and one in part";
    harness.tap({160, 55 + 20 + 30});
    ASSERT_TRUE(harness.until(
        [&] { return !harness.standIns.backend().requests("events/details/75001").isEmpty(); }));

    // The list is as long as all its rows: its last row can be brought into sight.
    EXPECT_GE(scroll.extent().height(), 80.0 * (events - 1) + 60);
}

struct SwitchCase {
    const char* name;
    bool upcoming;
    bool past;
    const char* first;
    const char* afterSwitch;
};

class EventListSwitch : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(EventListSwitch, ShowsTheOtherListOrItsEmptyMessage)
{
    const SwitchCase& row = GetParam();
    AppHarness harness;
    if (!row.upcoming)
        harness.standIns.backend().answer("time=1", demo::jsonListReply({}));
    if (!row.past)
        harness.standIns.backend().answer("time=0", demo::jsonListReply({}));
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    auto& list = hub(harness).eventList();
    EXPECT_TRUE(harness.visibleText(row.first)) << harness.visibleTexts().join('|').toStdString();

    // A slow drag: the list comes to rest 30 points down, its first row still in sight.
    harness.drag({160, 300}, {160, 270}, 30);
    harness.settle(3000);
    ASSERT_GT(list.eventListScroll().contentOffset().y(), 0);
    const double offset = list.eventListScroll().contentOffset().y();
    list.switchList();
    EXPECT_TRUE(harness.visibleText(row.afterSwitch))
        << harness.visibleTexts().join('|').toStdString();
    EXPECT_EQ(list.eventListScroll().contentOffset().y(), offset);
    EXPECT_FALSE(harness.clock().nextDue()) << "switching ran a fade again";
}

INSTANTIATE_TEST_SUITE_P(
    , EventListSwitch,
    ::testing::Values(
        SwitchCase{"NoPast", true, false, demo::sample::raceToday.name, "No Past Events"},
        SwitchCase{"NoUpcoming", false, true, demo::sample::bigRace.name, "No Upcoming Events"},
        SwitchCase{"Neither", false, false, "No Past Events", "No Upcoming Events"},
        SwitchCase{"Both", true, true, demo::sample::raceToday.name, demo::sample::bigRace.name}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
