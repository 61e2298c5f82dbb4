#include "launch/panel_screens.h"

#include "engine/scenes.h"
#include "launch/launch_profile_panel.h"
#include "launch/launch_screen.h"
#include "launch/launch_sign_in.h"
#include "shell/screen_catalogue.h"

#include <memory>

namespace launch {
namespace {

/// The two panels as the launch screen's side menu would hold them, each closing the other
/// as it opens. Made at the first entry that asks for them, never on the way into the app.
struct Panels {
    explicit Panels(shell::Services& services)
        : signIn(services, {.closeOtherPanel =
                                [this](const QString& keep) {
                                    if (keep != "store")
                                        profile.close();
                                }}),
          profile(services, {})
    {}

    LaunchSignIn signIn;
    LaunchProfilePanel profile;
};

} // namespace

void registerPanelScreens(shell::Services& services)
{
    // The launch screen hands over to the race hub at once, and nothing of the app leads back
    // to its side menu. These entries go back to the launch screen, where that menu would be,
    // and open the panel over it as the menu's row would. The panels lie over every screen,
    // so they stay until their own controls close them.
    auto panels = std::make_shared<std::unique_ptr<Panels>>();
    const auto made = [&services, panels]() -> Panels& {
        if (!*panels)
            *panels = std::make_unique<Panels>(services);
        return **panels;
    };
    services.catalogue.add("launch-sign-in", [made] { made().signIn.open(); });
    services.catalogue.add("launch-profile", [&services, made] {
        services.scenes.go(LaunchScreen::name);
        made().profile.open();
    });
}

} // namespace launch
