/*
 * Checks what the start hub shows and what its tiles do. Marker files decide whether the upper and
 * lower places hold a tile or a slide viewer, and the tiles lead to the athlete search, the prize
 * machine, the race hub or the sponsor's shop. Tables of cases drive the marker and prize tests,
 * with files and sign-in set up before open(), so that they are in place when the hub is built.
 * Several tests also check the order of the view's layers, because the side menu and title bar are
 * shared between scenes.
 */
#include "components/slide_viewer.h"
#include "components/slot_machine.h"
#include "engine/button.h"
#include "engine/scenes.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "race_hub/event_list.h"
#include "race_hub/race_hub.h"
#include "shell/hand_over.h"
#include "shell/spin_allowance.h"
#include "standins/backend/operations.h"
#include "start_hub_steps.h"
#include "support/race_hub_scene.h"
#include "support/taps.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using start_hub_steps::StartHubHarness;
using start_hub_steps::tileAt;
using start_hub_steps::trackAt;
namespace sample = demo::sample;

// A missing viewer gives an empty list, so a place that kept its tile compares equal to a case
// that expects no slides.
QStringList slideNames(const components::SlideViewer* viewer)
{
    QStringList names;
    if (viewer)
        for (const engine::Image* slide : viewer->slides())
            names << slide->name();
    return names;
}

// Which markers choose a viewer, and which of its slides.

struct MarkerCase {
    // Markers 1 to 3 govern the lower place and 4 to 6 the upper one. An empty slide list means
    // that no viewer is chosen and the tile stands.
    const char* name;
    std::vector<int> present;
    QStringList upper;
    QStringList lower;
};

// These lists grow by one slide for each further marker in an unbroken run: markers 1 and 2 give
// ev2 in the lower place.
const QStringList ev1{"upComingEvent1.png"};
const QStringList ev2{"upComingEvent1.png", "upComingEvent2.png"};
const QStringList ev3{"upComingEvent1.png", "upComingEvent2.png", "upComingEvent3.png"};
// The upper place shows these when marker 4 stands without marker 5; the lower place shows ev1 in
// the matching case.
const QStringList runners{"trackrunner1.png", "trackrunner2.png"};

// Needs no app and no files, since the choice is made from a predicate alone.
class FollowMarkerChoice : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(FollowMarkerChoice, ChoosesTheSlidesOfBothPlaces)
{
    const MarkerCase& row = GetParam();
    // Stands in for looking a marker up on disk: it says whether number n is in the case's list.
    auto present = [&](int n) { return std::ranges::count(row.present, n) > 0; };
    EXPECT_EQ(launch::FollowMarkers::upperSlides(present), row.upper);
    EXPECT_EQ(launch::FollowMarkers::lowerSlides(present), row.lower);
}

