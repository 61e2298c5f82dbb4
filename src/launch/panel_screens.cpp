#include "launch/panel_screens.h"

#include "components/photo_tile.h"
#include "components/profile_panel.h"
#include "components/profile_results.h"
#include "components/tile_slots.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "launch/launch_profile_panel.h"
#include "launch/launch_screen.h"
#include "launch/launch_sign_in.h"
#include "shell/screen_catalogue.h"

#include <memory>

namespace launch {
namespace {

/// The two panels as the launch screen's side menu would hold them, each closing the other
/// as it opens. Made at the first entry that asks for them, never on the way into the app.
/// They go with the catalogue, after the screens: what they made is buried on the stage by
/// then, and as they go they touch only the stage and the device.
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

/// The first own photo's tile, once the profile shows it.
components::PhotoTile* firstTile(LaunchProfilePanel& profile)
{
    components::ProfilePanel* panel = profile.panel();
    components::ProfileResults* results = panel ? panel->results() : nullptr;
    return results ? results->grid().tile(1) : nullptr;
}

/// Runs `then` with the first tile once it shows, looking every 50 ms while the panel lives:
/// the photos come from loopback in real time, however fast the app's clock runs.
void withFirstTile(shell::Services& services, LaunchProfilePanel& profile,
                   std::function<void(components::PhotoTile&)> then)
{
    if (components::PhotoTile* tile = firstTile(profile)) {
        then(*tile);
        return;
    }
    if (!profile.panel())
        return;
    services.clock.after(
        50, [&services, &profile, then] { withFirstTile(services, profile, then); },
        profile.panel()->profilePanelGroup().lifetime());
}

/// A tap in the middle of a node, as a finger makes it.
void tap(shell::Services& services, const engine::Node& node)
{
    const QPointF at = node.sceneBoundingRect().center();
    services.stage.touch(engine::Touch::Phase::Began, at);
    services.stage.touch(engine::Touch::Phase::Ended, at);
}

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
    const auto openProfile = [&services, made]() -> LaunchProfilePanel& {
        services.scenes.go(LaunchScreen::name);
        made().profile.open();
        return made().profile;
    };
    services.catalogue.add("launch-profile", openProfile);
    // An own photo as its tile opens it, and the panel's second photo view and picker, which
    // no control of the panel opens.
    services.catalogue.add("launch-profile-photo", [&services, openProfile] {
        withFirstTile(services, openProfile(),
                      [&services](components::PhotoTile& tile) { tap(services, tile); });
    });
    services.catalogue.add("launch-profile-photo-icon", [&services, openProfile] {
        LaunchProfilePanel& profile = openProfile();
        withFirstTile(services, profile, [&profile](components::PhotoTile& tile) {
            profile.photoIconEvent(tile.id());
        });
    });
    services.catalogue.add("launch-profile-gallery", [&services, openProfile] {
        LaunchProfilePanel& profile = openProfile();
        withFirstTile(services, profile,
                      [&profile](components::PhotoTile&) { profile.photoPicker("gallery"); });
    });
}

} // namespace launch
