/*
 * Builds the contact panel and opens it over the race hub, with the event list hidden.
 */
#include "race_hub/contact_panel.h"

#include "components/contact_panel.h"
#include "engine/text.h"
#include "race_hub/race_hub.h"
#include "shell/side_menu.h"

namespace race_hub {

ContactPanel::ContactPanel(RaceHub& hub) : SidePanel(hub, panelName)
{
    components::contactUI(hub.services(), group());
}

void ContactPanel::open(RaceHub& hub)
{
    // Showing the list again takes both Y 0 and alpha 1.
    hub.listGroup().setY(1000);
    hub.listGroup().setAlpha(0);
    hub.services().titleBar.nameText.setText(QString());
    hub.closeOtherPanel(panelName);
    hub.openPanel(std::make_unique<ContactPanel>(hub));
}

} // namespace race_hub
