/*
 * Checks the launch screen's contact and inspiration panels: where they sit among the view's
 * layers, how they slide in, and which scenes they leave behind. Two tests build a panel directly
 * and advance the harness's clock to catch it in motion; the third opens both through the
 * catalogue. The panels differ in what they do to the app: contact removes the event-day hub and
 * stays over the launch screen, while inspiration keeps that hub and makes the race hub current.
 */
#include "account_steps.h"
#include "engine/shapes.h"
#include "launch/launch_screen.h"
#include "launch/launch_side_panel.h"
#include "shell/screen_catalogue.h"
#include "shell/settings.h"
#include "shell/side_menu.h"

namespace {

using account_steps::AppHarness;
using launch::LaunchSidePanel;

class LaunchSidePanels : public ::testing::Test {
protected:
    AppHarness harness;

    // A failed assertion in `SetUp` keeps GoogleTest from running the test body, so the tests can
    // rely on an app that has started in the hub.
    void SetUp() override { ASSERT_TRUE(account_steps::startInHub(harness)); }
    shell::Services& services() { return harness.services(); }
    engine::Group& launchView() { return *services().scenes.viewOf(launch::LaunchScreen::name); }
    /// The panel's place among the view's layers: the side menu below it, the title bar above.
    void expectBetweenSideMenuAndTitleBar(engine::Group& group)
    {
        const QList<engine::Node*> layers = launchView().nodes();
        ASSERT_GE(layers.size(), 3);
        EXPECT_EQ(layers.last(), &services().titleBar.menuGroup);
        EXPECT_EQ(layers[layers.size() - 2], &group);
        EXPECT_EQ(layers[layers.size() - 3], &services().sideMenu.globalIconsGroup);
    }
    /// The group's x after `ms`, then at rest.
    std::pair<double, double> slide(engine::Group& group, qint64 ms)
    {
        // Moves the clock twice and reads x each time. With 125 the readings fall at 125 and 425
        // ms after the call, the first in mid-slide and the second at rest. The group has to stay
        // alive throughout.
        harness.pass(ms);
        const double early = group.x();
        harness.pass(300);
        return {early, group.x()};
    }
};

TEST_F(LaunchSidePanels, TheContactPanelRemovesTheEventDayHubAndSlidesInWithTheNumber)
{
    // The hub is opened and found first, since its absence after `open()` would otherwise show
    // nothing.
    ASSERT_TRUE(services().catalogue.open("home"));
    ASSERT_NE(services().scenes.find("home"), nullptr);
    services().scenes.go(launch::LaunchScreen::name);

    LaunchSidePanel contact(services(), LaunchSidePanel::Kind::Contact);
    contact.open();
    EXPECT_EQ(services().scenes.find("home"), nullptr) << "removed entirely";
    ASSERT_NE(contact.group(), nullptr);
    engine::Group& group = *contact.group();
    expectBetweenSideMenuAndTitleBar(group);
    EXPECT_EQ(group.x(), 200);
    // The panel starts 200 to the right and ends at 0. A reading strictly between the two shows
    // that it slides and does not jump.
    const auto [early, rest] = slide(group, 125);
    EXPECT_GT(early, 0);
    EXPECT_LT(early, 200);
    EXPECT_EQ(rest, 0);
    EXPECT_NE(harness.visibleText(services().settings.contactPhoneText), nullptr);

    // The side menu and title bar are shared between screens, so removing the hub must not take
    // them along.
    EXPECT_FALSE(services().sideMenu.globalIconsGroup.isRemoved()) << "not gone with the hub";
    EXPECT_FALSE(services().titleBar.menuGroup.isRemoved());
    // From here on `group` may not be used, as closing lets go of the panel's group; the checks go
    // through `contact.group()` instead.
    contact.close();
    EXPECT_EQ(contact.group(), nullptr);
    EXPECT_EQ(harness.visibleText(services().settings.contactPhoneText), nullptr);
}

TEST_F(LaunchSidePanels, TheInspirationPanelSlidesInWhiteAndHandsOverToTheRaceHubAtOnce)
{
    ASSERT_TRUE(services().catalogue.open("home"));
    services().scenes.go(launch::LaunchScreen::name);

    LaunchSidePanel inspire(services(), LaunchSidePanel::Kind::Inspire);
    inspire.open();
    EXPECT_EQ(services().scenes.current(), "races");
    EXPECT_NE(services().scenes.find("home"), nullptr) << "the event-day hub stays";
    ASSERT_NE(inspire.group(), nullptr);
    engine::Group& group = *inspire.group();
    // The race hub has taken the side menu and the title bar back into its own view.
    EXPECT_TRUE(launchView().nodes().contains(&group));
    ASSERT_EQ(group.nodes().size(), 1);
    auto* backdrop = dynamic_cast<engine::Rect*>(group.nodes().front());
    ASSERT_NE(backdrop, nullptr);
    EXPECT_EQ(backdrop->fill(), QColor(Qt::white));
    EXPECT_EQ(backdrop->sceneBoundingRect().size(), QSizeF(320, 680));
    const auto [early, rest] = slide(group, 125);
    EXPECT_GT(early, 0);
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(backdrop->sceneBoundingRect().topLeft(), QPointF(0, 0));

    // Opened again, it is made anew in place of the first.
    const engine::Group* first = &group;
    // `first` is kept only to compare addresses and is not read through after this call. The new
    // group is back at 200, so it slides in again from the start.
    inspire.open();
    EXPECT_FALSE(launchView().nodes().contains(first));
    EXPECT_EQ(inspire.group()->x(), 200);
}

TEST_F(LaunchSidePanels, TheCatalogueOpensEachPanelOverTheLaunchScreen)
{
    // Over the start hub: the panel takes the touches that would reach the hub's tiles.
    ASSERT_TRUE(services().catalogue.open("start-hub"));
    ASSERT_TRUE(services().catalogue.open("launch-contact"));
    EXPECT_EQ(services().scenes.current(), launch::LaunchScreen::name);
    // Gives the panel time to slide in before the taps, which are aimed at places it has to cover.
    harness.pass(300);
    EXPECT_NE(harness.visibleText(services().settings.contactPhoneText), nullptr);
    for (const QPointF at : {QPointF(160, 451), QPointF(160, 370), QPointF(280, 200)})
        harness.tap(at); // The sponsor's tile, the phone number, the prize tile.
    EXPECT_TRUE(harness.browser.opened.isEmpty());
    EXPECT_FALSE(harness.alerts().isShowing());
    // Opened while the contact panel is still up, so the catalogue has to manage the change from
    // one panel to the other.
    ASSERT_TRUE(services().catalogue.open("launch-inspire"));
    EXPECT_EQ(services().scenes.current(), "races");
}

} // namespace
