#pragma once

#include "components/sign_in_rules.h"
#include "platform/text_field.h"
#include "shell/services.h"

#include <functional>
#include <memory>

namespace engine {
class Button;
class Group;
class Text;
} // namespace engine

namespace components {

class AccountFlows;
class PasswordResetOverlay;
class TermsOverlay;

/// How one screen's sign-in panel differs from another's.
struct SignInPanelSpec {
    /// How far the two fields move to the left while an overlay lies over them; with 0 they
    /// only hide.
    double fieldsAside = 400;
    /// "Cancel": the screen closes the panel, and may destroy it from inside this call.
    std::function<void()> onCancel{};
};

/// The full-screen panel in which a signed-out user signs in, creates an account in two steps
/// with the terms, or asks for a password reset. It slides up from below the screen. What it
/// asks for goes through `flows`, which outlives it.
class SignInPanel {
public:
    /// Makes the panel's group in `parent`, above what it holds, in mode "Login".
    SignInPanel(engine::Group& parent, shell::Services& services, AccountFlows& flows,
                SignInPanelSpec spec);
    ~SignInPanel();
    SignInPanel(const SignInPanel&) = delete;
    SignInPanel& operator=(const SignInPanel&) = delete;

    SignInPanelMode mode() const;
    engine::Group& signInGroup() { return group_; }
    platform::TextField& emailField() { return *emailField_; }
    platform::TextField& pwField() { return *pwField_; }
    engine::Text& pwPlaceHolderText() { return *pwPlaceHolderText_; }
    engine::Button& loginButton() { return *loginButton_; }
    engine::Button& createLoginButton() { return *createLoginButton_; }
    /// The overlays, open over this panel or left by an earlier one; they stay when it goes.
    TermsOverlay* termsOverlay() const;
    PasswordResetOverlay* resetOverlay() const;

    /// "OK" on "Reset Succesful": the reset overlay goes, when it is still open.
    void closeResetOverlay();

    /// What "Create Account" and "Cancel" do: the mode's labels and prompts, the fields emptied.
    void enterMode(SignInPanelMode mode);
    /// What "Forgot your password?" does.
    void openResetOverlay();
    /// What the main button does with the checks of the last step passed.
    void openTermsOverlay();

private:
    void signInFieldListener(bool email, platform::TextField::Phase phase);
    /// The field's editing is over: the keyboard goes, the panel comes down, an empty field
    /// shows its prompt again.
    void editingEnded(bool email);
    /// A tap beside the fields and buttons, on the panel or on the screen it lifted away from.
    void endEditing();
    void signInButtonListener(const QString& id);
    void proceed(SignInPanelMode mode);
    void putFieldsAside(bool aside);

    shell::Services& services_;
    AccountFlows& flows_;
    SignInPanelSpec spec_;
    engine::Group& parent_;
    /// Stays where it is while the panel lifts: it holds the screen's touch cover and the panel.
    engine::Group& frame_;
    engine::Group& group_;
    platform::TextField* emailField_ = nullptr;
    platform::TextField* pwField_ = nullptr;
    engine::Text* pwPlaceHolderText_ = nullptr;
    engine::Button* loginButton_ = nullptr;
    engine::Button* createLoginButton_ = nullptr;
    /// The names accepted in the first step of a new account.
    QString firstName_, lastName_;
    bool fieldsAside_ = false;
};

} // namespace components
