#include "launch/launch_screen.h"

#include "engine/button.h"
#include "engine/clock.h"
#include "engine/shapes.h"
#include "platform/alerts.h"
#include "shell/backend.h"
#include "shell/brand.h"
#include "shell/hand_over.h"
#include "shell/side_menu.h"

namespace launch {

void LaunchScreen::create(engine::Group& view, const std::any&)
{
    services_.titleBar.menuButton.setAlpha(1);
    view.insert(services_.sideMenu.globalIconsGroup);
    eventListGroup_ = &view.group();
    view.insert(services_.titleBar.menuGroup);
    eventListClosedX_ = eventListGroup_->x();
    services_.handOver.originalMenuGroupX = services_.titleBar.menuGroup.x();
    services_.clock.after(
        loaderDelay, [this] { pullDownRaces2(); }, lifetime_);
    // The loader's first request then finds the connection made while it waited.
    services_.backend.connectAhead();
}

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
            if (!reply.value.empty())
                services_.handOver.raceData2 = reply.value;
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
            services_.cover.logoRectangleThing.setAlpha(0);
            services_.scenes.go("races", shell::RaceHubEntry{reply.value});
        });
}

} // namespace launch
