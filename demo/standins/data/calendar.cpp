/*
 * Holds the sample events and places them around the moment the calendar is made. The table gives
 * each event a distance in hours, and the constructor turns that into a start time once, so the
 * dates stay put afterwards. Lookups return pointers into the calendar's own list, or null.
 * Descriptions and parking notes are derived from the event's id, so they are the same each time.
 */
#include "standins/data/calendar.h"

#include "standins/samples.h"

#include <algorithm>
#include <array>

namespace demo {
namespace {

// In hours, the unit of `hoursAway`: -3 * day is 72 hours ago, and a bare 3 is three hours ahead.
constexpr int day = 24;

// The number is the id that `eventsOfRegion` compares with the one in the path, so it must differ
// for each region.
constexpr Region sanFrancisco{1, "San Francisco", "CA"};
constexpr Region portland{2, "Portland", "OR"};
constexpr Region seattle{3, "Seattle", "WA"};
constexpr Region newYork{4, "New York", "NY"};
constexpr Region charlotte{5, "Charlotte", "NC"};
constexpr Region atlanta{6, "Atlanta", "GA"};
constexpr Region boston{7, "Boston", "MA"};

// Same name and distance as `marathon`; only the last value differs, and it comes from the
// samples.
constexpr Race cityMarathon{"Marathon", 42.195, sample::bigRaceFinishers};
constexpr Race marathon{"Marathon", 42.195, 420};
constexpr Race half{"Half Marathon", 21.0975, 360};
constexpr Race tenMiles{"10 Mile", 16.093, 180};
constexpr Race tenK{"10K", 10, sample::smallRaceFinishers};
constexpr Race fiveK{"5K", 5, 240};
constexpr Race mile{"Mile", 1.609, 120};

// Ids must be unique, since a lookup stops at the first match. Values left out at the end of a row
// take the defaults of Event. Past events run from the latest back and coming ones from the
// soonest on, and event lists are sent in this order. The gallery numbers sample photos as id *
// 1000 plus a count, so an event needs fewer than 1000 of them to keep clear of the next event's.
std::vector<Event> sampleEvents()
{
    using namespace sample;
    // clang-format off
    return {
        // id and name                      region        street                    start       races, maps, photos
        {bigRace.id, bigRace.name,           sanFrancisco, "1 Ferry Green",          -3 * day,   {cityMarathon, half, fiveK}, 3, bigRacePhotos},
        {smallRace.id, smallRace.name,       portland,     "480 Fern Hollow Road",   -9 * day,   {tenK}, 1, smallRacePhotos},
        {unpostedRace.id, unpostedRace.name, seattle,      "27 Lamplighter Way",     -12 * day,  {tenK, fiveK}, 1, 5},
        {bareRace.id, bareRace.name,         charlotte,    "9 Millrace Lane",        -23 * day},
        {festival.id, festival.name,         newYork,      "600 East Towpath Drive", -37 * day,  {half, marathon, tenMiles, tenK, fiveK, mile}, 6, 45},
        {106, "Peach Blossom Half",          atlanta,      "210 Arbor Park Circle",  -51 * day,  {half, fiveK}, 2, 32},
        {107, "Cobblestone Ten Miler",       boston,       "14 Chandlers Row",       -72 * day,  {tenMiles}, 1, 24},
        {108, "Fog Line 10K",                sanFrancisco, "3300 Dune Parkway",      -93 * day,  {tenK, fiveK}, 2, 20},
        {109, "Rose Hill Mile",              portland,     "75 Trellis Street",      -121 * day, {mile}, 1, 12},
        {110, "Emerald Sound Marathon",      seattle,      "1200 Ferryman Avenue",   -156 * day, {marathon, half}, 2, 41},
        {111, "Crown Point 5K",              charlotte,    "52 Coronet Square",      -198 * day, {fiveK}, 1, 16},
        {112, "First Frost Half",            boston,       "88 Skaters Pond Road",   -247 * day, {half, tenK}, 2, 27},

        {raceToday.id, raceToday.name,             sanFrancisco, "45 Beacon Wharf",         3,         {half, fiveK}, 2},
        {raceTomorrow.id, raceTomorrow.name,       seattle,      "8 Sunrise Pier",          27,        {fiveK}, 1},
        {raceNextWeek.id, raceNextWeek.name,       sanFrancisco, "1750 Cypress Bluff Road", 6 * day,   {half, tenK, fiveK}, 3},
        {raceWithoutMaps.id, raceWithoutMaps.name, portland,     "320 Cider Press Lane",    13 * day,  {fiveK}},
        {205, "Skyline Ten Miler",                 newYork,      "90 Water Tower Plaza",    20 * day,  {tenMiles, fiveK}, 2},
        {206, "Magnolia Park 10K",                 atlanta,      "415 Magnolia Walk",       34 * day,  {tenK}, 1},
        {207, "Lighthouse Marathon",               boston,       "2 Keepers Point",         48 * day,  {marathon, half}, 2},
        {208, "Dogwood Trail Half",                charlotte,    "760 Greenway Bend",       69 * day,  {half, tenK}, 2},
        {209, "Raindrop Run",                      seattle,      "133 Cedar Spout Street",  90 * day,  {tenK, fiveK}, 2},
        {210, "Midsummer Mile",                    newYork,      "500 Bandstand Avenue",    118 * day, {mile}, 1},
        {211, "River Loop Marathon",               portland,     "61 Drawbridge Street",    153 * day, {marathon, half, tenK}, 3},
        {212, "Seven Hills Challenge",             sanFrancisco, "999 Switchback Terrace",  188 * day, {half}, 1},
    };
    // clang-format on
}

/// Races start at eight in the morning, except those that have to be on race day at any hour.
QDateTime startOf(const Event& event, const QDateTime& now)
{
    // The LL makes the multiplication 64-bit, as `addSecs` expects.
    const QDateTime exact = now.addSecs(event.hoursAway * 3600LL);
    // True within 48 hours either way, which covers the events 3 and 27 hours ahead.
    const bool isImminent = std::abs(event.hoursAway) < 2 * day;
    QDateTime start = exact;
    // An imminent race starts on the full hour: at 14:40, three hours ahead is 17:40, which
    // becomes 17:00.
    start.setTime({isImminent ? exact.time().hour() : 8, 0});
    // Other races move to the first eight o'clock after the exact time. On a Monday at 14:40, 72
    // hours ago is Friday 14:40; eight that Friday is too early, so the race starts on Saturday at
    // eight. The shift is at most a day, too little to bring a past race of the table, at least
    // three days back, into the future.
    return isImminent || start > exact ? start : start.addDays(1);
}

// The pointer refers to an element of `events`, so it is valid only as long as that vector lives
// and isn't resized.
template <typename Predicate>
const Event* findEvent(const std::vector<Event>& events, Predicate matches)
{
    const auto found = std::ranges::find_if(events, matches);
    return found == events.end() ? nullptr : &*found;
}

} // namespace

bool Event::hasResults() const
{
    // One sample race is over but still has no results; its ranks read "N/A" and its leaderboards
    // are empty.
    return isOver() && id != sample::unpostedRace.id;
}

QString Event::description() const
{
    static constexpr std::array texts{
        "A flat, fast course through the heart of %1, with bands along the way and a medal for "
        "every finisher.",
        "Rolling hills, quiet parks and the best views in %1. Chip timing and free race photos "
        "included.",
        "The friendliest race in %1. Pacers for every goal, and breakfast waiting at the finish "
        "line.",
    };
    // The id picks the text by its remainder: 106 % 3 is 1, which selects the second one. The city
    // then replaces %1.
    return QString(texts.at(static_cast<size_t>(id) % texts.size())).arg(region.city);
}

QString Event::parking() const
{
    // Even ids get the free parking, odd ones the garage.
    return id % 2 == 0 ? "Free parking beside the start until noon."
                       : "Use the public garage, two blocks from the start.";
}

Calendar::Calendar(const QDateTime& now) : now_(now), events_(sampleEvents())
{
    // `sampleEvents` leaves `start` unset, so each event must get its time here before anything
    // reads it.
    for (Event& event : events_)
        event.start = startOf(event, now);
}

const Event* Calendar::withId(int id) const
{
    return findEvent(events_, [&](const Event& event) { return event.id == id; });
}

const Event* Calendar::named(const QString& name) const
{
    // The name must match exactly, including upper and lower case.
    return findEvent(events_, [&](const Event& event) { return event.name == name; });
}

} // namespace demo
