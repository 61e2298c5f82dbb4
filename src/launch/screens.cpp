#include "launch/screens.h"

#include "engine/scenes.h"
#include "launch/follow_markers.h"
#include "launch/launch_screen.h"
#include "platform/files.h"
#include "shell/screen_catalogue.h"

namespace launch {
namespace {

/// Back on the launch screen, with the start hub built as `buildStartHub` builds it.
void openStartHub(shell::Services& services)
{
    auto* launch = dynamic_cast<LaunchScreen*>(services.scenes.find(LaunchScreen::name));
    if (!launch)
        return;
    services.scenes.go(LaunchScreen::name);
    launch->buildStartHub();
}

} // namespace

void registerScreens(shell::Services& services)
{
    services.catalogue.add("start-hub", [&services] { openStartHub(services); });
    // Every follow marker: slides of followed events stand in the first and the third tile.
    services.catalogue.add("start-hub-followed", [&services] {
        for (int number = 1; number <= 6; ++number)
            platform::writeText(services.folders.documents(FollowMarkers::fileName(number)), "");
        openStartHub(services);
    });
}

} // namespace launch
