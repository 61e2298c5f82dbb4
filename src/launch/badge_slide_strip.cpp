/*
 * Puts the challenge slides in a group of their own on the page's overlay layer and removes that
 * group on destruction.
 */
#include "launch/badge_slide_strip.h"

#include "components/challenge_strip.h"
#include "engine/group.h"

namespace launch {

BadgeSlideStrip::BadgeSlideStrip(DemoRacePage& page)
    : group_(&page.overlayLayer().group()),
      viewer_(&components::challengeStrip(*group_, page.services()))
{}

BadgeSlideStrip::~BadgeSlideStrip()
{
    group_->remove();
}

} // namespace launch
