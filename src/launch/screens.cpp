#include "launch/screens.h"

#include "components/side_menu_controller.h"
#include "engine/scenes.h"
#include "launch/demo_leaderboard.h"
#include "launch/follow_markers.h"
#include "launch/launch_menu.h"
#include "launch/launch_module.h"
#include "launch/launch_panel_screens.h"
#include "launch/launch_screen.h"
#include "launch/panel_screens.h"
#include "launch/races2_scene.h"
#include "platform/files.h"
#include "shell/hand_over.h"
#include "shell/screen_catalogue.h"

#include <QFile>

namespace launch {
namespace {

/// Back on the launch screen, with the start hub built as `buildStartHub` builds it. The hub is
/// one of the launch screen's own flows, so the launch screen's side menu serves it: the menu
/// button slides the hub aside over the menu's rows, rather than the race hub's list that is
/// not there.
void openStartHub(shell::Services& services)
{
    auto* launch = dynamic_cast<LaunchScreen*>(services.scenes.find(LaunchScreen::name));
    if (!launch)
        return;
    launch->showWithOwnMenu();
    launch->buildStartHub();
}

/// The start hub with every follow marker: slides of followed events stand in the first and the
/// third tile. The hub reads them as it is built; they go again, so that "start-hub" shows the
/// plain tiles.
void openFollowedStartHub(shell::Services& services)
{
    const auto marker = [&services](int number) {
        return services.folders.documents(FollowMarkers::fileName(number));
    };
    for (int number = 1; number <= 6; ++number)
        platform::writeText(marker(number), "");
    openStartHub(services);
    for (int number = 1; number <= 6; ++number)
        QFile::remove(marker(number));
}

/// The prototype of the demo event 1, as a tap on the start hub's first slide opens it: the hub
/// stays behind it, where its back arrow leads.
DemoRacePage& openRaces2(shell::Services& services)
{
    openFollowedStartHub(services);
    services.handOver.eventIDGlobal = 1;
    services.scenes.go(Races2Scene::name);
    return dynamic_cast<Races2Scene&>(*services.scenes.find(Races2Scene::name)).page();
}

} // namespace

void registerScreens(shell::Services& services)
{
    services.catalogue.add("start-hub", [&services] { openStartHub(services); });
    services.catalogue.add("start-hub-followed", [&services] { openFollowedStartHub(services); });
    // The launch screen with its own side-menu handler on the menu button. By the time a
    // developer opens this, the screen was entered once at start-up and has handed over to the
    // race hub; going back to it runs only its show handler, so the loader does not run again.
    // Its module, made at that first entry, lives with the screen, which stays for the run.
    const auto showWithOwnMenu = [&services]() -> LaunchScreen* {
        auto* screen = dynamic_cast<LaunchScreen*>(services.scenes.find(LaunchScreen::name));
        if (screen)
            screen->showWithOwnMenu();
        return screen;
    };
    services.catalogue.add("launch-menu", showWithOwnMenu);
    // The same, with the menu open as a tap on the menu button leaves it.
    services.catalogue.add("launch-side-menu", [showWithOwnMenu] {
        if (LaunchScreen* screen = showWithOwnMenu())
            screen->module().menu().controller().menuButtonFunction("menu button");
    });
    // Its slot machine as the spin gate opens it, with the verdict it holds.
    services.catalogue.add("launch-slot-machine", [showWithOwnMenu] {
        if (LaunchScreen* screen = showWithOwnMenu())
            screen->module().runPrizeCall();
    });
    services.scenes.add(Races2Scene::name,
                        [&services] { return std::make_unique<Races2Scene>(services); });
    services.catalogue.add("races2", [&services] { openRaces2(services); });
    // What its controls open, one entry each.
    const struct {
        const char* name;
        const char* control;
    } overlays[] = {
        {"races2-gallery", "photos"},        {"races2-leaderboard", "results"},
        {"races2-registration", "register"}, {"races2-course-map", "map"},
        {"races2-badges", "badge"},
    };
    for (const auto& overlay : overlays)
        services.catalogue.add(
            overlay.name, [&services, overlay] { openRaces2(services).control(overlay.control); });
    services.catalogue.add("races2-photo",
                           [&services] { openRaces2(services).openDemoPhotoView("2"); });
    services.catalogue.add("races2-result", [&services] {
        DemoRacePage& page = openRaces2(services);
        page.control("results");
        if (auto* leaderboard = dynamic_cast<DemoLeaderboard*>(page.top()))
            leaderboard->searched();
    });
    // The leaderboard's form for a board without rows, which the prototype's board never is.
    services.catalogue.add("races2-leaderboard-empty", [&services] {
        DemoRacePage& page = openRaces2(services);
        page.open(std::make_unique<DemoLeaderboard>(page, std::vector<DemoLeaderboard::Row>{}));
    });
    // The points confirmation over the result, as a control of that id would ask for it.
    services.catalogue.add("races2-points", [&services] {
        DemoRacePage& page = openRaces2(services);
        page.control("results");
        if (auto* leaderboard = dynamic_cast<DemoLeaderboard*>(page.top()))
            leaderboard->searched();
        page.backButtonListener("confirmResults");
    });
    services.catalogue.add("races2-badge-popup",
                           [&services] { openRaces2(services).openBadgePopup(); });
    registerPanelScreens(services);
    registerLaunchPanelScreens(services);
}

} // namespace launch
