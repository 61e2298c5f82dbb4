/*
 * Holds each mode's texts and decides from the entries whether the main button warns, proceeds or
 * does nothing. The prompts serve twice: the panel shows them, and checkEntries() compares against
 * them to tell an untouched field from a typed one. Both tables are indexed by the mode's enum
 * value.
 */
#include "components/sign_in_rules.h"

#include <array>

namespace components {
namespace {

// The rows must stay in the order of SignInPanelMode, and each loginLabel must be unique, because
// modeOfLabel() turns a row's index back into the mode.
const std::array<ModeLook, 3> looks{{
    {"Login", "Create Account", "Email Address", "Password", true},
    {"Next", "Cancel", "First Name", "Last Name", false},
    {"Next - Terms Of Service", "Cancel", "Add An Email", "Choose A Password", true},
}};

/// The alerts of rules 1 to 6, by mode; "canont" is spelt as users have always seen it.
// clang-format off
const std::array<std::array<const char*, 6>, 3> issues{{
    {"Enter an email address and password to continue",
     "Please enter an email address, cannot be blank",
     "Please enter an email address",
     "Please enter a password",
     "Please enter a password, cannot be blank",
     "Enter an email address and password to continue"},
    {"Please enter a first and last name to continue",
     "Please enter a first name to continue, cannot be blank",
     "Please enter a first name to continue",
     "Please enter a last name to continue",
     "Please enter a last name to continue, cannot be blank",
     "Please enter a first and last name to continue"},
    {"Please enter an email address and password to continue",
     "Please enter an email address, canont be blank",
     "Please enter an email address to continue",
     "Please enter a password to continue",
     "Please enter a password to continue, cannot be blank",
     "Please enter an email address and password to continue"},
}};
// clang-format on

} // namespace

const ModeLook& lookOf(SignInPanelMode mode)
{
    return looks[std::size_t(mode)];
}

// `mode` is left untouched when no label matches, so a caller can preset a default.
bool modeOfLabel(const QString& loginLabel, SignInPanelMode* mode)
{
    for (std::size_t index = 0; index < looks.size(); ++index) {
        if (looks[index].loginLabel == loginLabel) {
            *mode = SignInPanelMode(index);
            return true;
        }
    }
    return false;
}

bool isAnyEmailPrompt(const QString& text)
{
    return std::any_of(looks.begin(), looks.end(),
                       [&](const ModeLook& look) { return look.emailPrompt == text; });
}

bool isAnyPasswordPrompt(const QString& text)
{
    return std::any_of(looks.begin(), looks.end(),
                       [&](const ModeLook& look) { return look.passwordPrompt == text; });
}

Verdict checkEntries(SignInPanelMode mode, const Entries& entries)
{
    const ModeLook& look = lookOf(mode);
    const bool emailIsPrompt = entries.email == look.emailPrompt;
    const bool emailEmpty = entries.email.isEmpty();
    const bool emailTyped = !emailEmpty && !emailIsPrompt;
    const bool passwordEmpty = entries.password.isEmpty();
    const bool promptShows = entries.prompt == look.passwordPrompt;

    // The prompt disappears once the password field is edited, which separates rules 4 and 5: with
    // an address typed and no password, 4 holds while the prompt shows and 5 once it is gone. The
    // e-mail prompt still in place, no password and no password prompt match no rule, so the
    // result is Nothing.
    int rule = 0;
    if (emailIsPrompt && promptShows)
        rule = 1;
    else if (emailEmpty && !passwordEmpty && !promptShows)
        rule = 2;
    else if (emailIsPrompt && !passwordEmpty && !promptShows)
        rule = 3;
    else if (emailTyped && promptShows)
        rule = 4;
    else if (emailTyped && passwordEmpty)
        rule = 5;
    else if (emailEmpty && passwordEmpty)
        rule = 6;
    else if (emailTyped && !passwordEmpty && !promptShows)
        return {.kind = Verdict::Kind::Proceed};
    if (rule == 0)
        return {};
    // Rules count from 1, columns from 0: in SignIn, an untouched e-mail field with a typed
    // password is rule 3 and gives column 2, "Please enter an email address".
    return {.kind = Verdict::Kind::Issue,
            .issue = QString::fromUtf8(issues[std::size_t(mode)][std::size_t(rule - 1)])};
}

} // namespace components
