#include "race_hub/unreached_screens.h"

#include "components/badge_popup.h"
#include "engine/scenes.h"
#include "race_hub/contact_panel.h"
#include "race_hub/event_list.h"
#include "race_hub/photo_gallery.h"
#include "race_hub/prize_panel.h"
#include "race_hub/race_hub.h"
#include "race_hub/region_picker.h"
#include "shell/legal_info.h"
#include "shell/screen_catalogue.h"

namespace race_hub {
namespace {

/// Runs `open` on the hub, once it is there.
void add(shell::Services& services, const char* name, std::function<void(RaceHub&)> open)
{
    services.catalogue.add(name, [&services, open = std::move(open)] {
        if (auto* hub = dynamic_cast<RaceHub*>(services.scenes.find(RaceHub::name)))
            open(*hub);
    });
}

/// The first past event's page, over which the badges show.
RacePage* openFirstPastRace(RaceHub& hub)
{
    if (!hub.eventList().showsPast())
        hub.eventList().switchList();
    hub.buildRacePage(true, 1);
    return hub.racePage();
}

} // namespace

void registerUnreachedScreens(shell::Services& services)
{
    // The machine as the spin gate opens it with the verdict it holds, and the gate itself.
    add(services, "slot-machine", [](RaceHub& hub) { PrizePanel::runPrizeCall(hub); });
    add(services, "prize-spin", [](RaceHub& hub) { hub.prizeSpinGate().run(); });
    add(services, "region-picker", [](RaceHub& hub) { hub.regionPicker().regionPickerListener(); });
    add(services, "contact-panel", [](RaceHub& hub) { ContactPanel::open(hub); });
    add(services, "badge-popup", [&services](RaceHub& hub) {
        if (openFirstPastRace(hub))
            components::BadgePopup::open(hub.view(), services, components::badgePopups::racePage);
    });
    add(services, "challenge-slides", [](RaceHub& hub) {
        if (RacePage* page = openFirstPastRace(hub))
            hub.racePageControl(*page, "badge");
    });
    add(services, "registration-form", [](RaceHub& hub) {
        if (RacePage* page = openFirstPastRace(hub))
            hub.racePageControl(*page, "register");
    });
    // The gallery's library button, which the gallery does not make, and the points alert over
    // the gallery with its own share bar.
    add(services, "gallery-library", [](RaceHub& hub) {
        if (RacePage* page = openFirstPastRace(hub))
            hub.racePageControl(*page, "photos");
        if (auto* gallery = dynamic_cast<PhotoGallery*>(hub.top()))
            gallery->pickerListener("gallery");
    });
    add(services, "points-confirmation", [](RaceHub& hub) {
        if (RacePage* page = openFirstPastRace(hub))
            hub.racePageControl(*page, "photos");
        hub.backButtonListener("confirmResults");
    });
    add(services, "legal-info", [&services](RaceHub&) {
        shell::legalInfoListener(services.alerts, services.browser, services.settings);
    });
}

} // namespace race_hub
