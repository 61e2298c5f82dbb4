#include "race_hub/screens.h"

#include "engine/scenes.h"
#include "race_hub/event_list.h"
#include "race_hub/race_hub.h"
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
}

} // namespace race_hub
