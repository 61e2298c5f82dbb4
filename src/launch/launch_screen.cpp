/*
 * Builds the launch screen's layers, then loads events in two requests, one after the other, and
 * moves on to the race hub. The first list goes into the shared hand-over, the second travels as
 * the scene's entry value. `create` must run before the screen is shown again or the start hub is
 * built, since both use the view, content group and module made there. The side menu and title bar
 * are shared with other scenes, so those methods put them back around the content.
 */
#include "launch/launch_screen.h"

#include "components/side_menu_controller.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/shapes.h"
#include "launch/launch_menu.h"
#include "launch/launch_module.h"
#include "launch/start_hub.h"
#include "platform/alerts.h"
#include "shell/backend.h"
#include "shell/brand.h"
#include "shell/hand_over.h"
#include "shell/scene_names.h"
#include "shell/side_menu.h"

namespace launch {

LaunchScreen::LaunchScreen(shell::Services& services) : services_(services) {}

LaunchScreen::~LaunchScreen()
{
    module_.reset();
    startHub_.reset();
}

void LaunchScreen::create(engine::Group& view, const std::any&)
{
    // The module's head runs once, before the screen is built.
    module_ = std::make_unique<LaunchModule>(services_, *this);
    view_ = &view;
    services_.titleBar.menuButton.setAlpha(1);
    view.insert(services_.sideMenu.globalIconsGroup);
    eventListGroup_ = &view.group();
    view.insert(services_.titleBar.menuGroup);
    eventListClosedX_ = eventListGroup_->x();
    services_.handOver.originalMenuGroupX = services_.titleBar.menuGroup.x();
    launchLoader();
}

void LaunchScreen::launchLoader()
{
    services_.clock.after(
        loaderDelay, [this] { pullDownRaces2(); }, lifetime_);
    // The loader's first request then finds the connection made while it waited.
    services_.backend.connectAhead();
}

void LaunchScreen::restack(engine::Node& middle)
{
    // Each insert lands above the one before, so the order of these three lines is the stacking
    // order.
    view_->insert(services_.sideMenu.globalIconsGroup);
    view_->insert(middle);
    view_->insert(services_.titleBar.menuGroup);
}

void LaunchScreen::showWithOwnMenu()
{
    services_.scenes.go(name);
    services_.titleBar.menuButton.setAlpha(1);
    // The title bar's parent tells whether another scene holds the shared groups. If it is still
    // here, the stack is left alone, since restacking would lift the content above an open panel.
    if (services_.titleBar.menuGroup.parentGroup() != view_)
        restack(*eventListGroup_);
    module_->menu().controller().takeMenuButton();
}

void LaunchScreen::buildStartHub()
{
    // The old hub goes first; a plain assignment would build the new one in the content group
    // while the old one still existed.
    startHub_.reset();
    // The race hub may have taken the side menu and the title bar: the content lies between.
    restack(*eventListGroup_);
    startHub_ = std::make_unique<StartHub>(services_, *module_, *eventListGroup_);
}

// An empty list in a JSON reply passes, so a brand without events still reaches the race hub.
bool LaunchScreen::usable(const shell::Reply<std::vector<shell::EventSummary>>& reply)
{
    if (reply.isError) {
        services_.alerts.show({.title = "Whoops!", .message = reply.failure});
        return false;
    }
    if (!reply.isJson) {
        services_.alerts.show(
            {.title = "Whoops!",
             .message = QStringLiteral("The event server sent something that is not a list of "
                                       "events. Please try again later.")});
        return false;
    }
    return true;
}

void LaunchScreen::pullDownRaces2()
{
    services_.backend.GetEventsByUserGroup(
        services_.brand.eventDirectorID, 0, lifetime_,
        [this](const shell::Reply<std::vector<shell::EventSummary>>& reply) {
            if (!usable(reply))
                return;
            // An empty first list leaves `raceData2` as it was, and the loader goes on. The list
            // is copied to the heap, so it outlives this reply.
            if (!reply.value.empty())
                services_.handOver.raceData2 =
                    std::make_shared<const std::vector<shell::EventSummary>>(reply.value);
            // Asked for only now, so that `raceData2` is settled before the hub opens.
            pullDownRaces();
        });
}

void LaunchScreen::pullDownRaces()
{
    services_.backend.GetEventsByUserGroup(
        services_.brand.eventDirectorID, 1, lifetime_,
        [this](const shell::Reply<std::vector<shell::EventSummary>>& reply) {
            if (!usable(reply))
                return;
            // Reached once both replies were usable; a loader that stops earlier leaves the
            // cover's alpha alone.
            services_.cover.logoRectangleThing.setAlpha(0);
            services_.scenes.go(shell::scene::races, shell::RaceHubEntry{reply.value});
        });
}

} // namespace launch
