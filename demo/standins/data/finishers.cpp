/*
 * Invents the finishers of a past event from a generator seeded with the event's id, so the same
 * event yields the same people, bibs and times. Each race is filled in finishing order and then
 * ranked as a block. Ranking counts places by position in the list, so it relies on that order and
 * not on the times.
 */
#include "standins/data/finishers.h"

#include <QTime>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace demo {
namespace {

constexpr int firstBib = 1001;

/// A few fast runners, a dense middle and a long tail.
int finishTime(const Race& race, int position, double courseFactor)
{
    // Runs from 0 for the winner to just under 1, and the time grows with it. Over 10 km with a
    // course factor of 1, the winner takes 185 * 10 = 1850 seconds.
    const double share = static_cast<double>(position) / race.runners;
    const double secondsPerKm = 185 + 160 * std::pow(share, 0.4) + 170 * std::pow(share, 5);
    const double fatigue = std::pow(race.kilometres / 10, 0.06);
    return static_cast<int>(secondsPerKm * fatigue * courseFactor * race.kilometres);
}

template <typename GroupOf>
void rankWithin(std::span<Finisher> race, Rank Finisher::*rank, GroupOf groupOf)
{
    std::map<decltype(groupOf(Person{})), int> counts;
    for (Finisher& finisher : race)
        (finisher.*rank).place = ++counts[groupOf(finisher.person)];
    // Needs its own pass, because a group's size is known once everyone is counted.
    for (Finisher& finisher : race)
        (finisher.*rank).of = counts[groupOf(finisher.person)];
}

void rank(std::span<Finisher> race)
{
    rankWithin(race, &Finisher::overall, [](const Person&) { return 0; });
    rankWithin(race, &Finisher::inGender, [](const Person& person) { return person.gender; });
    // Ages group by decade: 30 to 39 share the key 3.
    rankWithin(race, &Finisher::inAgeGroup,
               [](const Person& person) { return std::pair(person.gender, person.age / 10); });
}

} // namespace

std::vector<Finisher> finishersOf(const Event& event)
{
    if (!event.isOver())
        return {};

    // The order of draws shapes the result: an extra draw here would change everyone after it.
    QRandomGenerator random(static_cast<quint32>(event.id));
    const double courseFactor = 1 + random.bounded(0.08);
    std::vector<Finisher> finishers;
    for (int index = 0; const Race& race : event.races) {
        const int lowestBib = firstBib + static_cast<int>(finishers.size());
        for (int position = 0; position < race.runners; ++position) {
            // A prime stride shuffles the bibs and uses each of them once.
            const int bib = lowestBib + position * 7919 % race.runners;
            // In a race of 300 that starts at bib 1001, position 1 wears 1001 + 7919 % 300 = 1120.
            finishers.push_back({.person = personWearing(bib, random),
                                 .bib = bib,
                                 .race = index,
                                 .seconds = finishTime(race, position, courseFactor)});
        }
        // The span is taken after the race's last push_back, which may move the storage.
        rank(std::span(finishers).last(static_cast<size_t>(race.runners)));
        ++index;
    }
    return finishers;
}

std::optional<Finisher> finisherWearing(const Event& event, int bib)
{
    const std::vector<Finisher> finishers = finishersOf(event);
    const auto found = std::ranges::find(finishers, bib, &Finisher::bib);
    return found == finishers.end() ? std::nullopt : std::optional(*found);
}

QString clockTime(int seconds)
{
    // The hour appears from 3600 on: 3599 gives "59:59" and 3600 gives "1:00:00".
    return QTime(0, 0).addSecs(seconds).toString(seconds < 3600 ? u"m:ss" : u"h:mm:ss");
}

} // namespace demo
