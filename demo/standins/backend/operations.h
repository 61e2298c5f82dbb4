/*
 * Declares the state that the backend's operations share, two helpers for short JSON replies, and
 * the operations themselves. Each operation gets the whole database by reference, so its changes
 * last for later requests. The functions with an Account parameter are reached through `signedIn`,
 * which supplies it.
 */
#pragma once

#include "standins/backend/accounts.h"
#include "standins/backend/gallery.h"
#include "standins/data/calendar.h"
#include "standins/reply.h"

namespace demo {

/// All that the backend knows.
struct Database {
    // The members' order matters, because `serveBackend` fills them by position.
    Calendar calendar;
    QString webUrl;
    Gallery gallery;
    // Has a default so that the initialiser can stop at the gallery; the sample accounts are then
    // already present.
    Accounts accounts{};
};

// The request header in which `signedIn` looks for the account's token.
inline constexpr const char* tokenHeader = "X-RazuRivod";

inline Reply statusReply(const char* word, int code = 200)
{
    return jsonReply({{"status", word}}, code);
}

// Differs from `statusReply` in its key, "error", and in having no default code, so each caller
// must choose one.
inline Reply errorReply(const char* word, int code)
{
    return jsonReply({{"error", word}}, code);
}

/// One function for each path. Those that take an account need its token.
namespace operations {

// event_operations.cpp
Reply eventsOfBrand(Database& database, const Request& request);
Reply eventsOfRegion(Database& database, const Request& request);
Reply eventDetails(Database& database, const Request& request);
Reply eventMaps(Database& database, const Request& request);

// result_operations.cpp
Reply resultByEventId(Database& database, const Request& request);
Reply resultByEventName(Database& database, const Request& request);
Reply searchResults(Database& database, const Request& request);
Reply searchSeries(Database& database, const Request& request);
// Adds to the account's claims, which `ownPhotos` later reads.
Reply claimResult(Database& database, const Request& request, Account& account);

// photo_operations.cpp
Reply searchPhotos(Database& database, const Request& request);
Reply registerUpload(Database& database, const Request& request);
Reply ownPhotos(Database& database, const Request& request, Account& account);

// account_operations.cpp
Reply signIn(Database& database, const Request& request);
Reply createAccount(Database& database, const Request& request);
Reply resetPassword(Database& database, const Request& request);
Reply userSummary(Database& database, const Request& request, Account& account);
Reply spin(Database& database, const Request& request, Account& account);

} // namespace operations
} // namespace demo
