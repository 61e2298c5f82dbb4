/*
 * Checks the panels that take the place of the hub's list (contact, prize machine and inspire) and
 * how they give way to one another and to the profile. The hub holds one panel at a time, while
 * the profile belongs to the side menu, so the tests ask both. A contact or inspire panel slides
 * in from x 200 to 0 in 250, and an open menu pushes a panel back to 200. The last two tests cover
 * the caption field's listener and the legal info alert.
 */
#include "account_steps.h"
#include "engine/group.h"
#include "engine/shapes.h"
#include "hub_steps.h"
#include "platform/text_field.h"
#include "race_hub/contact_panel.h"
#include "race_hub/inspire_panel.h"
#include "race_hub/prize_panel.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_web_views.h"
#include "shell/hand_over.h"
#include "shell/legal_info.h"
#include "shell/settings.h"
#include "shell/side_menu.h"
#include "support/app_harness.h"
#include "support/race_hub_scene.h"

namespace {

using testing_support::AppHarness;

// The slide is read at its start, middle and end: 200, something between, then 0 after 125 + 125 =
// 250. The middle is only bounded, so the curve of the slide may change but not its length.
TEST(ContactPanel, SlidesInOverTheHiddenListWithTheTelephoneNumber)
{
    AppHarness harness;
    // The number is set before the app starts, and the panel must show this one.
    harness.make({{"RACEAPP_CONTACT_PHONE_TEXT", "555-0199"}});
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    race_hub::ContactPanel::open(hub(harness));
    race_hub::SidePanel* panel = hub(harness).panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name(), "contact");
    EXPECT_EQ(panel->closedX(), 0);
    EXPECT_EQ(panel->group().x(), 200);
    harness.pass(125);
    EXPECT_GT(panel->group().x(), 0);
    EXPECT_LT(panel->group().x(), 200);
    harness.pass(125);
    EXPECT_EQ(panel->group().x(), 0);
    EXPECT_TRUE(harness.visibleText("555-0199"));
    EXPECT_EQ(hub(harness).listGroup().alpha(), 0);
    // Between the side menu and the title bar.
    const QList<engine::Node*> layers = hub(harness).view().nodes();
    // Nodes later in the list lie in front. The title bar must stay last, or an arriving panel
    // would cover it and its menu button.
    EXPECT_EQ(layers.back(), &harness.services().titleBar.menuGroup);
    EXPECT_EQ(layers[layers.size() - 2], &panel->group());
}

// closeOtherPanel() spares the panel whose name it is given and, without a name, closes whichever
// the hub holds. The prize panel goes by the name "train".
TEST(ContactPanel, AnotherPanelTakesItsPlaceAndOnlyItsOwnNameKeepsIt)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    race_hub::ContactPanel::open(hub(harness));
    hub(harness).closeOtherPanel("contact");
    EXPECT_TRUE(hub(harness).panel());
    race_hub::PrizePanel::runPrizeCall(hub(harness));
    ASSERT_TRUE(hub(harness).panel());
    EXPECT_EQ(hub(harness).panel()->name(), "train");
    // Looking for the telephone number after the new panel has had time to arrive shows that the
    // old panel's contents went too, not just the hub's hold on it.
    harness.pass(300);
    EXPECT_FALSE(harness.visibleText(harness.services().settings.contactPhoneText));
    hub(harness).closeOtherPanel();
    EXPECT_FALSE(hub(harness).panel());
}

// Gives null both when the hub has no panel and when it holds another kind, so tests can wait on
// it until the machine arrives.
race_hub::PrizePanel* prize(AppHarness& harness)
{
    return dynamic_cast<race_hub::PrizePanel*>(hub(harness).panel());
}

