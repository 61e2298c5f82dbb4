#include "engine/shapes.h"
#include "race_hub/event_list.h"
#include "race_hub/race_hub.h"
#include "shell/hand_over.h"
#include "shell/side_menu.h"
#include "standins/samples.h"
#include "support/app_harness.h"
#include "support/race_hub_scene.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using testing_support::AppHarness;
using testing_support::findHub;

// The ids run on from `firstId`, so events(3, 100) gives 100, 101 and 102, and a count of 0 gives
// an empty array. Past events start at 1 and upcoming ones at 100, which keeps the ids of the two
// lists apart.
QJsonArray events(int count, int firstId)
{
    QJsonArray list;
    for (int index = 0; index < count; ++index)
        list << QJsonObject{{"id", firstId + index},
                            {"name", QString("Event %1").arg(firstId + index)},
                            {"city", "Springfield"},
                            {"timeStart", 1'800'000'000'000.0},
                            {"timeStartLocal", "07/14/2027 08:00"}};
    return list;
}

struct ListCase {
    const char* name;
    int past;
    int upcoming;
    // False for an empty past list: the hand-over then holds null, not a pointer to an empty list.
    bool pastListKept;
    const char* firstTitle; ///< The subtitle of the list shown first.
};

class LaunchLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(LaunchLists, HandsBothListsOverOnceInOrder)
{
    const ListCase& row = GetParam();
    AppHarness harness;
    harness.standIns.backend().answer("time=0", demo::jsonListReply(events(row.past, 1)));
    harness.standIns.backend().answer("time=1", demo::jsonListReply(events(row.upcoming, 100)));
    ASSERT_TRUE(harness.startInHub());

    const auto requests = harness.standIns.backend().requests("webappsearch");
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].target, "/marvo-server/events/search/webappsearch?userGroupId=16&time=0");
    EXPECT_EQ(requests[1].target, "/marvo-server/events/search/webappsearch?userGroupId=16&time=1");
    EXPECT_EQ(harness.services().handOver.raceData2 != nullptr, row.pastListKept);
    EXPECT_EQ(harness.services().cover.logoRectangleThing.alpha(), 0);
    auto& list = findHub(harness)->eventList();
    EXPECT_EQ(int(list.raceDataTableDL().size()), row.upcoming);
    // Compares addresses. Without past events both sides are null.
    EXPECT_EQ(list.raceDataTableDL2(), harness.services().handOver.raceData2.get())
        << "the list shows the hand-over's own past events, not a copy of them";
    harness.settle(1000);
    EXPECT_TRUE(harness.visibleText(row.firstTitle))
        << harness.visibleTexts().join('|').toStdString();
}

// The upcoming list comes first whenever it has an event; otherwise the past list does, even when
// both are empty.
INSTANTIATE_TEST_SUITE_P(, LaunchLists,
                         ::testing::Values(ListCase{"NoPastThreeUpcoming", 0, 3, false,
                                                    "Upcoming Events"},
                                           ListCase{"TwoPastNoUpcoming", 2, 0, true, "Past Events"},
                                           ListCase{"BothEmpty", 0, 0, false, "Past Events"},
                                           ListCase{"OneUpcoming", 0, 1, false, "Upcoming Events"},
                                           ListCase{"ManyOfEach", 30, 40, true, "Upcoming Events"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Launch, WaitsFiftyMillisecondsBeforeAsking)
{
    AppHarness harness;
    harness.start();
    // One millisecond short of the wait; the events are then processed, so that a request sent too
    // early would be seen.
    harness.clock().advance(49);
    QCoreApplication::processEvents();
    EXPECT_TRUE(harness.standIns.backend().requests().isEmpty());
    ASSERT_TRUE(harness.until([&] { return harness.services().scenes.current() == "races"; }));
}

TEST(Launch, AnObjectForAListCountsAsNoEvents)
{
    AppHarness harness;
    // The body is valid JSON but no array, and the start goes on to the hub in spite of the status
    // 500.
    harness.standIns.backend().answer("time=0", demo::jsonReply({{"error", "Oops"}}, 500));
    ASSERT_TRUE(harness.startInHub());
    EXPECT_FALSE(harness.services().handOver.raceData2);
}

struct FailureCase {
    const char* name;
    const char* failing; ///< The query of the request that fails.
    demo::Reply reply;
    // 1 when "time=0" fails, 2 when "time=1" does.
    int requestsSent;
    bool pastKept;
    const char* message; ///< Empty: the transport's own sentence.
};

class LaunchFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(LaunchFailures, StopUnderTheCoverWithWhoops)
{
    const FailureCase& row = GetParam();
    AppHarness harness;
    // The limits must be in place before start(), as the endless and the trickling reply fail by a
    // limit.
    harness.httpLimits = testing_support::smallHttpLimits;
    harness.httpLimits.replyBytes = platform::HttpLimits::megabyte; // Met at once on loopback.
    harness.standIns.backend().answer(row.failing, row.reply);
    harness.start();
    ASSERT_TRUE(harness.until([&] { return harness.alerts().isShowing(); }));
    EXPECT_EQ(harness.alerts().current()->title, "Whoops!");
    EXPECT_FALSE(harness.alerts().current()->message.isEmpty());
    if (*row.message) {
        EXPECT_EQ(harness.alerts().current()->message, row.message);
    }
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"OK"});

    // Time for a further request or a change of scene to show while the alert is up.
    harness.pass(500);
    EXPECT_EQ(harness.standIns.backend().requests("webappsearch").size(), row.requestsSent);
    EXPECT_EQ(harness.services().handOver.raceData2 != nullptr, row.pastKept);
    EXPECT_EQ(harness.services().scenes.current(), "view1");
    EXPECT_EQ(harness.services().cover.logoRectangleThing.alpha(), 1);

    // OK closes the alert and does not take the user on to the hub.
    harness.tap(harness.alerts().buttonCentre(1));
    EXPECT_FALSE(harness.alerts().isShowing());
    harness.pass(500);
    EXPECT_EQ(harness.services().scenes.current(), "view1");
}

INSTANTIATE_TEST_SUITE_P(
    , LaunchFailures,
    ::testing::Values(
        FailureCase{"PastCutShort", "time=0", {.body = "[{", .cutShort = true}, 1, false, ""},
        FailureCase{"UpcomingCutShort", "time=1", {.body = "[{", .cutShort = true}, 2, true, ""},
        FailureCase{"PastNotJson", "time=0", demo::htmlReply("<h1>Bad gateway</h1>", 502), 1, false,
                    "The event server sent something that is not a list of events. Please try "
                    "again later."},
        FailureCase{"PastWithoutEnd",
                    "time=0",
                    {.body = "[{},", .endless = true},
                    1,
                    false,
                    "The server sent more than a reply can hold."},
        FailureCase{"UpcomingAByteASecond",
                    "time=1",
                    {.body = "[]", .trickleMilliseconds = 1000},
                    2,
                    true,
                    "The server did not answer in time."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Launch, MenuButtonDoesNothingUnderTheCover)
{
    AppHarness harness;
    // The held reply keeps the launch screen covered while the menu button is tapped.
    harness.standIns.backend().hold("time=0");
    harness.start();
    harness.pass(200);
    harness.tap({23.5, 35});
    harness.pass(600);
    EXPECT_EQ(harness.services().titleBar.menuGroup.x(), 0);
    harness.standIns.backend().release("time=0");
}

} // namespace
