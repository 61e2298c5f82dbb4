#include "components/side_menu_controller.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/shapes.h"
#include "race_hub/event_list.h"
#include "race_hub/hub_menu.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "race_hub/race_web_views.h"
#include "shell/brand.h"
#include "shell/hand_over.h"
#include "shell/side_menu.h"
#include "standins/samples.h"
#include "support/app_harness.h"
#include "support/race_hub_scene.h"

#include <QJsonDocument>

namespace {

using testing_support::AppHarness;
using testing_support::eventRow;
namespace sample = demo::sample;

const QPointF backArrow{25, 37};
const QPointF mapButton{240, 455};
const QPointF registerButton{80, 455};

/// Starts on the hub with the list at rest, and opens row `row` of the past or upcoming list.
void openRace(AppHarness& harness, bool past, int row)
{
    // ASSERT_TRUE needs a function that returns void, so the helper hands nothing back and the
    // tests fetch the page through hub(harness).racePage().
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    if (past)
        hub(harness).eventList().switchList();
    // Rows count from 1: row 3 is the entry at index 2 of the hub's list.
    harness.tap(eventRow(row));
    ASSERT_TRUE(hub(harness).racePage());
}

bool shows(AppHarness& harness, const QString& text)
{
    // Polls instead of looking once, since the text may depend on a reply that is still on its
    // way. To check that a text is absent, the tests call visibleText directly, which does not
    // wait.
    return harness.until([&] { return harness.visibleText(text) != nullptr; });
}

TEST(RacePage, AFinishedRaceShowsItsResultsBarUploadButtonAndPhotoStrip)
{
    AppHarness harness;
    openRace(harness, true, 1);
    EXPECT_TRUE(shows(harness, sample::bigRace.name));
    EXPECT_TRUE(shows(harness, "Upload Photos!"));
    // The page asks for the details and the maps; the stand-ins may see them in either order.
    const auto asked = [&](const QByteArray& target) {
        // The argument of requests() narrows the recorded list; the target is then compared whole,
        // so the double slash in the maps address below counts too.
        return harness.until([&] {
            for (const auto& request : harness.standIns.backend().requests("/marvo-server/"))
                if (request.target == target)
                    return true;
            return false;
        });
    };
    EXPECT_TRUE(asked("/marvo-server/events/details/101"));
    EXPECT_TRUE(asked("/marvo-server//eventmaps/search?event=101"));
    EXPECT_TRUE(shows(harness, "View All"));
    // The two replies come in either order.
    ASSERT_TRUE(harness.until([&] {
        return harness.services().handOver.individualResultsVar &&
               hub(harness).state().mapNames.size() == 3;
    }));
    EXPECT_EQ(harness.services().handOver.individualResultsVar->id, sample::bigRace.id);
}

TEST(RacePage, RaceDayAndPreRacePagesShowTheirOwnLayouts)
{
    {
        // Each layout gets a harness of its own, so the second race opens from a fresh hub and not
        // from what the first page left behind.
        AppHarness harness;
        openRace(harness, false, 1);
        EXPECT_TRUE(shows(harness, "Race day is here!"));
        EXPECT_TRUE(shows(harness, "Upload Photos"));
        EXPECT_TRUE(shows(harness, "Parking"));
    }
    {
        AppHarness harness;
        openRace(harness, false, 3);
        EXPECT_TRUE(shows(harness, "days"));
        EXPECT_TRUE(shows(harness, "Contact Info"));
        // Checked last: the two waits above have shown that the page is laid out, so the missing
        // text is not merely late.
        EXPECT_FALSE(harness.visibleText("Race day is here!"));
    }
}

TEST(RacePage, TheDividerGrowsAStepAFrameAndBackStopsIt)
{
    AppHarness harness;
    openRace(harness, false, 3);
    race_hub::RacePage* page = hub(harness).racePage();
    // From 500 ms on, a step of 1 ms that the display runs once a frame: 15 steps to x 20..300.
    const QPolygonF& points = page->titleDivider().points();
    const qint64 frame = engine::Clock::frame;
    // The first step runs at 500 ms and puts the end at x 20; 13 frames later the 14th step has
    // run, and 13 gaps of 20 points make 260. One more frame gives the 15th step and the full 280.
    harness.clock().advance(500 + 13 * frame);
    EXPECT_EQ(points.boundingRect().width(), 260);
    harness.clock().advance(frame);
    EXPECT_EQ(points.boundingRect().width(), 280);
    harness.clock().advance(10 * frame);
    EXPECT_EQ(points.boundingRect().width(), 280) << "the 15th step is the last";

    // A page opened again grows anew, and back stops it part way.
    harness.tap(backArrow);
    harness.settle(1000);
    harness.tap(eventRow(3));
    page = hub(harness).racePage();
    ASSERT_TRUE(page);
    harness.clock().advance(500 + 2 * frame);
    // Steps ran at 500 ms and on each of the two frames after it, so three in all: two points to
    // begin with and two more for each step, with the ends at x 20, 40 and 60, which is a width of
    // 40.
    ASSERT_EQ(page->titleDivider().points().size(), 2 + 3 * 2);
    EXPECT_EQ(page->titleDivider().points().boundingRect().width(), 40);
    harness.tap(backArrow);
    EXPECT_FALSE(hub(harness).racePage());
    EXPECT_EQ(hub(harness).listGroup().alpha(), 1);
    EXPECT_EQ(hub(harness).backButton().alpha(), 0);
    harness.settle(2000);
    EXPECT_TRUE(harness.visibleText(harness.services().brand.titleTextVar));
    // With no timer due, the divider's steps were cancelled with the page and are not still
    // running unseen.
    EXPECT_FALSE(harness.clock().nextDue());
}

TEST(RacePage, FinishedRaceDetailsThatNameNoEventAskForNoPhotos)
{
    AppHarness harness;
    harness.standIns.backend().intercept([](const demo::Request& request, demo::Reply normal) {
        if (!request.target.contains("events/details/"))
            return normal;
        QJsonObject details = QJsonDocument::fromJson(normal.body).object();
        details.remove("id");
        return demo::jsonReply(details);
    });
    openRace(harness, true, 1);
    ASSERT_TRUE(shows(harness, "Upload Photos!")) << "the finished race is laid out";
    // Time for a photo search to be sent, had there been one; without this wait the empty list
    // below would prove little.
    harness.pass(1500);
    EXPECT_TRUE(harness.standIns.backend().requests("raceimages/search").isEmpty());
    EXPECT_TRUE(hub(harness).racePage());
}

TEST(RacePage, AReplyForAClosedPageIsDropped)
{
    AppHarness harness;
    // Holding the reply fixes the order: the page is closed before its details arrive. After the
    // release nothing may reach the hand-over or the screen.
    harness.standIns.backend().hold("events/details/");
    openRace(harness, false, 3);
    harness.tap(backArrow);
    harness.standIns.backend().release("events/details/");
    harness.pass(1000);
    EXPECT_FALSE(harness.services().handOver.individualResultsVar);
    EXPECT_FALSE(harness.visibleText("days"));
}

TEST(RacePage, TheMapButtonOffersWhatTheEventHas)
{
    struct Row {
        int upcomingRow;
        int maps;
        QString title;
        int buttons;
    };
    // The alert has one button more than the event has maps: 0, 1 and 2 maps give 1, 2 and 3
    // buttons.
    const Row rows[] = {
        {4, 0, "No maps have been added to this event.", 1},
        {2, 1, "You are loading an external map inside this app.", 2},
        {1, 2, "Available Maps", 3},
    };
    for (const Row& row : rows) {
        AppHarness harness;
        openRace(harness, false, row.upcomingRow);
        ASSERT_TRUE(harness.until([&] { return harness.visibleText("Parking"); }));
        // For the event without maps the size is 0 from the start, so the wait also asks for the
        // recorded request, which shows that the search was sent. The 100 ms after it leave time
        // for the reply to be handled.
        ASSERT_TRUE(harness.until([&] {
            return harness.standIns.backend().requests("eventmaps").size() == 1 &&
                   hub(harness).state().mapUrls.size() == row.maps;
        }));
        harness.pass(100);
        harness.tap(mapButton);
        ASSERT_TRUE(harness.alerts().isShowing()) << row.upcomingRow;
        EXPECT_EQ(harness.alerts().current()->title, row.title);
        EXPECT_EQ(harness.alerts().current()->buttons.size(), row.buttons);
    }
}

TEST(RacePage, YesOpensTheMapAndBackShowsThePageAgain)
{
    AppHarness harness;
    openRace(harness, false, 2);
    ASSERT_TRUE(harness.until([&] { return hub(harness).state().mapUrls.size() == 1; }));
    harness.tap(mapButton);
    harness.tap(harness.alerts().buttonCentre(1));
    // The page is kept while the map is open and is merely made transparent. The same pointer
    // after back shows that it was not built again.
    race_hub::RacePage* page = hub(harness).racePage();
    EXPECT_EQ(page->racePageGroup().alpha(), 0);
    EXPECT_TRUE(hub(harness).webViews().isOpen());
    harness.tap(backArrow);
    EXPECT_FALSE(hub(harness).webViews().isOpen());
    EXPECT_EQ(page, hub(harness).racePage());
    EXPECT_EQ(page->racePageGroup().alpha(), 1);
}

TEST(RacePage, RegistrationOpensThisEventsSiteUnderItsBand)
{
    AppHarness harness;
    openRace(harness, false, 3);
    // Tapped before the details are in, the button does nothing; the same tap asks its question
    // once details() has a value.
    harness.tap(registerButton);
    EXPECT_FALSE(harness.alerts().isShowing()) << "asked before the page's own details came";
    ASSERT_TRUE(harness.until([&] { return hub(harness).racePage()->details().has_value(); }));
    harness.tap(registerButton);
    ASSERT_TRUE(harness.alerts().isShowing());
    harness.tap(harness.alerts().buttonCentre(1));
    EXPECT_TRUE(harness.visibleText("Registration"));
    EXPECT_TRUE(hub(harness).webViews().isOpen());
    harness.tap(backArrow);
    EXPECT_FALSE(harness.visibleText("Registration"));
}

TEST(RacePage, TheFixedRegistrationFormOpensAtOnceWithoutABand)
{
    AppHarness harness;
    openRace(harness, false, 3);
    race_hub::RacePage* page = hub(harness).racePage();
    // No button of the page carries this id; the rule stands for one that would.
    hub(harness).racePageControl(*page, "register");
    EXPECT_FALSE(harness.alerts().isShowing());
    ASSERT_TRUE(hub(harness).webViews().isOpen());
    EXPECT_TRUE(
        harness.until([&] { return !harness.standIns.web().requests("/registration").isEmpty(); }));
    EXPECT_EQ(page->racePageGroup().alpha(), 0);
    EXPECT_FALSE(harness.visibleText("Registration")) << "the event's band is not this page's";
    harness.tap(backArrow);
    EXPECT_FALSE(hub(harness).webViews().isOpen());
    EXPECT_EQ(page->racePageGroup().alpha(), 1);
}

/// A course map or the event's site over the race page: its header takes every touch but the
/// back arrow's, the menu button's beside and above the arrow too, and the way back is whole.
TEST(RacePage, AWebPagesHeaderLeavesOnlyTheBackArrowToAct)
{
    // Beside and above the arrow on the menu button, then along the header.
    const QPointF header[] = {{10, 35}, {23.5, 22}, {10, 48}, {160, 22}, {300, 40}, {200, 63}};
    // One way into a web page: the label for failure messages, the upcoming row to open and the
    // button that leads to the web view.
    struct Page {
        const char* name;
        int upcomingRow;
        QPointF button;
    };
    for (const Page& kind : {Page{"map", 2, mapButton}, Page{"registration", 3, registerButton}}) {
        SCOPED_TRACE(kind.name);
        AppHarness harness;
        openRace(harness, false, kind.upcomingRow);
        race_hub::RaceHub& races = hub(harness);
        // Both buttons need the details; the map button also needs the map addresses, which come
        // in a separate reply.
        ASSERT_TRUE(harness.until([&] {
            return races.racePage()->details().has_value() &&
                   (kind.button != mapButton || !races.state().mapUrls.isEmpty());
        }));
        harness.pass(600);
        harness.tap(kind.button);
        ASSERT_TRUE(harness.alerts().isShowing());
        harness.tap(harness.alerts().buttonCentre(1));
        ASSERT_TRUE(races.webViews().isOpen());
        for (const QPointF at : header) {
            SCOPED_TRACE(testing::Message() << "(" << at.x() << ", " << at.y() << ")");
            harness.tap(at);
            // Long enough for a menu to start sliding, so that an x of 0 means it did not open
            // rather than not yet.
            harness.pass(600);
            EXPECT_FALSE(races.menu().controller().isOpen());
            EXPECT_EQ(harness.services().titleBar.menuGroup.x(), 0);
            EXPECT_TRUE(races.webViews().isOpen());
            EXPECT_FALSE(harness.alerts().isShowing());
        }
        race_hub::RacePage* page = races.racePage();
        harness.tap(backArrow);
        EXPECT_FALSE(races.webViews().isOpen());
        EXPECT_EQ(page->racePageGroup().alpha(), 1);
        // The first tap on the arrow closed the web view and left the page open; this second one
        // closes the page and brings back the list.
        harness.tap(backArrow);
        harness.pass(600);
        ASSERT_FALSE(races.racePage());
        // The list lies where it rests, and answers as it did.
        EXPECT_EQ(races.listGroup().pos(), QPointF(0, 0));
        harness.tap(eventRow(kind.upcomingRow));
        ASSERT_TRUE(races.racePage());
        EXPECT_EQ(races.racePage()->event().id,
                  races.eventList().raceDataTableDL().at(std::size_t(kind.upcomingRow - 1)).id);
    }
}

} // namespace
