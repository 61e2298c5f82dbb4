#include "race_hub/contact_panel.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "race_hub/race_hub.h"
#include "shell/fonts.h"
#include "shell/settings.h"
#include "shell/side_menu.h"

namespace race_hub {

ContactPanel::ContactPanel(RaceHub& hub) : SidePanel(hub, panelName)
{
    shell::Services& services = hub.services();
    engine::Group& contactGroup = group();
    contactGroup.rect({.at = {160, 100},
                       .size = {320, 680},
                       .anchor = {0.5, 0},
                       .fill = engine::rgb(23, 38, 48)});
    contactGroup.image(
        {.image = "contact_us_image2.png", .at = {160, 0}, .size = {320, 160}, .anchor = {0.5, 0}});
    contactGroup.text({.text = services.settings.contactPhoneText,
                       .at = {160, 370},
                       .font = services.fonts.fontR(16),
                       .colour = Qt::white});
    contactGroup.setX(200);
    services.stage.animate(contactGroup,
                           {.x = 0.0, .time = 250, .easing = engine::Easing::InOutSine});
}

void ContactPanel::open(RaceHub& hub)
{
    hub.listGroup().setY(1000);
    hub.listGroup().setAlpha(0);
    hub.services().titleBar.nameText.setText(QString());
    hub.closeOtherPanel(panelName);
    hub.openPanel(std::make_unique<ContactPanel>(hub));
}

} // namespace race_hub
