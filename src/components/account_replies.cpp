/*
 * Maps each account reply to one outcome, without side effects. The checks run in order and the
 * first match decides, so a named refusal beats a token. Missing fields are empty optionals, which
 * equal no string and so fall through to the later checks.
 */
#include "components/account_replies.h"

namespace components {
namespace {

// The HTTP status is not looked at, so a refusal sent as JSON can still be read for its `error`.
template <typename Record>
bool arrived(const shell::Reply<Record>& reply)
{
    return !reply.isError && reply.isJson;
}

bool hasToken(const shell::Reply<shell::StatusReply>& reply)
{
    return reply.token && !reply.token->isEmpty();
}

} // namespace

LoginOutcome loginOutcome(const shell::Reply<shell::StatusReply>& reply)
{
    if (!arrived(reply))
        return LoginOutcome::Nothing;
    if (reply.value.error == "NotFound")
        return LoginOutcome::EmailNotFound;
    if (reply.value.error == "BadCredentials")
        return LoginOutcome::PasswordIncorrect;
    return hasToken(reply) ? LoginOutcome::Token : LoginOutcome::Nothing;
}

std::optional<QString> signedInName(const shell::Reply<shell::UserSummary>& reply)
{
    const shell::UserSummary& user = reply.value;
    // Only a missing name is refused, not an empty one: an empty first name with "Lee" gives "
    // Lee".
    if (!arrived(reply) || !user.firstname || !user.lastname)
        return std::nullopt;
    return *user.firstname + ' ' + *user.lastname;
}

RegistrationOutcome registrationOutcome(const shell::Reply<shell::StatusReply>& reply)
{
    if (!arrived(reply))
        return RegistrationOutcome::CannotBeCreated;
    const std::optional<QString>& error = reply.value.error;
    if (error == "Duplicate")
        return RegistrationOutcome::Duplicate;
    if (error == "InvalidEmail")
        return RegistrationOutcome::InvalidEmail;
    if (error == "InvalidPassword")
        return RegistrationOutcome::InvalidPassword;
    // Both signs are needed: "success" with status 200 is Nothing, and so is 201 without a
    // `status` field.
    if (reply.status != 201 || reply.value.status != "success")
        return RegistrationOutcome::Nothing;
    // Without its token the new account could not be used: it is as good as not created.
    return hasToken(reply) ? RegistrationOutcome::Created : RegistrationOutcome::CannotBeCreated;
}

ResetOutcome resetOutcome(const shell::Reply<shell::StatusReply>& reply)
{
    if (!arrived(reply))
        return ResetOutcome::Nothing;
    if (reply.value.status == "ResetRequested")
        return ResetOutcome::Requested;
    // Counts only when `status` is absent: "ResetError" beside some other status is Nothing.
    if (!reply.value.status && reply.value.error == "ResetError")
        return ResetOutcome::EmailNotFound;
    return ResetOutcome::Nothing;
}

} // namespace components
