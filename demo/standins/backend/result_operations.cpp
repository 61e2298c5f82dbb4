/*
 * Finds race results by bib, by race or by name, and lets a user claim one. Finishers are taken
 * from `finishersOf` and `finisherWearing` for each request, and nothing but a claim is stored. A
 * claim goes into the account that `signedIn` found, after a check against the claims of all
 * accounts.
 */
#include "standins/backend/operations.h"
#include "standins/backend/records.h"

namespace demo::operations {
namespace {

// Limits searches by name; leaderboards are not cut.
constexpr int mostMatches = 25;

// The reply is an object when the finisher is found and an empty list otherwise, with no
// difference between an unknown event and an unknown bib.
Reply resultOrEmptyList(const Event* event, const QString& bib)
{
    const auto finisher = event ? finisherWearing(*event, bib.toInt()) : std::nullopt;
    return finisher ? jsonReply(records::raceResult(*event, *finisher)) : jsonListReply({});
}

QJsonArray leaderboard(const Event& event, int typeId, const QString& gender)
{
    QJsonArray board;
    if (!event.hasResults())
        return board;
    for (const Finisher& finisher : finishersOf(event)) {
        // No gender in the query means everyone. Otherwise it must equal the finisher's single
        // character exactly.
        const bool inGender = gender.isEmpty() || gender == QChar(finisher.person.gender);
        if (inGender && event.typeId(finisher.race) == typeId)
            board << records::raceResult(event, finisher);
    }
    return board;
}

// Appends to the caller's array, so in a series search the limit counts the matches of all earlier
// events too, and events early in the calendar come first.
void addMatches(QJsonArray& matches, const Event& event, const QString& name)
{
    for (const Finisher& finisher : finishersOf(event)) {
        if (matches.size() < mostMatches && finisher.person.answersTo(name))
            matches << records::raceResultWithEvent(event, finisher);
    }
}

} // namespace

Reply resultByEventId(Database& database, const Request& request)
{
    return resultOrEmptyList(database.calendar.withId(request.captures[0].toInt()),
                             request.captures[1]);
}

Reply resultByEventName(Database& database, const Request& request)
{
    return resultOrEmptyList(database.calendar.named(request.captures[0]), request.captures[1]);
}

/// One path serves both the leaderboards and the search by name.
Reply searchResults(Database& database, const Request& request)
{
    const Event* event = database.calendar.withId(request.query("event").toInt());
    QJsonArray results;
    // A name in the query selects the search by name, and type and gender are then ignored.
    if (event && request.queryAll("name").isEmpty())
        results = leaderboard(*event, request.query("type").toInt(), request.query("gender"));
    else if (event)
        addMatches(results, *event, request.query("name"));
    return jsonListReply(results);
}

Reply searchSeries(Database& database, const Request& request)
{
    QJsonArray matches;
    for (const Event& event : database.calendar.events())
        addMatches(matches, event, request.query("name"));
    return jsonListReply(matches);
}

Reply claimResult(Database& database, const Request& request, Account& account)
{
    // Reverses `resultId`: 10600042 becomes event 106 and bib 42.
    const Entry entry = Entry::ofResult(request.captures[0].toInt());
    const Event* event = database.calendar.withId(entry.eventId);
    if (!event || !finisherWearing(*event, entry.bib))
        return errorReply("NotFound", 404);
    // This must come before the entry is added. It covers the user's own claims as well, so
    // claiming twice gives this reply and no duplicate.
    if (database.accounts.isClaimed(entry))
        return statusReply("ResultClaimSubmitted");
    account.claims << entry;
    return statusReply("ResultClaimed");
}

} // namespace demo::operations
