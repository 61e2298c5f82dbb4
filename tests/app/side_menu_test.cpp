/*
 * Drives the side menu of a running app by taps and by direct calls to its controller, moving the
 * harness's clock by hand so that positions can be read in the middle of a slide. The title bar,
 * the list and the menu box rest at x 0 when the menu is closed and at 200 when it is open, and
 * the tests read them together to catch a part left behind. Others check what each row does,
 * signed in or out, and that the named screens open in their state. The hub must have started
 * before any of its parts is looked up.
 */
#include "account_steps.h"
#include "engine/shapes.h"
#include "race_hub/event_list.h"
#include "shell/account.h"
#include "shell/screen_catalogue.h"
#include "support/taps.h"

namespace {

using namespace account_steps;

// References rather than copies, so each read gives the position at that moment. They point into
// the running app: build this after startInHub() and let it go before the harness.
struct Moving {
    engine::Group& list;
    engine::Group& titleBar;
    engine::Rect& box;
    engine::Button& webSite;

    explicit Moving(AppHarness& harness)
        : list(hub(harness).listGroup()),
          titleBar(harness.services().titleBar.menuGroup),
          box(harness.services().sideMenu.topMenuBox),
          webSite(harness.services().sideMenu.webSiteButton1)
    {}
};

// Follows one opening and closing along the clock. Counted from the touch, 100 + 200 = 300 catches
// the overshoot at x 250, and 230 more, 530 in all, finds everything at rest at 200.
TEST(SideMenu, SlidesOverTheListAndClosesByATapBesideIt)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    Moving moving(harness);
    EXPECT_EQ(moving.webSite.alpha(), 0);

    // A touch that is cancelled rather than lifted works the menu all the same.
    harness.stage().touch(engine::Touch::Phase::Began, menuButton);
    harness.stage().touch(engine::Touch::Phase::Cancelled, menuButton);
    harness.pass(100);
    // For half a second every touch is swallowed: this one does not switch the list.
    harness.tap(row(1));
    harness.pass(200);
    EXPECT_EQ(moving.titleBar.x(), 250);
    EXPECT_EQ(moving.list.x(), 250);
    harness.pass(230);
    for (double x : {moving.titleBar.x(), moving.list.x(), moving.box.x()})
        EXPECT_EQ(x, 200);
    EXPECT_EQ(moving.webSite.alpha(), 1);
    // The label names the list that row 1 would switch to. "Past Events" therefore also shows that
    // the early tap on row 1 left the upcoming list in place.
    EXPECT_EQ(harness.services().sideMenu.inspireText->text(), "Past Events");

    harness.tap(besideTheMenu);
    harness.pass(250);
    for (double x : {moving.titleBar.x(), moving.list.x(), moving.box.x()})
        EXPECT_EQ(x, 0);
    EXPECT_EQ(moving.webSite.alpha(), 0);
    EXPECT_FALSE(menu(harness).controller().isOpen());
    EXPECT_FALSE(hub(harness).racePage()) << "the tap beside the menu reached the list";
    // An animation or timer left running would keep the clock supplied with due work, even though
    // every position already looks right.
    harness.settle(1000);
    EXPECT_FALSE(harness.clock().nextDue()) << "something still ticks at rest";
}

// One moment and place for a tap during the opening slide. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct Interruption {
    const char* name;
    qint64 after;
    QPointF at;
};

class SideMenuInterrupted : public ::testing::TestWithParam<Interruption> {};

// Interrupting one slide with another could leave the parts at different places, so all three must
// return to 0, and a second opening must again reach 200.
TEST_P(SideMenuInterrupted, ATapDuringTheOpeningSlideClosesItCleanly)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    Moving moving(harness);
    harness.tap(menuButton);
    harness.pass(GetParam().after);
    // Without this guard a shorter slide would turn the case into an ordinary close, which would
    // pass without testing the interruption.
    ASSERT_NE(moving.titleBar.x(), 200) << "the slide has ended already";
    harness.tap(GetParam().at);
    harness.settle(2000);
    for (double x : {moving.titleBar.x(), moving.list.x(), moving.box.x()})
        EXPECT_EQ(x, 0);
    EXPECT_FALSE(menu(harness).controller().isOpen());
    EXPECT_EQ(moving.webSite.alpha(), 0);

    // And it opens again as it should.
    harness.tap(menuButton);
    harness.settle(1000);
    EXPECT_EQ(moving.titleBar.x(), 200);
    EXPECT_EQ(moving.list.x(), 200);
}

