#pragma once

#include "event_day/outside.h"

namespace demo {

/// The leaderboard's lists of the triathlon weekend, as the hub's loader would bring them: the
/// first finishers of the sprint as "5k", of the Olympic race as "10k" and of the long course as
/// "1/2", by their run legs.
class SampleLeaderboard : public event_day::LeaderboardSource {
public:
    static constexpr int listed = 12;

    void refill(const engine::Lifetime& owner,
                std::function<void(const event_day::LeaderboardLists&)> deliver) override;

    static event_day::LeaderboardLists lists();
};

} // namespace demo
