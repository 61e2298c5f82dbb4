#include "race_hub/prize_panel.h"

#include "engine/text.h"
#include "race_hub/race_hub.h"
#include "shell/side_menu.h"

namespace race_hub {

PrizePanel::PrizePanel(RaceHub& hub)
    : SidePanel(hub, panelName),
      machine_(hub.services(), group(), components::slotMachines::raceHub)
{}

void PrizePanel::runPrizeCall(RaceHub& hub)
{
    // Closing a web page shows the list again: the list hides after it.
    hub.removeWebView();
    hub.listGroup().setY(1000);
    hub.listGroup().setAlpha(0);
    hub.closeOtherPanel(panelName);
    hub.services().titleBar.nameText.setText(QString());
    hub.openPanel(std::make_unique<PrizePanel>(hub));
}

} // namespace race_hub