// Each id gets its own app because a spin changes what is open. Exactly one request must reach the
// backend: a handler that ran twice would spin twice.
TEST(SideMenuPanels, TheSpinIdsOpenTheMachineInThePlaceOfTheProfile)
{
    using namespace account_steps;
    for (const char* id : {"training99", "menu box299"}) {
        SCOPED_TRACE(id);
        AppHarness harness;
        hub_steps::signedInBefore(harness);
        ASSERT_TRUE(startInHub(harness));
        tapRow(harness, 2);
        ASSERT_TRUE(menu(harness).profilePanel());
        // No row carries these ids: the handler is told one, as a control with it would.
        openMenu(harness);
        menu(harness).controller().menuButtonFunction(id);
        // The machine is not there as soon as the handler returns, so the test waits for it before
        // counting requests.
        ASSERT_TRUE(harness.until([&] { return prize(harness) != nullptr; }));
        EXPECT_EQ(harness.standIns.backend().requests("/app/prizes/spin/1").size(), 1);
        harness.pass(600);
        EXPECT_FALSE(menu(harness).controller().isOpen());
        EXPECT_FALSE(menu(harness).profilePanel()) << "the machine takes the profile's place";
    }
}

// Follows one machine through three events: the menu moves it to 200 and back with its lights on,
// the list row covers it and stops the lights, and logout removes it.
TEST(SideMenuPanels, TheMachineSlidesWithTheMenuAndTheListRowStopsItsLights)
{
    using namespace account_steps;
    AppHarness harness;
    hub_steps::signedInBefore(harness);
    ASSERT_TRUE(startInHub(harness));
    hub(harness).prizeSpinGate().run();
    ASSERT_TRUE(
        harness.until([&] { return prize(harness) && prize(harness)->machine().isBuilt(); }));
    harness.pass(5750); // The rules have moved off.
    race_hub::PrizePanel& machine = *prize(harness);
    ASSERT_TRUE(machine.machine().lightsRunning());
    EXPECT_EQ(machine.closedX(), 0);

    openMenu(harness);
    // The machine must move by the same 200 as the title bar, or the two would part while the menu
    // is open.
    EXPECT_EQ(machine.group().x(), 200);
    EXPECT_EQ(harness.services().titleBar.menuGroup.x(), 200);
    harness.tap(row(3)); // Only closes the menu.
    harness.settle(1000);
    EXPECT_EQ(machine.group().x(), 0);
    EXPECT_TRUE(machine.machine().lightsRunning());

    tapRow(harness, 1);
    // Comparing addresses shows that the same panel is still there, not a new one. It also guards
    // the lines below, since the reference is good only while the hub keeps that panel.
    ASSERT_EQ(prize(harness), &machine) << "the list row leaves the machine beneath the list";
    EXPECT_FALSE(machine.machine().lightsRunning());
    EXPECT_EQ(hub(harness).listGroup().alpha(), 1);
    const QList<engine::Node*> layers = hub(harness).view().nodes();
    // The higher index is the nearer layer, so the list covers the machine instead of merely being
    // visible beside it.
    EXPECT_GT(layers.indexOf(&hub(harness).listGroup()), layers.indexOf(&machine.group()));

    // The rules must be showing now, or their absence after logout would prove nothing.
    ASSERT_TRUE(harness.visibleText("Official Sweepstakes Rules"));
    tapRow(harness, 5);
    ASSERT_EQ(awaitAlert(harness), "Logout / Are you sure?");
    choose(harness, 1);
    // From here the reference to the machine must not be used; the last checks ask only the hub
    // and the visible text.
    EXPECT_FALSE(hub(harness).panel()) << "logout closes the machine";
    harness.pass(100);
    EXPECT_FALSE(harness.visibleText("Official Sweepstakes Rules")) << "and its rules with it";
}

