/*
 * Connects each HTTP method and path pattern to the operation that answers it. `serveBackend`
 * builds one database and registers the whole table with the server. Operations that need a user
 * are wrapped in `signedIn`, which finds the account before it calls them.
 */
#include "standins/backend/backend.h"

#include "standins/backend/operations.h"
#include "standins/server.h"
#include "standins/shared.h"

#include <array>

namespace demo {
namespace {

using namespace operations;

// Gives an operation that needs an account the plain signature that Endpoint stores. The operation
// is a template argument, so each use is a separate function whose address fits in the table.
template <Reply operation(Database&, const Request&, Account&)>
Reply signedIn(Database& database, const Request& request)
{
    // Without a matching account the operation doesn't run, and the reply is a 403.
    Account* account = database.accounts.withToken(request.header(tokenHeader));
    return account ? operation(database, request, *account) : errorReply("InvalidToken", 403);
}

struct Endpoint {
    const char* method;
    // Groups in parentheses reach the operation as `request.captures`, in order from 0.
    const char* path;
    Reply (*operation)(Database&, const Request&);
};

// A leading slash doubles the one that ends the base address, and the app has to send it so.
// clang-format off
constexpr auto endpoints = std::to_array<Endpoint>({
    {"GET",  "events/search/webappsearch",              eventsOfBrand},
    {"GET",  "events/region/([0-9]+)",                  eventsOfRegion},
    {"GET",  "events/details/([0-9]+)",                 eventDetails},
    {"GET",  "/eventmaps/search",                       eventMaps},
    {"GET",  "raceresults/byIdAndBib/([0-9]+)/([^/]*)", resultByEventId},
    {"GET",  "raceresults/bybib/([^/]*)/([^/]*)",       resultByEventName},
    {"GET",  "raceresults/search",                      searchResults},
    {"GET",  "raceresults/seriessearch",                searchSeries},
    {"PUT",  "/app/results/claim/([0-9]+)",             signedIn<claimResult>},
    {"GET",  "raceimages/search",                       searchPhotos},
    {"GET",  "raceimages/api",                          registerUpload},
    {"GET",  "/app/photos/me",                          signedIn<ownPhotos>},
    {"POST", "app/token/generate",                      signIn},
    {"POST", "/app/token/register",                     createAccount},
    {"GET",  "/app/password/reset",                     resetPassword},
    {"GET",  "app/user/me/short",                       signedIn<userSummary>},
    {"GET",  "/app/prizes/spin/1",                      signedIn<spin>},
});
// clang-format on

} // namespace

void serveBackend(Server& server, const Calendar& calendar, const QString& webUrl,
                  const QString& photoHostUrl)
{
    // The database holds its own copy of the calendar. All handlers come from this one object, so
    // a claim made through one path shows up in the others.
    const Shared<Database> database({calendar, webUrl, Gallery(photoHostUrl)});
    for (const auto& [method, path, operation] : endpoints)
        server.route(method, QString("/marvo-server/") + path, database.handler(operation));
}

} // namespace demo
