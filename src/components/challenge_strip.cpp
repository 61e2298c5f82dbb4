/*
 * Adds a hint text and a three-slide viewer to the caller's overlay. The text is made and left to
 * the overlay, while the viewer is handed back so that the caller can go on working with it.
 */
#include "components/challenge_strip.h"

#include "components/slide_viewer.h"
#include "engine/text.h"
#include "shell/fonts.h"
#include "shell/services.h"

namespace components {

SlideViewer& challengeStrip(engine::Group& overlay, shell::Services& services)
{
    // At alpha 0.4 the white text shows at 40 percent strength.
    overlay.text({.text = "Complete these challenges to earn more badges/points! Each "
                          "challenge gets you one step closer to free gear!",
                  .at = {160, 200},
                  .font = services.fonts.fontR(16),
                  .colour = Qt::white,
                  .alpha = 0.4,
                  .box = QSizeF(270, 240)});
    return SlideViewer::new2(
        overlay, services.stage,
        {"images/popup/photastic.png", "images/popup/champ.png", "images/popup/spectator.png"},
        slideViewers::challenges);
}

} // namespace components
