/*
 * Holds one past event with three races, generates its finishers once at construction, and answers
 * lookups from that stored list. A finisher's total time is the sole source of the leg times,
 * which are cut from it by fixed shares when a record is built. The race index links the event's
 * races, the finishers and the run distances, so all three must keep the same order.
 */
#include "standins/data/triathlon.h"

#include <QString>

#include <algorithm>

namespace demo {
namespace {

/// What a race weighs in the finishers' model of effort, in kilometres of running; and the run
/// leg, for the pace.
struct Leg {
    const char* name;
    // Used for the pace alone. The total times come from the larger distances given to the event's
    // races, such as 34 for the Olympic.
    double runKilometres;
};

constexpr Leg olympic{"Olympic", 10};
constexpr Leg sprint{"Sprint", 5};
constexpr Leg longCourse{"Long Course", 21.1};

const Leg& legOf(int race)
{
    // The cases follow the order of the races in the constructor; 0 and any unknown index give the
    // Olympic.
    switch (race) {
    case 1:
        return sprint;
    case 2:
        return longCourse;
    default:
        return olympic;
    }
}

QString pacePerMile(int seconds, double kilometres)
{
    // A run of 3000 seconds over 10 km gives 3000 * 1.609 / 10 = 482 whole seconds, shown as
    // "8:02/mi".
    const int perMile = static_cast<int>(seconds / (kilometres / 1.609));
    return QString("%1:%2/mi").arg(perMile / 60).arg(perMile % 60, 2, 10, QChar('0'));
}

QString total(int count)
{
    return QString::number(count);
}

} // namespace

Triathlon::Triathlon()
    : event_{.id = 2,
             .name = "Sunmeadow Triathlon",
             .region = {8, "Sunmeadow", "OR"},
             .street = "2100 Lakeshore Drive",
             .hoursAway = -24 * 400,
             .races = {{olympic.name, 34, 300}, {sprint.name, 17, 240}, {longCourse.name, 70, 160}}}
{
    // Needs `event_` complete, with negative hours: for an event still to come the list would be
    // empty. Here it holds 300 + 240 + 160 = 700 finishers.
    finishers_ = finishersOf(event_);
}

std::optional<Finisher> Triathlon::wearing(int bib) const
{
    const auto found = std::ranges::find(finishers_, bib, &Finisher::bib);
    return found == finishers_.end() ? std::nullopt : std::optional(*found);
}

std::vector<Finisher> Triathlon::named(const QString& first, const QString& last) const
{
    std::vector<Finisher> found;
    // The first name must match in full, the last name just at its start, so an empty `last`
    // accepts everyone with that first name.
    for (const Finisher& finisher : finishers_)
        if (QString(finisher.person.firstName).compare(first, Qt::CaseInsensitive) == 0 &&
            QString(finisher.person.lastName).startsWith(last, Qt::CaseInsensitive))
            found.push_back(finisher);
    return found;
}

std::array<int, 5> Triathlon::legsOf(int seconds)
{
    const int swim = seconds * 15 / 100;
    const int firstTransition = seconds * 2 / 100;
    const int bike = seconds * 50 / 100;
    const int secondTransition = seconds * 15 / 1000;
    // The run takes what is left, so rounding is absorbed and the legs add up exactly. For 7205
    // seconds they are 1080, 144, 3602, 108 and 2271.
    return {swim, firstTransition, bike, secondTransition,
            seconds - swim - firstTransition - bike - secondTransition};
}

QJsonObject Triathlon::record(const Finisher& finisher) const
{
    // Several keys carry values their names don't suggest: "award", "middlename" and "laps" hold
    // field sizes, "fullname" the split and "country" the second transition.
    const Person& person = finisher.person;
    const auto [swim, firstTransition, bike, secondTransition, run] = legsOf(finisher.seconds);
    const QString pace = pacePerMile(run, legOf(finisher.race).runKilometres);
    // The time on leaving the bike, before the second transition.
    const QString split = clockTime(swim + firstTransition + bike);
    // Places come as numbers and totals as texts of digits, as the server has always sent them.
    return {
        {"bib", QString::number(finisher.bib)},
        {"firstname", person.firstName},
        {"lastname", person.lastName},
        {"gender", QString(QChar(person.gender))},
        {"age", person.age},
        {"city", person.city},
        {"state", person.state},
        {"rankoverall", finisher.overall.place},
        {"award", total(finisher.overall.of)},
        {"rankage", finisher.inAgeGroup.place},
        {"middlename", total(finisher.inAgeGroup.of)},
        {"rankgender", finisher.inGender.place},
        {"laps", total(finisher.inGender.of)},
        {"rankclass", finisher.inAgeGroup.place},
        {"medal1", total(finisher.inAgeGroup.of)},
        {"medal2", total(finisher.inGender.of)},
        {"medal3", total(finisher.overall.of)},
        {"timeoverall", clockTime(finisher.seconds)},
        {"timepace", pace},
        {"fullname", split},
        {"timesplit", split},
        {"timeswim", clockTime(swim)},
        {"timechip", clockTime(firstTransition)},
        {"timebike", clockTime(bike)},
        {"country", clockTime(secondTransition)},
        {"timerun", clockTime(run)},
        {"event", QJsonObject{{"id", event_.id},
                              {"name", event_.name},
                              {"race", legOf(finisher.race).name}}},
    };
}

} // namespace demo
