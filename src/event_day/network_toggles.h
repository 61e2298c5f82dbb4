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
/// Twitter (once: the app remembers it). `show` draws the toggle as it then is.
void tapNetwork(Module& module, const TwitterKeys& keys, bool facebook, bool on,
                const engine::Lifetime& owner, std::function<void(bool facebook, bool on)> show);

/// Tells the user that a post goes nowhere until a network is chosen.
void chooseANetwork(platform::Alerts& alerts);

/// The posts of one tap on a post button, counted as they are made. Each tap counts its own from
/// nothing; what an earlier tap still reports is dropped.
class PostTally {
public:
    /// A new round of posts to `networks` networks; the round's reports name it.
    int start(int networks)
    {
        expected_ = networks;
        finished_ = 0;
        return ++round_;
    }
    bool isLatest(int round) const { return round == round_; }
    /// Counts a post of `round`: true when it was the last of the latest round.
    bool finishedOne(int round) { return round == round_ && ++finished_ == expected_; }
    void clear() { expected_ = finished_ = 0; }

private:
    int expected_ = 0;
    int finished_ = 0;
    int round_ = 0;
};

} // namespace event_day
