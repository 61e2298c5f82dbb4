#include "launch/launch_side_panel.h"

#include "components/contact_panel.h"
#include "engine/group.h"
#include "engine/scenes.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "launch/launch_screen.h"
#include "shell/scene_names.h"
#include "shell/side_menu.h"

namespace launch {

LaunchSidePanel::LaunchSidePanel(shell::Services& services, Kind kind)
    : services_(services), kind_(kind)
{}

LaunchSidePanel::~LaunchSidePanel()
{
    close();
}

const char* LaunchSidePanel::name() const
{
    return kind_ == Kind::Inspire ? "inspire" : "contact";
}

void LaunchSidePanel::open()
{
    close();
    // The launch screen is made at start-up and never removed: its view outlives the panel.
    engine::Group* view = services_.scenes.viewOf(LaunchScreen::name);
    if (!view)
        return;
    // The side menu and the title bar come over first: the event-day hub may hold them, and
    // they must not go with it.
    view->insert(services_.sideMenu.globalIconsGroup);
    view->insert(services_.titleBar.menuGroup);
    if (kind_ == Kind::Contact)
        services_.scenes.remove(shell::scene::home);
    group_ = &view->group();
    groupAlive_ = group_->lifetime().token();
    view->insert(services_.titleBar.menuGroup);
    // The panel takes every touch over what it covers: nothing beneath answers through it.
    group_->onTouch([](const engine::Touch&) { return true; });
    if (kind_ == Kind::Inspire)
        inspireUI(*group_);
    else
        components::contactUI(services_, *group_);
}

void LaunchSidePanel::inspireUI(engine::Group& inspireGroup)
{
    inspireGroup.rect({.at = {160, 0}, .size = {320, 680}, .anchor = {0.5, 0}, .fill = Qt::white});
    inspireGroup.setX(200);
    services_.stage.animate(inspireGroup,
                            {.x = 0.0, .time = 250, .easing = engine::Easing::InOutSine});
    services_.scenes.go(shell::scene::races);
}

void LaunchSidePanel::close()
{
    // At the end of the run the view may have gone first, and the group with it.
    if (group_ && !groupAlive_.expired())
        group_->remove();
    group_ = nullptr;
}

} // namespace launch
