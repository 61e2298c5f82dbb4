#pragma once

#include "engine/lifetime.h"
#include "event_day/social.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace event_day {

/// Place, bib and time of each finisher of one distance, row by row.
struct DistanceLists {
    QStringList bibs;
    QStringList times;
    QStringList places;

    bool hasResults() const { return !bibs.isEmpty(); }
};

/// The leaderboard's lists of the three distances.
struct LeaderboardLists {
    DistanceLists fiveK;
    DistanceLists tenK;
    DistanceLists half;
};

/// Where the leaderboard's lists come from. The legacy server has no request for them.
class LeaderboardSource {
public:
    virtual ~LeaderboardSource() = default;
    /// Fetches the lists anew and hands them over, at once or later, while the owner lives.
    virtual void refill(const engine::Lifetime& owner,
                        std::function<void(const LeaderboardLists&)> deliver) = 0;
};

/// A source with no lists: the leaderboard stays on its page for the days before the race.
class NoLeaderboard : public LeaderboardSource {
public:
    void refill(const engine::Lifetime&, std::function<void(const LeaderboardLists&)>) override {}
};

/// What the event-day screens use beyond the app's own services. All of it outlives them.
struct Outside {
    Facebook& facebook;
    Twitter& twitter;
    LeaderboardSource& leaderboard;
};

} // namespace event_day
