#include "race_hub/screens.h"

#include "components/side_menu_controller.h"
#include "components/sign_in_panel.h"
#include "engine/scenes.h"
#include "components/photo_tile.h"
#include "components/tile_slots.h"
#include "engine/clock.h"
#include "race_hub/event_list.h"
#include "race_hub/hub_menu.h"
#include "race_hub/photo_detail.h"
#include "race_hub/photo_gallery.h"
#include "race_hub/race_hub.h"
#include "race_hub/unreached_screens.h"
#include "shell/screen_catalogue.h"

namespace race_hub {
namespace {

RaceHub* hubOf(shell::Services& services)
{
    return dynamic_cast<RaceHub*>(services.scenes.find(RaceHub::name));
}

/// The big race's page, as its row opens it; null without the hub.
RaceHub* openBigRace(shell::Services& services)
{
    RaceHub* hub = hubOf(services);
    if (!hub)
        return nullptr;
    if (!hub->eventList().showsPast())
        hub->eventList().switchList();
    hub->buildRacePage(true, 1);
    return hub->racePage() ? hub : nullptr;
}

/// Opens the first photo of the gallery once its tile shows, as a tap on it would.
void openFirstPhoto(RaceHub& hub, PhotoGallery& gallery)
{
    constexpr qint64 look = 50;
    hub.services().clock.after(
        look,
        [&hub, &gallery] {
            const components::PhotoTile* tile = gallery.grid().tile(1);
            const std::optional<qint64> photo =
                tile ? PhotoDetail::photoOf(tile->id()) : std::nullopt;
            if (photo)
                hub.push(std::make_unique<PhotoDetail>(hub, *photo));
            else
                openFirstPhoto(hub, gallery);
        },
        gallery.lifetime());
}

} // namespace

void registerScreens(shell::Services& services)
{
    services.catalogue.add("event-list", [] {});
    services.catalogue.add("past-events", [&services] {
        if (RaceHub* hub = hubOf(services); hub && !hub->eventList().showsPast())
            hub->eventList().switchList();
    });
    // A race page in each of its modes, as a tap on its row opens it.
    const struct {
        const char* name;
        bool past;
        int row;
    } pages[] = {{"race-page", true, 1}, {"race-day", false, 1}, {"pre-race", false, 3}};
    for (const auto& page : pages) {
        services.catalogue.add(page.name, [&services, page] {
            RaceHub* hub = hubOf(services);
            if (!hub)
                return;
            if (hub->eventList().showsPast() != page.past)
                hub->eventList().switchList();
            hub->buildRacePage(page.past, page.row);
        });
    }
    registerUnreachedScreens(services);

    // The side menu and the panels it opens.
    services.catalogue.add("side-menu", [&services] {
        if (RaceHub* hub = hubOf(services); hub && !hub->menu().controller().isOpen())
            hub->menu().controller().menuButtonFunction("menu button");
    });
    services.catalogue.add("profile", [&services] {
        if (RaceHub* hub = hubOf(services))
            hub->menu().openProfile();
    });
    // The sign-in panel in each of its states, whether or not someone is signed in.
    const auto signIn = [&services](const std::function<void(components::SignInPanel&)>& then) {
        return [&services, then] {
            RaceHub* hub = hubOf(services);
            if (!hub)
                return;
            hub->menu().openSignIn();
            if (then)
                then(*hub->menu().signInPanel());
        };
    };
    services.catalogue.add("sign-in", signIn({}));
    services.catalogue.add("register", signIn([](components::SignInPanel& panel) {
                               panel.enterMode(components::SignInMode::RegisterNames);
                           }));
    services.catalogue.add("terms", signIn([](components::SignInPanel& panel) {
                               panel.enterMode(components::SignInMode::RegisterAccount);
                               panel.openTermsOverlay();
                           }));
    services.catalogue.add(
        "password-reset", signIn([](components::SignInPanel& panel) { panel.openResetOverlay(); }));
    // The big race's photos, as "View All" opens them, and its first photo.
    services.catalogue.add("gallery", [&services] {
        if (RaceHub* hub = openBigRace(services))
            hub->racePageControl(*hub->racePage(), "photos");
    });
    services.catalogue.add("photo-detail", [&services] {
        RaceHub* hub = openBigRace(services);
        if (!hub)
            return;
        hub->racePageControl(*hub->racePage(), "photos");
        if (auto* gallery = dynamic_cast<PhotoGallery*>(hub->top()))
            openFirstPhoto(*hub, *gallery);
    });
}

} // namespace race_hub
