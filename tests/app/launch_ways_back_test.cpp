// The developers' entries of the launch screen's flows start each screen as the app would reach
// it, so that its ways back lead where the app's own do: to a screen whose controls work. Here,
// after the way back, the menu button opens the launch screen's side menu over what shows, its
// first row in sight, and that row takes the user on to the race hub.

#include "account_steps.h"
#include "components/photo_tile.h"
#include "components/profile_panel.h"
#include "components/profile_results.h"
#include "components/side_menu_controller.h"
#include "components/tile_slots.h"
#include "launch/launch_menu.h"
#include "launch/launch_module.h"
#include "launch/launch_screen.h"
#include "launch/start_hub.h"
#include "shell/account.h"
#include "shell/screen_catalogue.h"
#include "shell/settings.h"
#include "shell/side_menu.h"
#include "standins/samples.h"
#include "support/taps.h"

namespace {

using account_steps::AppHarness;

const QPointF backArrow{22, 42};
/// The prototype's badge pop-up's panel, and the launch result page's.
const QPointF prototypePopup{160, 205};
const QPointF resultPopup{160, 205};
const QPointF postButton{160, 460};
/// Row 1's label, "Past Events", with the menu open.
const QPointF pastEvents{70, 180};

launch::LaunchScreen& launchScreen(AppHarness& harness)
{
    return *dynamic_cast<launch::LaunchScreen*>(harness.services().scenes.find("view1"));
}

/// The prototype's back arrow until the launch screen shows, past what covers it: an alert is
/// answered, a badge pop-up closed by its panel.
void backToTheLaunchScreen(AppHarness& harness)
{
    for (int step = 0; step < 4 && harness.services().scenes.current() != "view1"; ++step) {
        if (harness.alerts().isShowing())
            harness.alerts().choose(1);
        else if (harness.visibleText("UNLOCK"))
            harness.tap(prototypePopup);
        else
            harness.tap(backArrow);
        harness.pass(600);
    }
    ASSERT_EQ(harness.services().scenes.current(), "view1");
    // What the slide was tapped on is there again.
    EXPECT_TRUE(launchScreen(harness).startHub());
    EXPECT_TRUE(harness.visibleText("Click To Find Gear At " +
                                    harness.services().settings.sponsorShopName));
}

void closeTheBadgePopup(AppHarness& harness)
{
    ASSERT_TRUE(harness.until([&] { return harness.visibleText("UNLOCK") != nullptr; }));
    EXPECT_TRUE(harness.visibleText("Results")) << "over the result page";
    harness.pass(2500); // The badges have assembled.
    harness.tap(resultPopup);
    harness.pass(600);
    ASSERT_FALSE(harness.visibleText("UNLOCK"));
    EXPECT_TRUE(harness.visibleText("Share Your Results to Win")) << "the result page is back";
}

void postThePickedPhoto(AppHarness& harness)
{
    launch::LaunchProfilePanel& profile = launchScreen(harness).module().profile();
    ASSERT_TRUE(harness.until([&] { return harness.photos.isOpen(); }));
    components::PhotoTile* tile = profile.panel()->results()->placeHolderTableAll().tile(1);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(
        harness.photos.choose(harness.services().folders.temporary("image" + tile->id() + ".png")));
    ASSERT_TRUE(harness.until([&] { return harness.visibleText("Post") != nullptr; }));
    harness.pass(600);
    harness.tap(postButton);
    harness.pass(2100); // "Uploading...", then "Uploaded!", and both gone.
    EXPECT_TRUE(harness.visibleText("Check your results. You're crushin it!"));
}

struct WayBack {
    const char* entry;
    bool signedIn;
    void (*leave)(AppHarness&);
};

void PrintTo(const WayBack& way, std::ostream* out)
{
    *out << way.entry;
}

const WayBack waysBack[] = {
    {"races2", false, backToTheLaunchScreen},
    {"races2-gallery", false, backToTheLaunchScreen},
    {"races2-photo", false, backToTheLaunchScreen},
    {"races2-leaderboard", false, backToTheLaunchScreen},
    {"races2-leaderboard-empty", false, backToTheLaunchScreen},
    {"races2-result", false, backToTheLaunchScreen},
    {"races2-points", false, backToTheLaunchScreen},
    {"races2-registration", false, backToTheLaunchScreen},
    {"races2-course-map", false, backToTheLaunchScreen},
    {"races2-badges", false, backToTheLaunchScreen},
    {"races2-badge-popup", false, backToTheLaunchScreen},
    {"launch-badge-popup", true, closeTheBadgePopup},
    {"launch-profile-gallery", true, postThePickedPhoto},
    // The contact page has no way back of its own: the menu is its way out.
    {"launch-contact", false, [](AppHarness&) {}},
};

class LaunchWaysBack : public ::testing::TestWithParam<WayBack> {
protected:
    AppHarness harness;
};

TEST_P(LaunchWaysBack, LeadToAScreenWhoseControlsWork)
{
    const WayBack& way = GetParam();
    ASSERT_TRUE(harness.startInHub());
    shell::Services& services = harness.services();
    if (way.signedIn)
        account_steps::signedInNow(harness);
    ASSERT_TRUE(services.catalogue.open(way.entry));
    harness.pass(1600);
    way.leave(harness);
    if (HasFatalFailure())
        return;

    harness.tap(account_steps::menuButton);
    harness.pass(600);
    ASSERT_TRUE(launchScreen(harness).module().menu().controller().isOpen());
    auto* seen = dynamic_cast<engine::Text*>(testing_support::seenAt(harness.stage(), pastEvents));
    ASSERT_TRUE(seen) << "the menu's first row lies under what shows";
    EXPECT_EQ(seen->text(), "Past Events");
    harness.tap(pastEvents);
    EXPECT_TRUE(harness.until([&] { return services.scenes.current() == "races"; }));
}

INSTANTIATE_TEST_SUITE_P(, LaunchWaysBack, ::testing::ValuesIn(waysBack), [](const auto& info) {
    return QString(info.param.entry).replace('-', '_').toStdString();
});

} // namespace
