#include "race_hub/challenge_slides.h"

#include "components/slide_viewer.h"
#include "engine/button.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "race_hub/race_hub.h"
#include "shell/fonts.h"

namespace race_hub {

ChallengeSlides::ChallengeSlides(RaceHub& hub) : overlayGroup_(&hub.view().group())
{
    shell::Services& services = hub.services();
    // Over the side menu and the title bar, which the hidden race page leaves in sight.
    overlayGroup_->rect({.at = {160, 240}, .size = {320, 480}, .fill = engine::rgb(14, 49, 75)})
        .onTouch([](const engine::Touch&) { return true; });
    overlayGroup_->text({.text = "Complete these challenges to earn more badges/points! Each "
                                 "challenge gets you one step closer to free gear!",
                         .at = {160, 200},
                         .font = services.fonts.fontR(16),
                         .colour = Qt::white,
                         .alpha = 0.4,
                         .box = QSizeF(270, 240)});
    viewer_ = &components::SlideViewer::make(
        *overlayGroup_, services.stage,
        {"images/popup/photastic.png", "images/popup/champ.png", "images/popup/spectator.png"},
        components::slideViewers::challenges);
    hub.backButton().toFront();
}

ChallengeSlides::~ChallengeSlides()
{
    overlayGroup_->remove();
}

} // namespace race_hub
