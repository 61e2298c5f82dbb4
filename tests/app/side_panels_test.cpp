#include "engine/group.h"
#include "race_hub/contact_panel.h"
#include "race_hub/prize_panel.h"
#include "race_hub/race_hub.h"
#include "shell/legal_info.h"
#include "shell/settings.h"
#include "shell/side_menu.h"
#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

race_hub::RaceHub& hub(AppHarness& harness)
{
    return *dynamic_cast<race_hub::RaceHub*>(harness.services().scenes.find("races"));
}

TEST(ContactPanel, SlidesInOverTheHiddenListWithTheTelephoneNumber)
{
    AppHarness harness;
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
    EXPECT_EQ(layers.back(), &harness.services().titleBar.menuGroup);
    EXPECT_EQ(layers[layers.size() - 2], &panel->group());
}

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
    harness.pass(300);
    EXPECT_FALSE(harness.visibleText(harness.services().settings.contactPhoneText));
    hub(harness).closeOtherPanel();
    EXPECT_FALSE(hub(harness).panel());
}

TEST(LegalInfo, EachChoiceOpensItsPageAndCancelNone)
{
    AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    const shell::Settings& settings = harness.services().settings;
    const QString pages[] = {settings.privacyPolicyURL, settings.termsOfServiceURL,
                             settings.licensesURL};
    for (int choice = 1; choice <= 4; ++choice) {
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
