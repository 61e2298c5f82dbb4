#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace engine {
class Node;
}

namespace components {

/// Makes `cover` take every touch over it and, on a tap that came down on it, end the editing,
/// as a tap beside a phone's keyboard does. A finger that came down on a field, and lifted the
/// panel away from under itself, ends nothing.
void endEditingOnTap(engine::Node& cover, std::function<void()> endEditing);

class PasswordResetOverlay;
class TermsOverlay;

/// What lies over a sign-in panel: the terms sheet and the password reset. Each goes only by its
/// own buttons or its alert, so it may outlive the panel that opened it, and the account flows,
/// which outlive every panel, keep it.
class SignInOverlays {
public:
    /// What a new account is made of, as the panel's fields and first step hold it.
    struct Entries {
        QString email, password, firstName, lastName;
    };

    SignInOverlays();
    ~SignInOverlays();
    SignInOverlays(const SignInOverlays&) = delete;
    SignInOverlays& operator=(const SignInOverlays&) = delete;

    std::unique_ptr<TermsOverlay> terms;
    std::unique_ptr<PasswordResetOverlay> reset;

    /// The panel beneath, while it lives: its fields come back as an overlay goes, and its
    /// entries are read when the account is created.
    struct Panel {
        std::function<void()> fieldsBack;
        std::function<Entries()> entries;
    };
    /// A panel lies beneath from now on.
    void attach(Panel panel) { panel_ = std::move(panel); }
    /// The panel goes; a sheet that stays keeps the entries as they were.
    void detach();

    Entries entries() const { return panel_.entries ? panel_.entries() : lastEntries_; }
    /// Each goes, when it is open, and the panel's fields come back, when there is a panel.
    void closeTerms();
    void closeReset();

private:
    void fieldsBack();

    Panel panel_;
    Entries lastEntries_;
};

} // namespace components