TEST(SideMenuPanels, TheContactPanelSlidesWithTheMenu)
{
    using namespace account_steps;
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    race_hub::ContactPanel::open(hub(harness));
    harness.settle(1000);
    race_hub::SidePanel& contact = *hub(harness).panel();
    openMenu(harness);
    EXPECT_EQ(contact.group().x(), 200);
    // Over the list, an open menu shows this button at alpha 1; with the contact panel in the
    // list's place it stays at 0.
    EXPECT_EQ(harness.services().sideMenu.webSiteButton1.alpha(), 0) << "the list is hidden";
    harness.tap(besideTheMenu);
    harness.settle(1000);
    EXPECT_EQ(contact.group().x(), 0);
}

// One call closes at most one panel. The hub's panel is tried first, and the profile goes only if
// the given name spared that one.
TEST(SideMenuPanels, EachCallClosesOnePanelTheMachineOrContactBeforeTheProfile)
{
    using namespace account_steps;
    AppHarness harness;
    hub_steps::signedInBefore(harness);
    ASSERT_TRUE(startInHub(harness));
    struct Row {
        const char* keep;
        bool contactStays;
        bool profileStays;
    };
    // With both open, "" closes the contact panel and the profile stays. "train" and "store" do
    // the same, as neither is the contact panel's name. "contact" spares that panel, so the call
    // moves on and closes the profile.
    const Row rows[] = {{"", false, true},
                        {"train", false, true},
                        {"store", false, true},
                        {"contact", true, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.keep);
        // The rows share one app, so only what the row before closed is opened again. The profile
        // must come first, because opening it through the menu would close a contact panel already
        // there.
        if (!menu(harness).profilePanel())
            tapRow(harness, 2);
        // Both at once only by hand: opening either through the app closes the other.
        if (!hub(harness).panel())
            hub(harness).openPanel(std::make_unique<race_hub::ContactPanel>(hub(harness)));
        ASSERT_TRUE(menu(harness).profilePanel() && hub(harness).panel());
        hub(harness).closeOtherPanel(row.keep);
        EXPECT_EQ(hub(harness).panel() != nullptr, row.contactStays);
        EXPECT_EQ(menu(harness).profilePanel() != nullptr, row.profileStays);
    }
    // The profile's own opening takes the contact panel's place; its own name keeps it.
    tapRow(harness, 2);
    // The last row left the contact panel open and the profile closed, so its absence here is the
    // work of the profile's opening. "store" is the name that spares the profile.
    ASSERT_FALSE(hub(harness).panel());
    hub(harness).closeOtherPanel("store");
    EXPECT_TRUE(menu(harness).profilePanel());
}

// Both ways out must take down two layers, the web page and the race page beneath it, and leave
// the bare list without a back button. Logout asks first; the sign-in panel opens at once.
TEST(SideMenuPanels, LogoutAndSignInFromAMapCloseItWithItsRacePage)
{
    using namespace account_steps;
    for (const bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "logout" : "sign-in");
        AppHarness harness;
        if (signedIn)
            hub_steps::signedInBefore(harness);
        ASSERT_TRUE(startInHub(harness));
        harness.tap(testing_support::eventRow(2)); // Upcoming row 2: an event with one map.
        ASSERT_TRUE(hub(harness).racePage());
        // The map's address arrives some time after the race page opens, so the map is tapped only
        // once it is known.
        ASSERT_TRUE(harness.until([&] { return hub(harness).state().mapUrls.size() == 1; }));
        harness.tap({240, 455});
        harness.tap(harness.alerts().buttonCentre(1));
        ASSERT_TRUE(hub(harness).webViews().isOpen());
        harness.settle(1000);
        // No tap reaches the menu while a web page shows, its header covering the menu button;
        // the rows' rules stand for whatever reaches them.
        if (signedIn) {
            menu(harness).logout();
            ASSERT_EQ(awaitAlert(harness), "Logout / Are you sure?");
            choose(harness, 1);
        } else {
            menu(harness).openSignIn();
            ASSERT_TRUE(panel(harness));
        }
        harness.settle(1000);
        EXPECT_FALSE(hub(harness).webViews().isOpen());
        EXPECT_FALSE(hub(harness).racePage());
        EXPECT_EQ(hub(harness).backButton().alpha(), 0);
        EXPECT_EQ(hub(harness).listGroup().alpha(), 1);
    }
}

