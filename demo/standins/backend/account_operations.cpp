/*
 * Answers the requests about accounts: signing in, registering, resetting a password, a user's
 * results and the prize spin. The first three look an account up by its email, while the last two
 * are handed the account they act on. Signing in and registering end in the same reply, which
 * carries the token in a header instead of the body.
 */
#include "standins/backend/operations.h"
#include "standins/backend/records.h"
#include "standins/samples.h"

#include <QRegularExpression>

namespace demo::operations {
namespace {

constexpr int shortestPassword = 6;

/// The word with which a registration is refused, or null.
const char* objectionTo(const Account& applicant, Accounts& accounts)
{
    // Only the first objection is reported, so the order decides the word: an empty email is
    // "MissingCredentials", not "InvalidEmail". Fields absent from the JSON arrive here as empty
    // strings.
    if (applicant.email.isEmpty() || applicant.password.isEmpty())
        return "MissingCredentials";
    if (applicant.firstName.isEmpty() || applicant.lastName.isEmpty())
        return "MissingName";
    // Needs text before a single @, and after it a dot with text on both sides.
    if (!applicant.email.contains(QRegularExpression(R"(^[^@\s]+@[^@\s]+\.[^@\s]+$)")))
        return "InvalidEmail";
    if (applicant.password.size() < shortestPassword)
        return "InvalidPassword";
    return accounts.withEmail(applicant.email) ? "Duplicate" : nullptr;
}

Reply grantToken(const Account& account, const QDateTime& now, int code)
{
    Reply reply = jsonReply({{"status", "success"},
                             {"time", now.toString(Qt::ISODate)},
                             {"expires", now.addYears(1).toString(Qt::ISODate)}},
                            code);
    // This assignment replaces the whole set of headers, so further ones must be added after it.
    reply.headers = {{tokenHeader, account.token}};
    return reply;
}

} // namespace

Reply signIn(Database& database, const Request& request)
{
    const QJsonObject body = request.json();
    const Account* account = database.accounts.withEmail(body["email"].toString());
    if (!account)
        return errorReply("NotFound", 404);
    if (account->password != body["password"].toString())
        return errorReply("BadCredentials", 403);
    return grantToken(*account, database.calendar.now(), 200);
}

Reply createAccount(Database& database, const Request& request)
{
    const QJsonObject body = request.json();
    // An empty object gets its own word; one with any key goes on to the checks below.
    if (body.isEmpty())
        return errorReply("NullUser", 400);

    const Account applicant{.email = body["email"].toString(),
                            .password = body["password"].toString(),
                            .firstName = body["firstname"].toString(),
                            .lastName = body["lastname"].toString()};
    if (const char* objection = objectionTo(applicant, database.accounts))
        return errorReply(objection, 400);
    // The token comes from the account that `add` returns, as the applicant has none set. The code
    // 201 tells a new account from a sign-in's 200.
    return grantToken(database.accounts.add(applicant), database.calendar.now(), 201);
}

Reply resetPassword(Database& database, const Request& request)
{
    // Only the reply depends on the lookup; no password changes here.
    return database.accounts.withEmail(request.query("email")) ? statusReply("ResetRequested")
                                                               : errorReply("ResetError", 404);
}

Reply userSummary(Database& database, const Request&, Account& account)
{
    QJsonArray results;
    for (const auto& [eventId, bib] : account.claims) {
        // Each claim must name an event in the calendar and a bib that finished in it, because
        // neither lookup is checked here. An account without claims gets an empty list.
        const Event& event = *database.calendar.withId(eventId);
        results << records::raceResultWithEvent(event, finisherWearing(event, bib).value());
    }
    return jsonReply(
        {{"firstname", account.firstName}, {"lastname", account.lastName}, {"results", results}});
}

// The count goes up before the test, so the first spin is number 1. A win falls where the
// remainder is 2: if `spinsPerWin` were 5, on spins 2, 7 and 12.
Reply spin(Database&, const Request&, Account& account)
{
    // The backend does report a win as an error.
    const bool wins = ++account.spins % sample::spinsPerWin == 2;
    return wins ? errorReply("Win", 200) : statusReply("Loss");
}

} // namespace demo::operations
