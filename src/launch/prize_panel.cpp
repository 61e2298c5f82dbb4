/*
 * Builds the launch variant of the prize slot machine in its own group and tears both down
 * together.
 */
#include "launch/prize_panel.h"

#include "engine/group.h"
#include "shell/side_menu.h"

namespace launch {

PrizePanel::PrizePanel(shell::Services& services, engine::Group& view)
{
    view.insert(services.sideMenu.globalIconsGroup);
    trainingGroup = &view.group();
    view.insert(services.titleBar.menuGroup);
    machine_ = std::make_unique<components::PrizeSlotMachine>(services, *trainingGroup,
                                                              components::slotMachines::launch);
    trainingGroup->setAlpha(1);
}

PrizePanel::~PrizePanel()
{
    // The machine was built into trainingGroup, so it goes before the group does.
    machine_.reset();
    trainingGroup->remove();
}

} // namespace launch
