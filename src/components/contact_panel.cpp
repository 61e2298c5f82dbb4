/*
 * Fills a group with the backdrop, picture and telephone text, then sets the whole group moving
 * into place.
 */
#include "components/contact_panel.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "shell/fonts.h"
#include "shell/settings.h"

namespace components {

void contactUI(shell::Services& services, engine::Group& contactGroup)
{
    // Anchored at its top middle, the backdrop starts at y 100, while the picture runs from 0 to
    // 160, so the two overlap by 60 points and leave no gap.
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
    // The offset must be set before the animation starts, since the slide runs from the group's
    // current x to 0.
    contactGroup.setX(200);
    services.stage.animate(contactGroup,
                           {.x = 0.0, .time = 250, .easing = engine::Easing::InOutSine});
}

} // namespace components
