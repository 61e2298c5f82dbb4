/*
 * Hands made-up server replies to the functions that decide what a sign-in, registration, password
 * reset or user summary has led to, and compares the outcomes. The tables describe a reply by the
 * few fields that matter, and reply() builds the full object from them. Many rows combine fields
 * that contradict each other, such as a token beside an error, because which of them wins is the
 * rule being fixed here.
 */
#include "components/account_replies.h"

#include <gtest/gtest.h>

namespace {

using namespace components;
using shell::Reply;
using shell::StatusReply;

// The defaults describe a JSON reply with status 200 and no fields, so a row names only what
// differs. Designated initialisers must follow the order of declaration, so reordering these
// members breaks the tables.
struct Wire {
    bool failed = false;
    bool json = true;
    int status = 200;
    std::optional<QString> token{};
    std::optional<QString> statusWord{};
    std::optional<QString> error{};
};

// A failed request overrides the other settings: {.failed = true} gives isJson false and status 0,
// although `wire` still says JSON and 200. Without an answer there is neither a body nor a status.
Reply<StatusReply> reply(const Wire& wire)
{
    Reply<StatusReply> made;
    made.isError = wire.failed;
    made.isJson = wire.json && !wire.failed;
    made.status = wire.failed ? 0 : wire.status;
    made.token = wire.token;
    made.value = {.status = wire.statusWord, .error = wire.error};
    return made;
}

TEST(AccountReplies, SignIn)
{
    // Past the named refusals, a token that is not empty decides: it signs in even with status 500
    // and the unlisted error "Later". The word "success" alone does not, nor does an empty token
    // or one in a reply that is not JSON. "BadCredentials" counts with status 200 just as with
    // 403.
    const std::pair<Wire, LoginOutcome> rows[] = {
        {{.failed = true}, LoginOutcome::Nothing},
        {{.status = 404, .error = "NotFound"}, LoginOutcome::EmailNotFound},
        {{.status = 403, .error = "BadCredentials"}, LoginOutcome::PasswordIncorrect},
        // The refusals win over a token.
        {{.token = "t", .error = "BadCredentials"}, LoginOutcome::PasswordIncorrect},
        {{.token = "t", .statusWord = "success"}, LoginOutcome::Token},
        {{.status = 500, .token = "t", .error = "Later"}, LoginOutcome::Token},
        {{.statusWord = "success"}, LoginOutcome::Nothing},
        {{.token = ""}, LoginOutcome::Nothing},
        {{.json = false, .token = "t"}, LoginOutcome::Nothing},
    };
    for (const auto& [wire, outcome] : rows)
        EXPECT_EQ(loginOutcome(reply(wire)), outcome)
            << wire.status << " " << wire.error.value_or("-").toStdString();
}

TEST(AccountReplies, Registration)
{
    // Created takes status 201, the word "success" and a token together. Without the token the
    // result is CannotBeCreated; with status 200 or the word "pending" it is Nothing. A listed
    // error wins over 201 and a token, as the InvalidEmail row shows, while an unlisted one such
    // as "MissingName" gives Nothing.
    const std::pair<Wire, RegistrationOutcome> rows[] = {
        {{.failed = true}, RegistrationOutcome::CannotBeCreated},
        {{.json = false, .status = 502}, RegistrationOutcome::CannotBeCreated},
        {{.status = 400, .error = "Duplicate"}, RegistrationOutcome::Duplicate},
        {{.status = 201, .token = "t", .error = "InvalidEmail"}, RegistrationOutcome::InvalidEmail},
        {{.status = 400, .error = "InvalidPassword"}, RegistrationOutcome::InvalidPassword},
        {{.status = 201, .token = "t", .statusWord = "success"}, RegistrationOutcome::Created},
        // A created account without its token could not be used.
        {{.status = 201, .statusWord = "success"}, RegistrationOutcome::CannotBeCreated},
        {{.status = 200, .token = "t", .statusWord = "success"}, RegistrationOutcome::Nothing},
        {{.status = 201, .token = "t", .statusWord = "pending"}, RegistrationOutcome::Nothing},
        {{.status = 400, .error = "MissingName"}, RegistrationOutcome::Nothing},
    };
    for (const auto& [wire, outcome] : rows)
        EXPECT_EQ(registrationOutcome(reply(wire)), outcome)
            << wire.status << " " << wire.error.value_or("-").toStdString();
}

TEST(AccountReplies, PasswordReset)
{
    // The error words are not shared between the calls: "NotFound" means an unknown address at
    // sign-in but nothing here, where "ResetError" with status 404 says so. The same "ResetError"
    // with status 200 and another status word gives Nothing.
    const std::pair<Wire, ResetOutcome> rows[] = {
        {{.failed = true}, ResetOutcome::Nothing},
        {{.statusWord = "ResetRequested"}, ResetOutcome::Requested},
        {{.status = 404, .error = "ResetError"}, ResetOutcome::EmailNotFound},
        {{.statusWord = "Other", .error = "ResetError"}, ResetOutcome::Nothing},
        {{.error = "NotFound"}, ResetOutcome::Nothing},
    };
    for (const auto& [wire, outcome] : rows)
        EXPECT_EQ(resetOutcome(reply(wire)), outcome) << wire.error.value_or("-").toStdString();
}

TEST(AccountReplies, ASummarySignsInOnlyWithBothNames)
{
    // Builds its reply directly, since reply() makes only the StatusReply kind.
    const auto summary = [](std::optional<QString> first, std::optional<QString> last,
                            bool failed = false) {
        Reply<shell::UserSummary> made;
        made.isError = failed;
        made.isJson = !failed;
        made.value = {.firstname = first, .lastname = last};
        return made;
    };
    EXPECT_EQ(signedInName(summary("Alex", "Rivera")), "Alex Rivera");
    // The names are joined by one space and otherwise left alone, so blanks at either end survive
    // into the result.
    EXPECT_EQ(signedInName(summary(" Mary Ann", "de la Cruz ")), " Mary Ann de la Cruz ");
    EXPECT_EQ(signedInName(summary("Alex", std::nullopt)), std::nullopt);
    EXPECT_EQ(signedInName(summary(std::nullopt, std::nullopt)), std::nullopt);
    // Both names are present, yet a failed reply must not sign anyone in.
    EXPECT_EQ(signedInName(summary("Alex", "Rivera", true)), std::nullopt);
}

} // namespace
