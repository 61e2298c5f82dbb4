/*
 * Answers the app's questions about events from the calendar. The two lists share `listEvents` and
 * differ only in their filter, while details and maps look up a single event by id. Nothing here
 * changes the database.
 */
#include "standins/backend/operations.h"
#include "standins/backend/records.h"

namespace demo::operations {
namespace {

// Keeps the calendar's order. When nothing matches, the reply is still a list, only empty.
template <typename Predicate>
Reply listEvents(const Calendar& calendar, Predicate isWanted)
{
    QJsonArray list;
    for (const Event& event : calendar.events()) {
        if (isWanted(event))
            list << records::eventSummary(event);
    }
    return jsonListReply(list);
}

} // namespace

/// Every brand has the same events.
Reply eventsOfBrand(Database& database, const Request& request)
{
    // Any value other than "0", or none, asks for the events that aren't over.
    const bool past = request.query("time") == "0";
    return listEvents(database.calendar,
                      [&](const Event& event) { return event.isOver() == past; });
}

Reply eventsOfRegion(Database& database, const Request& request)
{
    // A number too large for an int becomes 0, which is no region's id.
    const int region = request.captures[0].toInt();
    return listEvents(database.calendar,
                      [&](const Event& event) { return event.region.id == region; });
}

Reply eventDetails(Database& database, const Request& request)
{
    const Event* event = database.calendar.withId(request.captures[0].toInt());
    return event ? jsonReply(records::eventDetails(*event, database.webUrl))
                 : errorReply("NotFound", 404);
}

Reply eventMaps(Database& database, const Request& request)
{
    const Event* event = database.calendar.withId(request.query("event").toInt());
    // An unknown event gives an empty list here, where `eventDetails` replies with a 404.
    return jsonListReply(event ? records::eventMaps(*event, database.webUrl) : QJsonArray());
}

} // namespace demo::operations
