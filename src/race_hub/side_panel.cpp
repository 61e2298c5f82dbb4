/*
 * Stacks a panel's group in the hub's view by order of insertion, and removes it on destruction.
 */
#include "race_hub/side_panel.h"

#include "engine/group.h"
#include "race_hub/race_hub.h"
#include "shell/side_menu.h"

namespace race_hub {

SidePanel::SidePanel(RaceHub& hub, QString name) : name_(std::move(name))
{
    engine::Group& view = hub.view();
    view.insert(hub.services().sideMenu.globalIconsGroup);
    group_ = &view.group();
    // Inserted after the group is made, so that the title bar stays above it.
    view.insert(hub.services().titleBar.menuGroup);
    closedX_ = group_->x();
}

SidePanel::~SidePanel()
{
    group_->remove();
}

} // namespace race_hub