TEST(InspirePanel, SlidesInWhiteOverTheHubUnderTheTitleBar)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    race_hub::InspirePanel::inspireUI(hub(harness));
    EXPECT_EQ(harness.services().scenes.current(), "races");
    race_hub::SidePanel* panel = hub(harness).panel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->name(), "inspire");
    // An ASSERT, since front() on an empty list would be invalid. A count of one also shows that
    // the panel holds nothing but its backdrop.
    ASSERT_EQ(panel->group().nodes().size(), 1);
    auto* backdrop = dynamic_cast<engine::Rect*>(panel->group().nodes().front());
    ASSERT_TRUE(backdrop);
    EXPECT_EQ(backdrop->fill(), QColor(Qt::white));
    EXPECT_EQ(panel->group().x(), 200);
    harness.pass(125);
    EXPECT_GT(panel->group().x(), 0);
    harness.pass(125);
    // Measured in the scene, so it takes in the group's own position: the backdrop covers this
    // area only once the slide has ended at x 0.
    EXPECT_EQ(backdrop->sceneBoundingRect(), QRectF(0, 0, 320, 680));
    const QList<engine::Node*> layers = hub(harness).view().nodes();
    EXPECT_EQ(layers.back(), &harness.services().titleBar.menuGroup);
    // Another panel takes its place.
    race_hub::ContactPanel::open(hub(harness));
    EXPECT_EQ(hub(harness).panel()->name(), "contact");
}

// Beginning and ending an edit each bring the field to y 100 within 150, while typing only stores
// the text in the hand-over.
TEST(CaptionField, TheHubsListenerRaisesTheFieldAndKeepsItsTextForTheShare)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    platform::TextField field(hub(harness).view(), {.at = {160, 300}, .size = {200, 30}});
    hub(harness).inputListener(field, platform::TextField::Phase::Began);
    harness.pass(150);
    EXPECT_EQ(field.y(), 100);
    // Put back by hand so that later moves can be seen; left at 100, the field would pass the last
    // check even if the end of editing did nothing.
    field.setY(300);
    field.setText("Sunrise finish");
    hub(harness).inputListener(field, platform::TextField::Phase::Editing);
    EXPECT_EQ(harness.services().handOver.textThing, "Sunrise finish");
    EXPECT_EQ(field.y(), 300) << "an edit moves nothing";
    hub(harness).inputListener(field, platform::TextField::Phase::Ended);
    harness.pass(150);
    EXPECT_EQ(field.y(), 100);
}

TEST(LegalInfo, EachChoiceOpensItsPageAndCancelNone)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    const shell::Settings& settings = harness.services().settings;
    const QString pages[] = {settings.privacyPolicyURL, settings.termsOfServiceURL,
                             settings.licensesURL};
    // Buttons count from 1 and the array from 0, so choice 2 must open pages[1], the terms. Choice
    // 4 is Cancel and has no page, which is why the total stays at 3 after four rounds.
    for (int choice = 1; choice <= 4; ++choice) {
        // The alert is raised anew in each round, because the tap on a button ends the one before.
        shell::legalInfoListener(harness.alerts(), harness.browser, settings);
        ASSERT_EQ(harness.alerts().current()->title, "Legal Info");
        EXPECT_EQ(harness.alerts().current()->buttons,
                  QStringList({"Privacy Policy", "Terms Of Service", "Licenses", "Cancel"}));
        harness.tap(harness.alerts().buttonCentre(choice));
        if (choice <= 3) {
            ASSERT_EQ(harness.browser.opened.size(), choice);
            EXPECT_EQ(harness.browser.opened.back().toString(), pages[choice - 1]);
        }
    }
    EXPECT_EQ(harness.browser.opened.size(), 3);
}

} // namespace
