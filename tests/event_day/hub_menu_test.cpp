/*
 * Signs in from the side menu while the hub is showing, then checks that the hub stays the current
 * scene and that its menu button still leads to logging out.
 */
#include "app/account_steps.h"
#include "shell/screen_catalogue.h"
#include "shell/side_menu.h"

namespace {

using namespace account_steps;
using demo::sample::demoAccount;

TEST(HubSideMenu, SigningInFromTheHubsMenuKeepsTheMenuButtonAndTheWayToLogOut)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    harness.services().catalogue.open("home");
    harness.pass(1000);
    ASSERT_TRUE(signIn(harness, demoAccount));
    harness.settle(1000);
    ASSERT_EQ(harness.services().scenes.current(), "home");
    EXPECT_TRUE(harness.services().titleBar.menuButton.isVisible());
    EXPECT_TRUE(harness.services().sideMenu.globalIconsGroup.isVisible());

    openMenu(harness);
    ASSERT_TRUE(menu(harness).controller().isOpen()) << "the menu button still opens the menu";
    EXPECT_EQ(harness.services().sideMenu.contactText->text(), "Logout");
    // The fifth row, now labelled "Logout", asks first: the tap brings up an alert.
    harness.tap(row(5));
    ASSERT_TRUE(harness.alerts().current());
    EXPECT_EQ(harness.alerts().current()->title, "Logout");
}

} // namespace
