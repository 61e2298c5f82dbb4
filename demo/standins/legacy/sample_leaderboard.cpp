/*
 * Builds three short leaderboards from a freshly made triathlon, whose fixed seed makes them alike
 * on each refill.
 */
#include "standins/legacy/sample_leaderboard.h"

#include "standins/data/triathlon.h"

namespace demo {

event_day::LeaderboardLists SampleLeaderboard::lists()
{
    const Triathlon triathlon;
    const auto distance = [&triathlon](int race) {
        event_day::DistanceLists lists;
        for (const Finisher& finisher : triathlon.finishers()) {
            // Finishers come in finishing order, so the first 12 of the race are its fastest;
            // later ones are passed over.
            if (finisher.race != race || lists.bibs.size() == listed)
                continue;
            lists.bibs << QString::number(finisher.bib);
            lists.times << clockTime(finisher.seconds);
            lists.places << QString::number(finisher.overall.place);
        }
        return lists;
    };
    // The numbers are positions in the event's races: Olympic 0, sprint 1, long course 2.
    return {.fiveK = distance(1), .tenK = distance(0), .half = distance(2)};
}

void SampleLeaderboard::refill(const engine::Lifetime& owner,
                               std::function<void(const event_day::LeaderboardLists&)> deliver)
{
    owner.guard(std::move(deliver))(lists());
}

} // namespace demo
