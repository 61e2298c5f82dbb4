#include "race_hub/challenge_slides.h"

#include "components/challenge_strip.h"
#include "engine/button.h"
#include "engine/shapes.h"
#include "race_hub/race_hub.h"

namespace race_hub {

ChallengeSlides::ChallengeSlides(RaceHub& hub) : overlayGroup_(&hub.view().group())
{
    shell::Services& services = hub.services();
    // Over the side menu and the title bar, which the hidden race page leaves in sight.
    overlayGroup_->rect({.at = {160, 240}, .size = {320, 480}, .fill = engine::rgb(14, 49, 75)})
        .onTouch([](const engine::Touch&) { return true; });
    viewer_ = &components::challengeStrip(*overlayGroup_, services);
    hub.backButton().toFront();
}

ChallengeSlides::~ChallengeSlides()
{
    overlayGroup_->remove();
}

} // namespace race_hub
