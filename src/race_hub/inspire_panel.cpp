/*
 * Opens a white panel that slides from x 200 to its closed position in the hub.
 */
#include "race_hub/inspire_panel.h"

#include "engine/scenes.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "race_hub/race_hub.h"

namespace race_hub {

InspirePanel::InspirePanel(RaceHub& hub) : SidePanel(hub, panelName)
{
    engine::Group& inspireGroup = group();
    inspireGroup.rect({.at = {160, 0}, .size = {320, 680}, .anchor = {0.5, 0}, .fill = Qt::white});
    inspireGroup.setX(200);
    hub.services().stage.animate(
        inspireGroup, {.x = closedX(), .time = 250, .easing = engine::Easing::InOutSine});
}

void InspirePanel::inspireUI(RaceHub& hub)
{
    hub.closeOtherPanel(panelName);
    hub.openPanel(std::make_unique<InspirePanel>(hub));
    // The side menu also serves other scenes, so the hub is brought on screen once its panel is in
    // place.
    hub.services().scenes.go(RaceHub::name);
}

} // namespace race_hub
