#pragma once

#include "components/sign_in_overlays.h"
#include "engine/lifetime.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <functional>

namespace components {

/// Signing in, creating an account and asking for a password reset: the requests, what their
/// replies store and the alerts they show. It outlives the sign-in panel, so that a reply that
/// comes after the panel has closed is still stored and told. Neither the password nor the token
/// is ever written to the log.
class AccountFlows {
public:
    struct Events {
        /// "OK" on the "Success" of a sign-in or of a new account: the user counts as signed in.
        std::function<void(const QString& userName)> signedIn;
        /// "OK" on "Reset Succesful", once the reset overlay, if still open, has gone.
        std::function<void()> resetConfirmed;
    };

    AccountFlows(shell::Services& services, Events events);

    /// Signs in; on success asks for the user's name, under which the user is signed in.
    void loginUser(const QString& email, const QString& password);
    /// Creates the account, which is signed in at once under the typed names.
    void RegisterUserMinimal(const QString& email, const QString& password,
                             const QString& firstname, const QString& lastname);
    void forgotPW(const QString& email);

    /// The overlays of the sign-in panel, which stay when it goes.
    SignInOverlays& overlays() { return overlays_; }

private:
    void loginUserReturn(const shell::Reply<shell::StatusReply>& reply);
    void GetUserDetailsShort();
    void userDetailsShort(const shell::Reply<shell::UserSummary>& reply);
    void registerListener(const shell::Reply<shell::StatusReply>& reply, const QString& userName);
    void forgotPWListener(const shell::Reply<shell::StatusReply>& reply);
    void tell(const QString& title, const QString& message, std::function<void()> onOk = {});

    shell::Services& services_;
    Events events_;
    SignInOverlays overlays_;
    engine::Lifetime lifetime_;
};

} // namespace components
