#pragma once

#include "engine/lifetime.h"
#include "event_day/social.h"

#include <functional>

namespace platform {
class Alerts;
}

namespace event_day {

class Module;

/// A tap on the toggle of a network to post to, as the card's share panel and the photo page
/// offer Facebook and Twitter: a toggle that is `on` goes off. One that is off goes on once the
/// user has signed in to Facebook and granted the right to publish, or has authorised the app on
/// Twitter (once: `twitterAuthorised`, the screen's own memory of it, is then set). `show` draws
/// the toggle as it then is; `signedIn`, when given, hears of each Facebook sign-in that
/// succeeds, the plain one and the one to publish.
void tapNetwork(Module& module, const TwitterKeys& keys, bool& twitterAuthorised, bool facebook,
                bool on, const engine::Lifetime& owner,
                std::function<void(bool facebook, bool on)> show,
                std::function<void()> signedIn = {});

/// Tells the user that a post goes nowhere until a network is chosen.
void chooseANetwork(platform::Alerts& alerts);

} // namespace event_day
