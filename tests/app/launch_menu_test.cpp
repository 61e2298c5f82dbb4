#include "account_steps.h"
#include "components/build_up.h"
#include "components/follow_toggle.h"
#include "components/profile_panel.h"
#include "components/profile_results.h"
#include "components/sign_in_panel.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "hub_steps.h"
#include "launch/launch_menu.h"
#include "launch/launch_module.h"
#include "launch/launch_screen.h"
#include "launch/prize_panel.h"
#include "platform/files.h"
#include "race_hub/event_list.h"
#include "shell/account.h"
#include "shell/hand_over.h"
#include "shell/prize_rules_page.h"
#include "shell/screen_catalogue.h"
#include "shell/spin_allowance.h"
#include "support/log_capture.h"

namespace {

using account_steps::besideTheMenu;
using account_steps::menuButton;
using account_steps::row;
using testing_support::AppHarness;
namespace sample = demo::sample;

// Checked while compiling, so a changed frame time stops the build before a test can run.
static_assert(components::BuildUp::frameTime(4) == 300);
static_assert(components::BuildUp::dotFrameTime(2) == 1000);

/// A panel of another part of the launch screen: a group, and a flag that tells it went.
class StandInPanel : public launch::LaunchPanel {
public:
    // The flag is written by the destructor, so it has to outlive the panel. A test that keeps it
    // in a local must have the panel closed before its body ends.
    StandInPanel(engine::Group& view, bool& gone) : group_(view.group()), gone_(gone) {}
    ~StandInPanel() override
    {
        gone_ = true;
        // The panel only refers to its group, so it takes the group out of the view itself.
        group_.remove();
    }
    engine::Group& group() override { return group_; }

private:
    engine::Group& group_;
    bool& gone_;
};

/// The app on the hub, then the launch screen again with its own side menu in force.
class LaunchMenu : public ::testing::Test {
protected:
    // Call this first in a test, unless the test opens the launch screen by its own steps; the
    // accessors below need that screen to exist.
    void start(bool signedIn = false)
    {
        // The name file and the token have to be in place before the app starts.
        if (signedIn)
            hub_steps::signedInBefore(harness);
        ASSERT_TRUE(harness.startInHub());
        harness.settle(3000);
        ASSERT_TRUE(harness.services().catalogue.open("launch-menu"));
        harness.settle(1000);
    }

    launch::LaunchScreen& screen()
    {
        // The result of the lookup is dereferenced, so the launch screen must have been opened by
        // now.
        return *dynamic_cast<launch::LaunchScreen*>(
            harness.services().scenes.find(launch::LaunchScreen::name));
    }
    launch::LaunchModule& module() { return screen().module(); }
    launch::LaunchMenu& menu() { return module().menu(); }
    bool isOpen() { return menu().controller().isOpen(); }
    // One group shared by the screens. Its parent is the view of the screen that holds the title
    // bar, which is how the tests tell who has it.
    engine::Group& titleBar() { return harness.services().titleBar.menuGroup; }
    // An open profile or machine parks this group at y 1000 with alpha 0. The menu then slides the
    // panel and leaves this at x 0.
    engine::Group& content() { return *screen().eventListGroup(); }
    engine::Button& webSite() { return harness.services().sideMenu.webSiteButton1; }
    launch::PrizePanel* machinePanel()
    {
        // Null when nothing is filed under the train key, so it also answers whether the machine
        // is open. Ask again after each step instead of keeping the pointer, as closing destroys
        // the panel.
        return dynamic_cast<launch::PrizePanel*>(module().panel(launch::LaunchPanel::train));
    }

    void openMenu()
    {
        harness.tap(menuButton);
        // Opening takes 300 ms out to x 250 and up to 230 ms back to x 200, 530 ms in all, so 600
        // finds the menu at rest.
        harness.pass(600);
    }
    // Expects a closed menu, since it begins by opening it. The second wait covers the 250 ms the
    // menu takes to close.
    void tapRow(int number)
    {
        openMenu();
        harness.tap(row(number));
        harness.pass(600);
    }
    int requests(const QByteArray& part)
    {
        // Counts from the start of the test, not since the last call. To show that a step asked
        // for nothing, compare with the count before it.
        return int(harness.standIns.backend().requests(part).size());
    }
    // Taken from the harness's clock and not the computer's, in the form the spin allowance
    // stores.
    QString today() { return shell::SpinAllowance::dayOfYear(harness.clock().dateTime().date()); }
    /// Opens the slot machine through row 2, and waits until it is built and its rules, which
    /// take every touch at first, have moved off.
    void openMachine()
    {
        tapRow(2);
        // The panel is tested first because the condition is also polled while there is no panel
        // yet to ask for its machine.
        ASSERT_TRUE(
            harness.until([&] { return machinePanel() && machinePanel()->machine().isBuilt(); }));
        harness.pass(5750);
    }

