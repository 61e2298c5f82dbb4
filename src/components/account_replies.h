#pragma once

#include "shell/backend.h"

#include <optional>

namespace components {

// What the account requests' replies mean. A body that is no JSON counts as no reply at all.

enum class LoginOutcome { Nothing, EmailNotFound, PasswordIncorrect, Token };
/// A token in the reply header signs in, whatever else the reply says, but for the two refusals.
LoginOutcome loginOutcome(const shell::Reply<shell::StatusReply>& reply);

/// The name that a user summary signs in under: first name, one blank, last name, exactly as
/// given. None when either name is missing: such a summary is no sign-in.
std::optional<QString> signedInName(const shell::Reply<shell::UserSummary>& reply);

enum class RegistrationOutcome {
    Nothing,
    CannotBeCreated, ///< No reply, or a created account without its token.
    Duplicate,
    InvalidEmail,
    InvalidPassword,
    Created,
};
RegistrationOutcome registrationOutcome(const shell::Reply<shell::StatusReply>& reply);

enum class ResetOutcome { Nothing, Requested, EmailNotFound };
ResetOutcome resetOutcome(const shell::Reply<shell::StatusReply>& reply);

} // namespace components