// A gap ends the run. With 1, 3, 4 and 6 present, 3 does not count without 2, nor 6 without 4's
// successor 5, so the result equals that of 1 and 4 alone. Without 1 or 4 the place gets no slides
// at all.
INSTANTIATE_TEST_SUITE_P(, FollowMarkerChoice,
                         ::testing::Values(MarkerCase{"None", {}, {}, {}},
                                           MarkerCase{
                                               "LaterOnesWithoutTheFirst", {2, 3, 5, 6}, {}, {}},
                                           MarkerCase{"FirstAlone", {1, 4}, runners, ev1},
                                           MarkerCase{"FirstAndThird", {1, 3, 4, 6}, runners, ev1},
                                           MarkerCase{"FirstTwo", {1, 2, 4, 5}, ev2, ev2},
                                           MarkerCase{"AllSix", {1, 2, 3, 4, 5, 6}, ev3, ev3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs the same kind of table through the real hub, with marker files on disk in place of the
// predicate.
class StartHubTiles : public ::testing::TestWithParam<MarkerCase>, public StartHubHarness {};

TEST_P(StartHubTiles, StandWhereNoMarkerChoosesASlideViewer)
{
    const MarkerCase& row = GetParam();
    // The files must exist before open(), as the viewers are compared right after the hub comes
    // up.
    for (int number : row.present)
        markers({number});
    ASSERT_TRUE(open());
    launch::StartHub& shown = hub();
    // Tile 1 shares its place with the upper viewer and tile 3 with the lower one, so one of each
    // pair stands. Tiles 2 and 4 do not depend on markers.
    EXPECT_EQ(shown.tile(1) != nullptr, row.upper.isEmpty());
    EXPECT_EQ(shown.tile(3) != nullptr, row.lower.isEmpty());
    EXPECT_TRUE(shown.tile(2) && shown.tile(4));
    EXPECT_EQ(slideNames(shown.upperViewer()), row.upper);
    EXPECT_EQ(slideNames(shown.lowerViewer()), row.lower);
    // Titles are not visible from the start, so without this wait the text checks below could miss
    // a tile that is there.
    harness.settle(8000);
    EXPECT_EQ(bool(harness.visibleText("Track An Athlete")), row.upper.isEmpty());
    EXPECT_EQ(bool(harness.visibleText("Find A Race")), row.lower.isEmpty());
    EXPECT_TRUE(harness.visibleText("Play For A Chance To Win"));
    // The icons of the tiles that stand, and only theirs.
    EXPECT_EQ(count("clock.png"), row.upper.isEmpty() ? 1 : 0);
    EXPECT_EQ(count("course.png"), row.lower.isEmpty() ? 1 : 0);
    EXPECT_EQ(count("badge.png"), 1);
    // The markers are only looked at.
    for (int number : row.present)
        EXPECT_EQ(platform::readText(documents(launch::FollowMarkers::fileName(number))), "");
}

// In FirstAndThird the two places differ: without marker 4 the upper one keeps tile 1, while
// marker 1 turns the lower one into a viewer with one slide.
INSTANTIATE_TEST_SUITE_P(, StartHubTiles,
                         ::testing::Values(MarkerCase{"None", {}, {}, {}},
                                           MarkerCase{"LaterOnes", {2, 3, 5, 6}, {}, {}},
                                           MarkerCase{"FirstAndThird", {1, 3}, {}, ev1},
                                           MarkerCase{"AllSix", {1, 2, 3, 4, 5, 6}, ev3, ev3}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens nothing itself, because the tests differ in the catalogue entry, the environment or the
// answers they need beforehand.
class StartHub : public ::testing::Test, public StartHubHarness {};

TEST_F(StartHub, TheFollowedEntryOfTheCatalogueWritesEveryMarker)
{
    // No marker is written by the test. By the table above, three slides in both places need all
    // six markers, so the entry must have written each of them.
    ASSERT_TRUE(open({}, "start-hub-followed"));
    EXPECT_EQ(slideNames(hub().upperViewer()), ev3);
    EXPECT_EQ(slideNames(hub().lowerViewer()), ev3);
    // The side menu lies under the hub and the title bar over it.
    const QList<engine::Node*> layers = harness.services().scenes.viewOf("view1")->nodes();
    EXPECT_EQ(layers.front(), &harness.services().sideMenu.globalIconsGroup);
    EXPECT_EQ(layers.back(), &harness.services().titleBar.menuGroup);
}

TEST_F(StartHub, TheSponsorTileOpensTheShopInTheSystemBrowser)
{
    // open() hands the environment on only when it makes the app, so the shop's name and address
    // have to be given in this first call.
    ASSERT_TRUE(open({{"RACEAPP_SPONSOR_SHOP_NAME", "Trevane Gear"},
                      {"RACEAPP_SPONSOR_SHOP_URL", "https://gear.trevane.example/shop"}}));
    // The label shows at once.
    EXPECT_TRUE(harness.visibleText("Click To Find Gear At Trevane Gear"));
    harness.tap(tileAt(4));
    // The harness's browser records the address, which lets the test compare it while the hub
    // stays the current scene.
    EXPECT_EQ(harness.browser.opened, QList<QUrl>{QUrl("https://gear.trevane.example/shop")});
    EXPECT_EQ(harness.services().scenes.current(), "view1");
}

// Taps several parts of each tile, since a title or icon lying on top could otherwise take the
// touch without passing it on.
TEST(StartHubTaps, ATapOnATilesTitleSubtitleIconOrEmptyPartDoesWhatTheTileSays)
{
    using testing_support::Spot;
    enum class Does { OpensTheSearch, AsksForASignIn, AsksForTheRegionsRaces, OpensTheShop };
    const struct {
        const char* what;
        Spot spot;
        QPointF at;
        Does does;
    } cases[] = {
        {"the athlete tile's title", Spot::Label, {140, 100}, Does::OpensTheSearch},
        {"the athlete tile's subtitle", Spot::Label, {140, 130}, Does::OpensTheSearch},
        {"the athlete tile's icon", Spot::Icon, {70, 115}, Does::OpensTheSearch},
        {"the athlete tile's empty part", Spot::Empty, {290, 160}, Does::OpensTheSearch},
        {"the prize tile's title", Spot::Label, {140, 225}, Does::AsksForASignIn},
        {"the prize tile's subtitle", Spot::Label, {140, 255}, Does::AsksForASignIn},
        {"the prize tile's icon", Spot::Icon, {70, 240}, Does::AsksForASignIn},
        {"the prize tile's empty part", Spot::Empty, {290, 285}, Does::AsksForASignIn},
        {"the race tile's title", Spot::Label, {140, 355}, Does::AsksForTheRegionsRaces},
        {"the race tile's subtitle", Spot::Label, {140, 385}, Does::AsksForTheRegionsRaces},
        {"the race tile's icon", Spot::Icon, {70, 370}, Does::AsksForTheRegionsRaces},
        {"the race tile's empty part", Spot::Empty, {290, 405}, Does::AsksForTheRegionsRaces},
        {"the sponsor tile's label", Spot::Label, {160, 451}, Does::OpensTheShop},
        {"the sponsor tile's empty part", Spot::Empty, {30, 475}, Does::OpensTheShop},
    };
    for (const auto& tap : cases) {
        SCOPED_TRACE(tap.what);
        // Each case gets a fresh app, because a tap may leave an overlay, an alert or another
        // scene that would get in the way of the next. Despite its name, this is the harness and
        // not the hub.
        StartHubHarness hub;
        ASSERT_TRUE(hub.open());
        hub.harness.settle(8000); // The titles fade in, the last 6.5 s after the build.
        // Confirms that the point really lies on the kind of part the case names, so a shifted
        // layout fails here and does not quietly test something else.
        ASSERT_TRUE(testing_support::liesOn(hub.harness.stage(), tap.at, tap.spot));
        hub.harness.tap(tap.at);
        switch (tap.does) {
        case Does::OpensTheSearch:
            EXPECT_TRUE(hub.overlay());
            break;
        case Does::AsksForASignIn:
            // Nobody has signed in, so the prize tile goes no further than this alert.
            EXPECT_EQ(hub.harness.alertTitle(), "Please Login To Spin");
            break;
        case Does::AsksForTheRegionsRaces:
            EXPECT_TRUE(hub.harness.until([&] {
                return !hub.harness.standIns.backend().requests("events/region/1").isEmpty();
            }));
            break;
        case Does::OpensTheShop:
            EXPECT_EQ(hub.harness.browser.opened.size(), 1);
            break;
        }
    }
}

// The prize tile: the gate decides, the machine opens over the launch screen.

struct GateCase {
    // SignedOut and NeverSpun have the same last spin and differ only in the sign-in, which shows
    // that the account alone decides between them.
    const char* name;
    bool signedIn;
    const char* lastSpin; ///< "today" for today's day of the year.
    const char* alert;    ///< Empty: none, and the spin is asked for.
};

class StartHubPrizeGate : public ::testing::TestWithParam<GateCase>, public StartHubHarness {};

TEST_P(StartHubPrizeGate, AnswersATapOnThePrizeTile)
{
    const GateCase& row = GetParam();
    if (row.signedIn)
        signIn();
    // The app's clock starts at the harness's making, today.
    const QString lastSpin = QString(row.lastSpin) == "today"
                                 ? shell::SpinAllowance::dayOfYear(QDate::currentDate())
                                 : row.lastSpin;
    // signIn() also makes this folder, but the signed-out case skips it, so it has to be made here
    // before the file is written.
    QDir().mkpath(harness.data.path() + "/documents");
    platform::writeText(documents(shell::SpinAllowance::lastSpinFile), lastSpin);
    ASSERT_TRUE(open());
    harness.tap(tileAt(2));
    // Looks at the first character: an empty string starts with its terminator, so `spins` is true
    // exactly when no alert is expected.
    const bool spins = !*row.alert;
    if (spins) {
        ASSERT_TRUE(harness.until([&] { return hub().machine() != nullptr; }));
    }
    // Holds for every case: with a spin granted no alert is up, and the title is expected to be
    // empty.
    EXPECT_EQ(harness.alertTitle(), row.alert);
    const auto asked = harness.standIns.backend().requests("/app/prizes/spin/1");
    ASSERT_EQ(asked.size(), spins ? 1 : 0);
    // The rest looks at the machine, which is expected only when a spin was asked for.
    if (!spins)
        return;
    EXPECT_EQ(asked[0].header("X-RazuRivod"), sample::demoAccount.token);
    // The hub goes off the screen; the machine lies between the side menu and the title bar.
    EXPECT_EQ(eventListGroup().y(), 1000);
    EXPECT_EQ(eventListGroup().alpha(), 0);
    EXPECT_EQ(harness.services().titleBar.nameText.text(), "");
    const QList<engine::Node*> layers = harness.services().scenes.viewOf("view1")->nodes();
    // Guards the indexing below, which counts back three from the end.
    ASSERT_GE(layers.size(), 3);
    EXPECT_EQ(layers[layers.size() - 3], &harness.services().sideMenu.globalIconsGroup);
    EXPECT_EQ(layers[layers.size() - 2], hub().trainingGroup());
    EXPECT_EQ(layers.back(), &harness.services().titleBar.menuGroup);
    EXPECT_EQ(harness.services().scenes.current(), "view1");
    // The machine exists before it is built, so this second wait comes before looking for its
    // text.
    ASSERT_TRUE(harness.until([&] { return hub().machine()->isBuilt(); }));
    EXPECT_TRUE(harness.visibleText("Spins Left"));
}

// An empty alert marks the two cases that spin. SpunToday is refused because its file holds the
// day of the year worked out when the test runs.
INSTANTIATE_TEST_SUITE_P(
    , StartHubPrizeGate,
    ::testing::Values(GateCase{"SignedOut", false, "1", "Please Login To Spin"},
                      GateCase{"SpunToday", true, "today", "Only one spin per day"},
                      GateCase{"NeverSpun", true, "1", ""},
                      GateCase{"SpunOnAnotherDay", true, "000", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The race tile: the events of region 1 go to the race hub.

QJsonArray regionEvents(int count)
{
    // Index 1 gives id 901 and the name "Region Race 1", which the race hub's table is expected to
    // show.
    QJsonArray list;
    for (int index = 1; index <= count; ++index)
        list << QJsonObject{{"id", 900 + index},
                            {"name", QString("Region Race %1").arg(index)},
                            {"city", "Springfield"},
                            {"timeStartLocal", "07/14/2027 08:00"}};
    return list;
}

TEST_F(StartHub, TheRaceTileOpensTheRaceHubFirstMadeWithTheRegionsEvents)
{
    harness.standIns.backend().answer("events/region/1", demo::jsonListReply(regionEvents(1)));
    // The launch's own lists never come: the race hub is first made by the tile.
    harness.standIns.backend().hold("webappsearch");
    // start() is used in place of open(), which first takes the launch on into the race hub; here
    // that hub must not exist before the tile is tapped.
    harness.start();
    harness.services().catalogue.open("start-hub");
    ASSERT_TRUE(launchScreen().startHub());
    harness.tap(tileAt(3));
    ASSERT_TRUE(harness.until([&] { return harness.services().scenes.current() == "races"; }));
    const auto asked = harness.standIns.backend().requests("events/region");
    // The search text matches any region, so a size of one also rules out a request for another
    // region.
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].target, "/marvo-server/events/region/1");
    auto* raceHub = testing_support::findHub(harness);
    ASSERT_TRUE(raceHub);
    ASSERT_EQ(raceHub->eventList().raceDataTableDL().size(), 1u);
    EXPECT_EQ(raceHub->eventList().raceDataTableDL()[0].name, "Region Race 1");
    // Released only after the checks, so the entry seen in the table cannot have come from the
    // launch's lists.
    harness.standIns.backend().release("webappsearch");
}

TEST_F(StartHub, BackInTheRaceHubTheSideMenuAndTitleBarAreBack)
{
    // open() has already been through the race hub, so unlike the test above this one returns to a
    // hub that was made earlier.
    ASSERT_TRUE(open());
    harness.tap(tileAt(3));
    ASSERT_TRUE(harness.until([&] { return harness.services().scenes.current() == "races"; }));
    // These are the same two groups that framed the hub in "view1"; they must now be the lowest
    // and highest layers of "races".
    const QList<engine::Node*> layers = harness.services().scenes.viewOf("races")->nodes();
    EXPECT_EQ(layers.front(), &harness.services().sideMenu.globalIconsGroup);
    EXPECT_EQ(layers.back(), &harness.services().titleBar.menuGroup);
    EXPECT_TRUE(harness.services().titleBar.menuButton.isTouchable());
}

TEST_F(StartHub, TheMenuButtonSlidesTheHubAsideOverTheMenusRowsAndBack)
{
    ASSERT_TRUE(open());
    harness.settle(8000);
    harness.tap({23.5, 35});
    harness.pass(600);
    // Hub and title bar move by the same 200. The prize tile's centre thereby goes from x 160 to
    // 360, well clear of the tap at x 100 below.
    EXPECT_EQ(eventListGroup().x(), 200);
    EXPECT_EQ(harness.services().titleBar.menuGroup.x(), 200);
    EXPECT_FALSE(hub().searchOverlay());
    // Row 1 answers, not the prize tile beneath where the row was before.
    harness.tap({100, 180});
    harness.pass(600);
    EXPECT_EQ(eventListGroup().x(), 0);
    // With nobody signed in, a tap that reached the prize tile would have raised its sign-in
    // alert, so no alert means the menu row took it.
    EXPECT_FALSE(harness.alerts().isShowing()) << harness.alertTitle().toStdString();
    // The one request comes from the menu's row, as no tile was tapped in this test.
    EXPECT_TRUE(harness.until(
        [&] { return harness.standIns.backend().requests("events/region").size() == 1; }));
}

TEST_F(StartHub, AnEmptyRegionLeavesTheHubAndAFailureSaysWhoops)
{
    ASSERT_TRUE(open());
    harness.standIns.backend().answer("events/region/1", demo::jsonListReply({}));
    harness.tap(tileAt(3));
    ASSERT_TRUE(harness.until(
        [&] { return harness.standIns.backend().requests("events/region").size() == 1; }));
    // The request being recorded does not mean its reply has been handled; time passes so that a
    // scene change or alert would show.
    harness.pass(300);
    EXPECT_EQ(harness.services().scenes.current(), "view1");
    EXPECT_FALSE(harness.alerts().isShowing());

    // The reply now breaks off. Tapping again also shows that the empty result left the tile
    // working.
    harness.standIns.backend().answer("events/region/1", demo::Reply{.cutShort = true});
    harness.tap(tileAt(3));
    ASSERT_TRUE(harness.until([&] { return harness.alerts().isShowing(); }));
    EXPECT_EQ(harness.alertTitle(), "Whoops!");
    EXPECT_FALSE(harness.alerts().current()->message.isEmpty());
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"OK"});
    EXPECT_EQ(harness.services().scenes.current(), "view1");
}

} // namespace
