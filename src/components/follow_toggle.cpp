/*
 * Shows one of two buttons lying at the same place, and takes the visible one as the state.
 * Releasing either button hides it and shows the other; following also writes a marker file first.
 * No separate flag is kept, so the two must never be shown or hidden apart.
 */
#include "components/follow_toggle.h"

#include "engine/button.h"
#include "platform/files.h"
#include "shell/services.h"

namespace components {

FollowToggle::FollowToggle(engine::Group& parent, shell::Services& services, const FollowLook& look)
    : services_(services), parentAlive_(parent.lifetime().token())
{
    // The handlers hold `this`, so the toggle must outlive any release of its buttons.
    followButton_ = &parent.button({.id = "followButton",
                                    .at = look.at,
                                    .size = look.followSize,
                                    .image = look.followArt,
                                    .imagePressed = look.followArtPressed,
                                    .onRelease = [this] { follow(); }});
    followButton2_ = &parent.button({.id = "unFollowButton",
                                     .at = look.at,
                                     .size = look.unfollowSize,
                                     .image = look.unfollowArt,
                                     .imagePressed = look.unfollowArtPressed,
                                     .onRelease = [this] { unfollow(); }});
    // Each new toggle starts as not following, even if the marker exists from before.
    followButton2_->hide();
}

bool FollowToggle::isFollowing() const
{
    // The token is tested first because the button pointers are no longer valid once the parent
    // has gone.
    return !parentAlive_.expired() && followButton2_->isVisible();
}

void FollowToggle::follow()
{
    // A marker that cannot be written changes nothing the user sees.
    if (!platform::writeText(services_.folders.documents(markerFile), QString()))
        qInfo("Cannot write the follow marker");
    followButton_->hide();
    followButton2_->show();
}

void FollowToggle::unfollow()
{
    followButton2_->hide();
    followButton_->show();
}

} // namespace components