    // The test framework builds a new fixture for each test, so account files, keychain and
    // request counts never carry over from one to the next.
    AppHarness harness;
};

TEST_F(LaunchMenu, ShowsTheLaunchScreenAgainWithoutItsLoader)
{
    start();
    EXPECT_EQ(harness.services().scenes.current(), "view1");
    // The start of the app accounts for one of the two, opening the launch screen again for the
    // other.
    EXPECT_EQ(requests("webappsearch"), 2) << "the loader ran again";
    EXPECT_EQ(titleBar().parentGroup(), &screen().view());
    EXPECT_FALSE(isOpen());
}

TEST_F(LaunchMenu, OpensInTwoMotionsAndClosesByTheButtonOrBesideIt)
{
    start();
    // Open, the menu button lies right of x 200, where a tap closes the menu as one beside it.
    for (const QPointF closer : {menuButton + QPointF(200, 0), besideTheMenu}) {
        // A cancelled touch works the menu as one that ended.
        harness.stage().touch(engine::Touch::Phase::Began, menuButton);
        harness.stage().touch(engine::Touch::Phase::Cancelled, menuButton);
        harness.pass(300);
        // The first motion overshoots: 250 here, then back to the resting 200 checked below.
        EXPECT_EQ(titleBar().x(), 250);
        EXPECT_EQ(content().x(), 250);
        harness.pass(230);
        for (double x : {titleBar().x(), content().x(), harness.services().sideMenu.topMenuBox.x()})
            EXPECT_EQ(x, 200);
        EXPECT_EQ(webSite().alpha(), 1);
        EXPECT_TRUE(isOpen());

        harness.tap(closer);
        harness.pass(200);
        EXPECT_EQ(content().x(), 0) << "the content comes back in 200 ms";
        // The title bar takes 250 ms to return, 50 more than the content, so at 200 ms it must
        // still be on its way.
        EXPECT_NE(titleBar().x(), 0);
        harness.pass(50);
        EXPECT_EQ(titleBar().x(), 0);
        EXPECT_EQ(harness.services().sideMenu.topMenuBox.x(), 0);
        EXPECT_EQ(webSite().alpha(), 0);
        EXPECT_FALSE(isOpen());
        harness.pass(500);
    }
    // Closing did nothing else: no row acted.
    EXPECT_EQ(harness.services().scenes.current(), "view1");
    EXPECT_FALSE(harness.alerts().isShowing());
    // Both closing taps could have landed on a row. A request here would mean that row 1 had
    // acted.
    EXPECT_EQ(requests("events/region"), 0);
    harness.settle(1000);
    EXPECT_FALSE(harness.clock().nextDue()) << "something still ticks at rest";
}

TEST_F(LaunchMenu, TheEventDayHubsContentSlidesWithTheMenuWhileThatHubExists)
{
    ASSERT_TRUE(harness.startInHub());
    harness.settle(3000);
    ASSERT_TRUE(harness.services().catalogue.open("home"));
    harness.settle(2000);
    ASSERT_TRUE(harness.services().catalogue.open("launch-menu"));
    // Looked up after the launch screen has taken over: the view must still exist though its scene
    // is no longer the current one.
    engine::Group* eventDay = harness.services().scenes.viewOf("home");
    ASSERT_TRUE(eventDay);
    openMenu();
    EXPECT_EQ(eventDay->x(), 200);
    harness.tap(besideTheMenu);
    harness.pass(200);
    EXPECT_EQ(eventDay->x(), 0);
}

TEST_F(LaunchMenu, SignedOutRowFiveTakesNoPartAndRowThreeOpensTheSignIn)
{
    start();
    openMenu();
    harness.tap(row(5));
    harness.pass(600);
    EXPECT_TRUE(isOpen());
    // Tapped without opening the menu again, because row 5 left it open.
    harness.tap(row(3));
    harness.pass(600);
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(module().signIn().panel());
    EXPECT_TRUE(harness.visibleText("Forgot your password?"));
    EXPECT_FALSE(module().profile().panel());
}

TEST_F(LaunchMenu, AfterSigningInOrRegisteringTheLogoutRowAnswersWithTheMenuClosed)
{
    start();
    // Typing needs a window with the keyboard focus.
    QWidget& window = harness.app->window(1);
    window.show();
    QApplication::setActiveWindow(&window);
    // Finds the panel afresh at each call. The same two fields serve both steps of registering:
    // first the names, then, after the login button, the address and password.
    const auto fillIn = [&](const QString& first, const QString& second) {
        components::SignInPanel& panel = *module().signIn().panel();
        account_steps::type(harness, panel.emailField(), first);
        account_steps::type(harness, panel.pwField(), second);
        account_steps::submit(panel.pwField());
    };
    // With the menu closed, a tap where row 5 lies opens the menu and asks nothing about logging
    // out. The helper closes the menu again, so it leaves things as it found them.
    const auto logoutRowOpensTheMenu = [&] {
        EXPECT_FALSE(isOpen());
        harness.tap(row(5));
        harness.pass(600);
        EXPECT_TRUE(isOpen()) << "the logout row has no handler";
        harness.tap(besideTheMenu);
        harness.pass(600);
    };

    tapRow(3);
    ASSERT_TRUE(module().signIn().panel());
    fillIn(sample::demoAccount.email, sample::demoAccount.password);
    harness.tap(account_steps::loginButton);
    ASSERT_EQ(account_steps::awaitAlert(harness), "Success / You are logged in!");
    account_steps::choose(harness, 1);
    harness.pass(600);
    logoutRowOpensTheMenu();

    // Signed out by that row, a new account signs in the same way.
    tapRow(5);
    // This time the menu was opened first, and the same row does ask.
    ASSERT_EQ(harness.alertTitle(), "Logout");
    harness.alerts().choose(1);
    harness.pass(600);
    tapRow(3);
    ASSERT_TRUE(module().signIn().panel());
    harness.tap(account_steps::createButton);
    fillIn("Jo", "van Lind");
    harness.tap(account_steps::loginButton);
    fillIn("jo.lind@raceapp.example", "trail-mix-9");
    harness.tap(account_steps::loginButton);
    harness.tap(account_steps::termsCheckbox);
    harness.tap(account_steps::termsConfirm);
    ASSERT_EQ(account_steps::awaitAlert(harness), "Success / Account Created");
    account_steps::choose(harness, 1);
    harness.pass(600);
    logoutRowOpensTheMenu();
}

TEST_F(LaunchMenu, SignedInRowThreeOpensTheProfileWhichSlidesWithTheMenuAndOpensItsResults)
{
    start(true);
    tapRow(3);
    components::ProfilePanel* profile = module().profile().panel();
    ASSERT_TRUE(profile);
    // The panel is there at once but its results come later; the row tapped below needs them.
    ASSERT_TRUE(harness.until([&] { return profile->results() != nullptr; }));
    EXPECT_FALSE(module().signIn().panel());
    // Moved away and made transparent, not destroyed: closing the panel brings the same group
    // back.
    EXPECT_EQ(content().y(), 1000);
    EXPECT_EQ(content().alpha(), 0);

    // The menu slides the profile, not the hidden content, and leaves the web-site button.
    engine::Group& store = profile->profilePanelGroup();
    openMenu();
    EXPECT_EQ(store.x(), 200);
    EXPECT_EQ(content().x(), 0);
    EXPECT_EQ(webSite().alpha(), 0);
    harness.tap(besideTheMenu);
    harness.pass(250);
    EXPECT_EQ(store.x(), 0);
    harness.pass(500);

    // A result row: the page is titled and its upload bar files under the row's event.
    harness.tap(
        profile->results()->ProfileListScrollGroup().content().mapToScene(QPointF(160, 230)));
    // The tap point was given in the list's own coordinates and mapped to the scene, so it finds
    // the same row wherever the panel stands.
    ASSERT_TRUE(hub_steps::shows(harness, "Share Your Results to Win"));
    EXPECT_EQ(profile->profileNameText()->text(), "Results");
    EXPECT_TRUE(harness.visibleText(QString("Bib # ") + sample::demoRunner.bib));
    ASSERT_TRUE(harness.until([&] { return requests("raceimages/search") > 0; }));
    harness.tap(hub_steps::uploadBar);
    EXPECT_EQ(harness.services().scenes.current(), "photoUpload");
    // The upload page learns its event through the shared hand-over, so the id must be that of the
    // row opened above.
    EXPECT_EQ(harness.services().handOver.uploadRaceId, sample::festival.id);
}

TEST_F(LaunchMenu, TheResultPagesFollowToggleWritesTheMarkerAndSwapsItsBareButtons)
{
    start(true);
    tapRow(3);
    components::ProfilePanel* profile = module().profile().panel();
    ASSERT_TRUE(profile);
    ASSERT_TRUE(harness.until([&] { return profile->results() != nullptr; }));
    harness.settle(1000);
    harness.tap(
        profile->results()->ProfileListScrollGroup().content().mapToScene(QPointF(160, 230)));
    ASSERT_TRUE(hub_steps::shows(harness, "Share Your Results to Win"));
    // The page makes no follow button of its own.
    EXPECT_FALSE(menu().resultFollowToggle());
    const QString marker = harness.data.path() + "/documents/followEvent1.txt";
    ASSERT_FALSE(QFile::exists(marker));

    // The test has to ask for the toggle itself; the result page must be open, or the call returns
    // null as at the end of this test.
    components::FollowToggle* toggle = menu().makeResultFollowToggle();
    ASSERT_TRUE(toggle);
    engine::Group& page = *module().profile().profileResultsView();
    const QPointF at = page.mapToScene(QPointF(255, 60));
    // Both buttons have the same centre, so one tap point serves to follow and then to unfollow.
    for (engine::Button* button : {&toggle->followButton(), &toggle->followButton2()}) {
        EXPECT_EQ(button->size(), QSizeF(120, 30));
        EXPECT_EQ(button->sceneBoundingRect().center(), at);
        EXPECT_TRUE(button->label().isEmpty());
        for (engine::Node* node : button->nodes())
            EXPECT_FALSE(dynamic_cast<engine::Image*>(node)) << "no art";
    }
    harness.tap(at);
    EXPECT_TRUE(QFile::exists(marker));
    EXPECT_EQ(platform::readText(marker), QString());
    EXPECT_TRUE(toggle->isFollowing());
    harness.tap(at);
    EXPECT_FALSE(toggle->isFollowing());
    EXPECT_TRUE(QFile::exists(marker)) << "unfollowing leaves the marker";

    // It goes with the profile.
    module().closeOtherPanel();
    // Null because the result page went with the panel. The earlier toggle pointer must not be
    // used from here on.
    EXPECT_FALSE(menu().makeResultFollowToggle());
}

TEST_F(LaunchMenu, TheSlotMachineTakesTheProfilesPlace)
{
    start(true);
    tapRow(3);
    ASSERT_TRUE(module().profile().panel());
    openMachine();
    EXPECT_FALSE(module().profile().panel());
    // The module's store entry must be empty too, not just the profile's own pointer.
    EXPECT_FALSE(module().panel(launch::LaunchPanel::store));
}

struct RegionCase {
    // Becomes the end of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    std::optional<demo::Reply> reply; ///< In place of the sample events.
    const char* scene;                ///< Where the user is afterwards.
    // The title expected once the reply has been dealt with.
    const char* alert;
};

// The fixture is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class LaunchRegionEvents : public LaunchMenu, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(LaunchRegionEvents, RowOneBringsRegionOnesEventsToTheHub)
{
    // This name hides the row() helper inside the test, so the row is tapped through tapRow.
    const RegionCase& row = GetParam();
    // Made before the row is tapped, so that the line waited for below cannot be missed.
    testing_support::LogCapture log;
    if (row.reply)
        harness.standIns.backend().answer("events/region", *row.reply);
    start();
    tapRow(1);
    ASSERT_TRUE(harness.until([&] { return requests("events/region") == 1; }));
    EXPECT_EQ(harness.standIns.backend().requests("events/region")[0].target,
              "/marvo-server/events/region/1");
    // A case that stays on the launch screen with no alert looks the same before the reply as
    // after it. The log line is the sign that the reply was handled; without this wait the check
    // below could pass too early.
    if (QString(row.scene) == "view1" && !*row.alert) {
        ASSERT_TRUE(harness.until([&] { return log.contains("no events"); }));
    }
    ASSERT_TRUE(harness.until([&] {
        return harness.services().scenes.current() == row.scene &&
               harness.alertTitle() == row.alert;
    })) << harness.alertTitle().toStdString();
    if (QString(row.scene) != "races")
        return;
    // The hub has its title bar and its own menu back.
    auto& hub = hub_steps::hub(harness);
    // The title bar moved from the launch screen's view to the hub's.
    EXPECT_EQ(titleBar().parentGroup(), &hub.view());
    harness.tap(menuButton);
    harness.pass(600);
    EXPECT_TRUE(hub.menu().controller().isOpen());
    EXPECT_EQ(hub.listGroup().x(), 200);
    harness.tap(besideTheMenu);
    harness.pass(600);

    // And the launch screen takes them again.
    ASSERT_TRUE(harness.services().catalogue.open("launch-menu"));
    openMenu();
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(content().x(), 200);
    // The hub still exists behind the launch screen, but its list must stay put: 200 for the
    // content in front, 0 for this one.
    EXPECT_EQ(hub.listGroup().x(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    , LaunchRegionEvents,
    ::testing::Values(
        RegionCase{"SomeEvents", std::nullopt, "races", ""},
        RegionCase{"NoEvents", demo::jsonListReply({}), "view1", ""},
        RegionCase{"NotAList", demo::htmlReply("<h1>Bad gateway</h1>", 502), "view1", ""},
        RegionCase{"CutShort", demo::Reply{.body = "[{", .cutShort = true}, "view1", "Whoops!"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LaunchMenu, RowTwoAsksASignedOutUserToLogIn)
{
    start();
    tapRow(2);
    EXPECT_EQ(harness.alertTitle(), "Please Login To Spin");
    EXPECT_EQ(harness.alerts().current()->message, "We need to email you in case you win");
    // The user is turned away before the server is asked for a prize.
    EXPECT_EQ(requests("prizes/spin"), 0);
}

TEST_F(LaunchMenu, RowTwoRefusesADaySpunAlready)
{
    start(true);
    // The user is signed in, so the refusal can come only from the day and not from the missing
    // login.
    ASSERT_TRUE(harness.services().spins.setLastSpinTime(today()));
    tapRow(2);
    EXPECT_EQ(harness.alertTitle(), "Only one spin per day");
    EXPECT_EQ(requests("prizes/spin"), 0);
    EXPECT_FALSE(machinePanel());
}

TEST_F(LaunchMenu, RowTwoOpensTheMachineOverTheLaunchScreenThenStaysQuiet)
{
    start(true);
    openMachine();
    // Opening the machine already asks for the spin, with no touch on the machine itself. The same
    // count further down shows that a second tap on row 2 asks for nothing more.
    EXPECT_EQ(requests("prizes/spin"), 1);
    EXPECT_EQ(harness.services().scenes.current(), "view1");
    EXPECT_EQ(harness.services().titleBar.nameText.text(), "");
    EXPECT_EQ(content().y(), 1000);
    EXPECT_EQ(content().alpha(), 0);
    // The panel hangs from the screen's view and not from the content group, whose alpha of 0
    // would hide it too.
    EXPECT_EQ(machinePanel()->group().parentGroup(), &screen().view());
    EXPECT_TRUE(machinePanel()->machine().lightsRunning());

    // The menu slides the machine, not the hidden content, and leaves the web-site button.
    openMenu();
    EXPECT_EQ(machinePanel()->group().x(), 200);
    EXPECT_EQ(content().x(), 0);
    EXPECT_EQ(webSite().alpha(), 0);
    // A signed-in user with a machine open is told nothing, and nothing is asked.
    harness.tap(row(2));
    harness.pass(600);
    EXPECT_EQ(machinePanel()->group().x(), 0);
    EXPECT_FALSE(harness.alerts().isShowing()) << harness.alertTitle().toStdString();
    EXPECT_EQ(requests("prizes/spin"), 1);

    // Row 1 turns the machine's lights off before it asks for the region's events.
    harness.standIns.backend().hold("events/region");
    // With the reply held back the app cannot move on to the hub, so the panel is still there to
    // be asked about its lights.
    tapRow(1);
    EXPECT_FALSE(machinePanel()->machine().lightsRunning());
    harness.standIns.backend().release("events/region");
}

TEST_F(LaunchMenu, LogoutOkClosesThePanelAndForgetsTheUserCancelChangesNothing)
{
    start(true);
    openMachine();
    const QString documents = harness.data.path() + "/documents/";
    ASSERT_TRUE(QFile::exists(documents + "name.txt"));

    tapRow(5);
    ASSERT_EQ(harness.alertTitle(), "Logout");
    EXPECT_EQ(harness.alerts().current()->message, "Are you sure?");
    EXPECT_EQ(harness.alerts().current()->buttons, (QStringList{"OK", "Cancel"}));
    // Buttons are numbered from 1 in the order listed: 1 is OK, 2 is Cancel.
    harness.alerts().choose(2);
    EXPECT_TRUE(machinePanel());
    EXPECT_TRUE(QFile::exists(documents + "name.txt"));
    EXPECT_TRUE(harness.keychain.entries.contains("user.txt"));

    // The name is gone already: the token goes all the same.
    ASSERT_TRUE(QFile::remove(documents + "name.txt"));
    tapRow(5);
    ASSERT_EQ(harness.alertTitle(), "Logout");
    harness.alerts().choose(1);
    harness.pass(100);
    EXPECT_FALSE(machinePanel());
    EXPECT_FALSE(harness.keychain.entries.contains("user.txt"));
    // The account must have forgotten the token as well, not just the keychain.
    EXPECT_FALSE(harness.services().account.userToken());
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Login");
    EXPECT_EQ(harness.services().sideMenu.contactText->text(), "");
    EXPECT_EQ(content().y(), 0);
    EXPECT_EQ(content().alpha(), 1);
    EXPECT_EQ(harness.services().scenes.current(), "view1");
    // Logging out is done on the device alone; the server is not told.
    EXPECT_EQ(requests("logout"), 0);
}

TEST_F(LaunchMenu, ClosingAnotherPanelTakesAtMostOneAndSparesTheOneNamed)
{
    start(true);
    openMachine();
    bool storeGone = false;
    module().openPanel(launch::LaunchPanel::store,
                       std::make_unique<StandInPanel>(screen().view(), storeGone));
    EXPECT_TRUE(harness.visibleText(shell::PrizeRulesPage::rulesLabel));

    // Naming the store spares it, so the machine goes. The next call finds only the store, spares
    // it again and closes nothing; the call without a name then takes it.
    module().closeOtherPanel(launch::LaunchPanel::store);
    EXPECT_FALSE(machinePanel());
    EXPECT_FALSE(storeGone);
    // The machine's rules button went with it: the next machine makes its own.
    EXPECT_FALSE(harness.visibleText(shell::PrizeRulesPage::rulesLabel));
    module().closeOtherPanel(launch::LaunchPanel::store);
    EXPECT_FALSE(storeGone);
    module().closeOtherPanel();
    EXPECT_TRUE(storeGone);

    openMachine();
    // Only the machine is open and it is the one named, so there is nothing left to close.
    module().closeOtherPanel(launch::LaunchPanel::train);
    EXPECT_TRUE(machinePanel()) << "the one named stays";
}

TEST_F(LaunchMenu, TheCaptionListenerRaisesTheFieldAndKeepsItsText)
{
    start();
    platform::TextField field(screen().view(), {.at = {160, 300}, .size = {200, 30}});
    module().inputListener(field, platform::TextField::Phase::Began);
    harness.pass(150);
    EXPECT_EQ(field.y(), 100);
    // Put back to its starting height, so that a move by a later phase can be seen.
    field.setY(300);
    field.setText("Sunrise finish");
    // Editing copies the field's text to the module and leaves the field where it is.
    module().inputListener(field, platform::TextField::Phase::Editing);
    EXPECT_EQ(module().textThing(), "Sunrise finish");
    EXPECT_EQ(field.y(), 300);
    // Submitting moves the field from 300 to 100, just as the first phase did.
    module().inputListener(field, platform::TextField::Phase::Submitted);
    harness.pass(150);
    EXPECT_EQ(field.y(), 100);
}

} // namespace
