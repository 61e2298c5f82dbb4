#include "launch/launch_panel_screens.h"

#include "engine/scenes.h"
#include "launch/launch_module.h"
#include "launch/launch_panel.h"
#include "launch/launch_screen.h"
#include "launch/launch_side_panel.h"
#include "shell/screen_catalogue.h"

#include <memory>

namespace launch {
namespace {

/// A side panel kept by the launch screen's module under its name, so that the screen's side
/// menu slides it aside with the content and a panel opened next takes its place.
class SidePanelSlot : public LaunchPanel {
public:
    SidePanelSlot(shell::Services& services, LaunchSidePanel::Kind kind) : panel_(services, kind)
    {
        panel_.open();
    }

    engine::Group& group() override { return *panel_.group(); }
    /// The group is made at x 0 and slides in from the right: it rests at 0.
    double closedX() override { return 0; }

private:
    LaunchSidePanel panel_;
};

} // namespace

void registerLaunchPanelScreens(shell::Services& services)
{
    // No control of the app opens these: each entry goes back to the launch screen and opens
    // its panel there, as the screen's side menu would, with that menu on the menu button. The
    // inspiration panel hands over to the race hub at once, whose own menu serves it there.
    for (const auto kind : {LaunchSidePanel::Kind::Inspire, LaunchSidePanel::Kind::Contact}) {
        const bool contact = kind == LaunchSidePanel::Kind::Contact;
        const char* name = contact ? LaunchPanel::contact : LaunchPanel::inspire;
        services.catalogue.add(QStringLiteral("launch-") + name, [&services, kind, contact, name] {
            auto* screen = dynamic_cast<LaunchScreen*>(services.scenes.find(LaunchScreen::name));
            if (!screen)
                return;
            if (contact)
                screen->showWithOwnMenu();
            else
                services.scenes.go(LaunchScreen::name);
            screen->module().openPanel(name, std::make_unique<SidePanelSlot>(services, kind));
        });
    }
}

} // namespace launch
