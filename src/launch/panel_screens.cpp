#include "launch/panel_screens.h"

#include "components/badge_popup.h"
#include "components/photo_tile.h"
#include "components/profile_panel.h"
#include "components/profile_results.h"
#include "components/tile_slots.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "launch/launch_module.h"
#include "launch/launch_profile_panel.h"
#include "launch/launch_screen.h"
#include "launch/launch_sign_in.h"
#include "shell/screen_catalogue.h"

#include <functional>

namespace launch {
namespace {

/// Back on the launch screen with its own side menu in force, as the panels' row leaves it.
LaunchModule* shownModule(shell::Services& services)
{
    auto* screen = dynamic_cast<LaunchScreen*>(services.scenes.find(LaunchScreen::name));
    if (!screen)
        return nullptr;
    screen->showWithOwnMenu();
    return &screen->module();
}

/// The first own photo's tile, once the profile shows it.
components::PhotoTile* firstTile(LaunchProfilePanel& profile)
{
    components::ProfilePanel* panel = profile.panel();
    components::ProfileResults* results = panel ? panel->results() : nullptr;
    return results ? results->placeHolderTableAll().tile(1) : nullptr;
}

/// Runs `then` once `ready` holds, looking every 50 ms while the panel lives: the replies come
/// from loopback in real time, however fast the app's clock runs.
void whenReady(shell::Services& services, LaunchProfilePanel& profile, std::function<bool()> ready,
               std::function<void()> then)
{
    if (ready()) {
        then();
        return;
    }
    if (!profile.panel())
        return;
    services.clock.after(
        50, [&services, &profile, ready, then] { whenReady(services, profile, ready, then); },
        profile.panel()->profilePanelGroup().lifetime());
}

/// Runs `then` with the first tile once it shows.
void withFirstTile(shell::Services& services, LaunchProfilePanel& profile,
                   std::function<void(components::PhotoTile&)> then)
{
    whenReady(
        services, profile, [&profile] { return firstTile(profile) != nullptr; },
        [&profile, then] { then(*firstTile(profile)); });
}

/// A tap at a point of the screen, as a finger makes it.
void tap(shell::Services& services, QPointF at)
{
    services.stage.touch(engine::Touch::Phase::Began, at);
    services.stage.touch(engine::Touch::Phase::Ended, at);
}

/// A tap in the middle of a node.
void tap(shell::Services& services, const engine::Node& node)
{
    tap(services, node.sceneBoundingRect().center());
}

} // namespace

void registerPanelScreens(shell::Services& services)
{
    // The launch screen hands over to the race hub at once, and nothing of the app leads back
    // to its side menu. These entries go back to the launch screen with that menu in force and
    // open the panel over it as the menu's row does. The sign-in panel lies over every screen,
    // so it stays until its own controls close it.
    services.catalogue.add("launch-sign-in", [&services] {
        if (LaunchModule* module = shownModule(services))
            module->signIn().open();
    });
    const auto openProfile = [&services](std::function<void(LaunchProfilePanel&)> then) {
        return [&services, then] {
            LaunchModule* module = shownModule(services);
            if (!module)
                return;
            module->openProfile();
            if (then)
                then(module->profile());
        };
    };
    services.catalogue.add("launch-profile", openProfile({}));
    // The first result's page, as a tap on its row opens it.
    const auto openFirstResult = [&services](std::function<void(LaunchProfilePanel&)> then) {
        return [&services, then](LaunchProfilePanel& profile) {
            withFirstTile(services, profile, [&services, &profile, then](components::PhotoTile&) {
                constexpr QPointF firstRow{160, 70};
                engine::ScrollView& rows = profile.panel()->results()->ProfileListScrollGroup();
                tap(services, rows.content().mapToScene(firstRow));
                if (then)
                    then(profile);
            });
        };
    };
    services.catalogue.add("launch-profile-result", openProfile(openFirstResult({})));
    // The result page's badge pop-up, which no object of the page opens, over the page once it
    // is built: closed, it leaves the page with the side menu's button.
    services.catalogue.add(
        "launch-badge-popup", openProfile(openFirstResult([&services](LaunchProfilePanel& profile) {
            whenReady(
                services, profile,
                // The page retitles the panel once its result is in.
                [&profile] {
                    engine::Text* title = profile.panel()->profileNameText();
                    return title && title->text() == "Results";
                },
                [&services] {
                    if (engine::Group* view = services.scenes.viewOf(LaunchScreen::name))
                        components::BadgePopup::open(
                            *view, services, components::badgePopups::launchProfileResultPage);
                });
        })));
    // An own photo as its tile opens it, and the panel's second photo view and picker, which
    // no control of the panel opens.
    services.catalogue.add(
        "launch-profile-photo", openProfile([&services](LaunchProfilePanel& profile) {
            withFirstTile(services, profile,
                          [&services](components::PhotoTile& tile) { tap(services, tile); });
        }));
    services.catalogue.add(
        "launch-profile-photo-icon", openProfile([&services](LaunchProfilePanel& profile) {
            withFirstTile(services, profile, [&profile](components::PhotoTile& tile) {
                profile.photoIconEvent(tile.id());
            });
        }));
    services.catalogue.add(
        "launch-profile-gallery", openProfile([&services](LaunchProfilePanel& profile) {
            withFirstTile(services, profile,
                          [&profile](components::PhotoTile&) { profile.photoPicker("gallery"); });
        }));
}

} // namespace launch
