#include "launch/screens.h"

#include "components/side_menu_controller.h"
#include "engine/scenes.h"
#include "launch/launch_menu.h"
#include "launch/launch_module.h"
#include "launch/launch_screen.h"
#include "shell/screen_catalogue.h"

namespace launch {

void registerScreens(shell::Services& services)
{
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
            screen->module().menu().runPrizeCall();
    });
}

} // namespace launch
