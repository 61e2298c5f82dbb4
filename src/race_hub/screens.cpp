#include "race_hub/screens.h"

#include "engine/scenes.h"
#include "race_hub/event_list.h"
#include "race_hub/race_hub.h"
#include "race_hub/unreached_screens.h"
#include "shell/screen_catalogue.h"

namespace race_hub {
namespace {

RaceHub* hubOf(shell::Services& services)
{
    return dynamic_cast<RaceHub*>(services.scenes.find(RaceHub::name));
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
}

} // namespace race_hub