// The moments are tied to the slide's timing. At 100 the parts are still moving outward; 515 falls
// after the half second in which a row does not answer and before the rest seen at 530. Changing
// the slide's length means choosing them again.
INSTANTIATE_TEST_SUITE_P(, SideMenuInterrupted,
                         ::testing::Values(Interruption{"BesideTheMenuWhileItOvershoots", 100,
                                                        besideTheMenu},
                                           Interruption{"OnARowWhileItSettles", 515, row(3)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SideMenu, RowOneSwitchesTheListAndRowFiveWaitsForASignIn)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    const shell::SideMenu& side = harness.services().sideMenu;
    openMenu(harness);
    // Signed out, row 5 has no label and takes no part.
    EXPECT_EQ(side.contactText->text(), "");
    // The wait of 600 outlasts the half second in which rows do not answer after an opening, so a
    // menu still open means that row 5 was ignored, not that its effect was yet to come.
    harness.tap(row(5));
    harness.pass(600);
    EXPECT_TRUE(menu(harness).controller().isOpen());

    // Row 5 left the menu open, so row 1 can be tapped without opening it again.
    harness.tap(row(1));
    harness.settle(1000);
    EXPECT_FALSE(menu(harness).controller().isOpen());
    EXPECT_TRUE(hub(harness).eventList().showsPast());
    EXPECT_TRUE(harness.visibleText(demo::sample::bigRace.name));
    EXPECT_EQ(side.inspireText->text(), "Upcoming Events");

    // Row 3 only closes the menu.
    tapRow(harness, 3);
    EXPECT_FALSE(menu(harness).controller().isOpen());
    EXPECT_TRUE(hub(harness).eventList().showsPast());
    EXPECT_FALSE(panel(harness));
}

// The profile is opened first so that the rule has something to clear away. The user is signed in
// before the start, and the label "Logout" and the token must both survive.
TEST(SideMenu, RowFourIsDeadButItsRuleShowsTheListAloneAndKeepsTheUser)
{
    AppHarness harness;
    hub_steps::signedInBefore(harness);
    ASSERT_TRUE(startInHub(harness));
    tapRow(harness, 2);
    ASSERT_TRUE(menu(harness).profilePanel());
    openMenu(harness);
    harness.tap(row(4));
    harness.pass(600);
    EXPECT_TRUE(menu(harness).controller().isOpen()) << "no opening listens to row 4";

    // Since a tap on row 4 does nothing, the rule behind it is reached by handing its id straight
    // to the controller.
    menu(harness).controller().menuButtonFunction("menu box4");
    harness.settle(1000);
    EXPECT_FALSE(menu(harness).controller().isOpen());
    EXPECT_FALSE(menu(harness).profilePanel());
    EXPECT_EQ(hub(harness).listGroup().alpha(), 1);
    EXPECT_EQ(hub(harness).listGroup().y(), 0);
    EXPECT_FALSE(harness.alerts().isShowing()) << "it asks nothing";
    EXPECT_EQ(harness.services().sideMenu.contactText->text(), "Logout");
    EXPECT_TRUE(harness.services().account.userToken());
    // The title bar ends on top: its menu button works.
    harness.tap(menuButton);
    harness.settle(1000);
    EXPECT_TRUE(menu(harness).controller().isOpen());
}

TEST(SideMenu, ATapOnARowsLabelOrEmptyPartOrOnTheWebSitesLabelDoesWhatTheRowSays)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    const shell::SideMenu& side = harness.services().sideMenu;
    race_hub::EventList& list = hub(harness).eventList();
    enum class Does { SwitchesTheList, OpensTheSignIn, OpensTheWebSite };
    // The labels stand at x 40, each row 200 wide; the web site's button lies at the foot.
    const struct {
        const char* what;
        testing_support::Spot spot;
        QPointF at;
        Does does;
    } cases[] = {
        {"row 1's label", testing_support::Spot::Label, {60, 180}, Does::SwitchesTheList},
        {"row 1's empty part", testing_support::Spot::Empty, {170, 180}, Does::SwitchesTheList},
        {"row 2's label", testing_support::Spot::Label, {55, 220}, Does::OpensTheSignIn},
        {"row 2's empty part", testing_support::Spot::Empty, {170, 220}, Does::OpensTheSignIn},
        {"the web site's label", testing_support::Spot::Label, {50, 460}, Does::OpensTheWebSite},
        {"the web site's empty part",
         testing_support::Spot::Empty,
         {185, 460},
         Does::OpensTheWebSite},
    };
    // All cases share one app, so each must leave the menu closed for the next. The list's side
    // carries over: the first case switches to past events and the second back to upcoming ones,
    // which is why the state is read before each tap.
    for (const auto& tap : cases) {
        SCOPED_TRACE(tap.what);
        openMenu(harness);
        ASSERT_TRUE(menu(harness).controller().isOpen());
        // Confirms that the point really hits the label or the empty part; after a change of
        // layout, both cases of a row could otherwise test the same spot.
        ASSERT_TRUE(testing_support::liesOn(harness.stage(), tap.at, tap.spot));
        const bool past = list.showsPast();
        const auto opened = harness.browser.opened.size();
        harness.tap(tap.at);
        harness.settle(1000);
        switch (tap.does) {
        case Does::SwitchesTheList:
            EXPECT_EQ(list.showsPast(), !past);
            EXPECT_FALSE(menu(harness).controller().isOpen());
            break;
        case Does::OpensTheSignIn:
            ASSERT_TRUE(panel(harness));
            // Cancelling clears the sign-in panel away so that the next case finds the hub as it
            // was.
            harness.tap(cancelButton);
            harness.settle(1000);
            ASSERT_FALSE(panel(harness));
            break;
        case Does::OpensTheWebSite:
            // An ASSERT because last() must not be called on an empty list.
            ASSERT_EQ(harness.browser.opened.size(), opened + 1);
            EXPECT_EQ(harness.browser.opened.last(), QUrl(harness.services().brand.websiteURLVar));
            harness.tap(besideTheMenu);
            harness.settle(1000);
            break;
        }
        ASSERT_FALSE(menu(harness).controller().isOpen());
        EXPECT_EQ(side.inspireText->text(), list.showsPast() ? "Upcoming Events" : "Past Events");
    }
}

TEST(SideMenuScreens, EachOpensItsState)
{
    // Each screen gets a fresh app. The returned harness lives until the end of the calling
    // statement, long enough for the panel looked up in it to be read. The checks inside are
    // EXPECTs, since an ASSERT cannot leave a lambda that returns a value.
    const auto opened = [](const char* screen) {
        auto harness = std::make_unique<AppHarness>();
        EXPECT_TRUE(harness->startInHub());
        EXPECT_TRUE(harness->services().catalogue.open(screen)) << screen;
        harness->settle(2000);
        return harness;
    };
    EXPECT_TRUE(menu(*opened("side-menu")).controller().isOpen());
    EXPECT_EQ(panel(*opened("sign-in"))->mode(), components::SignInPanelMode::SignIn);
    EXPECT_EQ(panel(*opened("register"))->mode(), components::SignInPanelMode::RegisterNames);
    EXPECT_TRUE(panel(*opened("terms"))->termsOverlay());
    EXPECT_TRUE(panel(*opened("password-reset"))->resetOverlay());
    EXPECT_TRUE(menu(*opened("profile")).profilePanel());
}

} // namespace
