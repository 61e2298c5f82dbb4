#include "launch/launch_panel_screens.h"

#include "engine/scenes.h"
#include "launch/launch_screen.h"
#include "launch/launch_side_panel.h"
#include "shell/screen_catalogue.h"

#include <memory>

namespace launch {

void registerLaunchPanelScreens(shell::Services& services)
{
    // No control of the app opens these: each entry goes back to the launch screen and opens
    // its panel there, as the screen's side menu would. The panels go with the catalogue.
    auto inspire = std::make_shared<LaunchSidePanel>(services, LaunchSidePanel::Kind::Inspire);
    auto contact = std::make_shared<LaunchSidePanel>(services, LaunchSidePanel::Kind::Contact);
    for (const auto& panel : {inspire, contact})
        services.catalogue.add(QStringLiteral("launch-") + panel->name(), [&services, panel] {
            services.scenes.go(LaunchScreen::name);
            panel->open();
        });
}

} // namespace launch
