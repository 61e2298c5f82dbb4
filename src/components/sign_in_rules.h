#pragma once

#include <QString>

namespace components {

/// The sign-in panel's modes: signing in, and the two steps of a new account (the names, then
/// the e-mail address and a password).
enum class SignInPanelMode { SignIn, RegisterNames, RegisterAccount };

/// What the panel shows in a mode. The main button's label is how the panel tells its mode.
struct ModeLook {
    QString loginLabel;
    QString createLabel;
    /// Put into the e-mail field as its text: that field has no placeholder of its own.
    QString emailPrompt;
    /// Shown over the empty password field.
    QString passwordPrompt;
    bool secure;
};

const ModeLook& lookOf(SignInPanelMode mode);
/// The mode whose main button reads `loginLabel`, if any.
bool modeOfLabel(const QString& loginLabel, SignInPanelMode* mode);

/// Whether `text` is the e-mail or password prompt of any mode: a field's first touch clears it,
/// whatever the mode.
bool isAnyEmailPrompt(const QString& text);
bool isAnyPasswordPrompt(const QString& text);

/// The two fields and the password prompt as they stand when the main button is tapped.
struct Entries {
    QString email;
    QString password;
    QString prompt;
};

/// What the main button does with them.
struct Verdict {
    enum class Kind {
        Nothing, ///< No rule holds: a field is being edited with its prompt in it.
        Issue,   ///< An alert "Issue" with `issue`.
        Proceed, ///< Sign in, go to the next step, or show the terms.
    };
    Kind kind = Kind::Nothing;
    QString issue{};
};

/// The panel's seven input checks, in their order; the first that holds decides. Nothing is
/// trimmed or checked for form: the backend judges the values.
Verdict checkEntries(SignInPanelMode mode, const Entries& entries);

} // namespace components
