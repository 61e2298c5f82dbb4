#pragma once

#include "standins/data/calendar.h"
#include "standins/data/people.h"

#include <optional>
#include <vector>

namespace demo {

struct Rank {
    int place = 0;
    int of = 0;
};

struct Finisher {
    Person person;
    int bib;
    int race; ///< An index into the event's races.
    int seconds;
    Rank overall{};
    Rank inGender{};
    Rank inAgeGroup{};
};

/// Everyone who ran `event`, race by race in finishing order. Made anew on each call, always alike.
std::vector<Finisher> finishersOf(const Event& event);

std::optional<Finisher> finisherWearing(const Event& event, int bib);

/// "7:05" or "3:41:09"
QString clockTime(int seconds);

} // namespace demo
