/*
 * Runs the account requests from call to consequence. Each public method sends a backend request,
 * and a private listener has the reply classed by the functions of account_replies, then stores,
 * tells or reports accordingly. A sign-in takes two requests: the first brings the token, the
 * second uses it to fetch the name. The events fire only from the "OK" of a success alert.
 */
#include "components/account_flows.h"

#include "components/account_replies.h"
#include "platform/alerts.h"
#include "shell/account.h"

namespace components {

// `events.signedIn` must be set, as it is called untested; `resetConfirmed` may be left empty.
AccountFlows::AccountFlows(shell::Services& services, Events events)
    : services_(services), events_(std::move(events))
{}

// The choice callback goes through lifetime_ because `onOk` reaches into this object, and the
// alert may be answered much later. Without `onOk` the alert gets no callback.
void AccountFlows::tell(const QString& title, const QString& message, std::function<void()> onOk)
{
    platform::AlertSpec alert{.title = title, .message = message};
    if (onOk)
        alert.onChoice = lifetime_.guard([onOk = std::move(onOk)](int choice) {
            // With any other choice `onOk` stays unrun, so the success of a sign-in is then not
            // reported.
            if (choice == 1)
                onOk();
        });
    services_.alerts.show(std::move(alert));
}

void AccountFlows::loginUser(const QString& email, const QString& password)
{
    services_.backend.loginUser(email, password, lifetime_,
                                [this](const auto& reply) { loginUserReturn(reply); });
}

void AccountFlows::loginUserReturn(const shell::Reply<shell::StatusReply>& reply)
{
    switch (loginOutcome(reply)) {
    case LoginOutcome::EmailNotFound:
        tell("Email Not Found", "Please Try Again");
        return;
    case LoginOutcome::PasswordIncorrect:
        tell("Password Incorrect", "Please Try Again");
        return;
    // This outcome guarantees a token that is present and not empty. It must be set before the
    // next request, which reads it back from the account.
    case LoginOutcome::Token:
        // If the secure storage refuses it, the token still serves for this run.
        services_.account.setToken(*reply.token);
        GetUserDetailsShort();
        return;
    case LoginOutcome::Nothing:
        if (reply.isError)
            qInfo("The sign-in did not go through: %s", qPrintable(reply.failure));
        return;
    }
}

void AccountFlows::GetUserDetailsShort()
{
    services_.backend.GetUserDetailsShort(services_.account.userToken(), lifetime_,
                                          [this](const auto& reply) { userDetailsShort(reply); });
}

void AccountFlows::userDetailsShort(const shell::Reply<shell::UserSummary>& reply)
{
    const std::optional<QString> name = signedInName(reply);
    // The token set by the first reply stays in the account, but no name is set and signedIn does
    // not fire.
    if (!name) {
        qInfo("The user's details brought no name (status %d): not signed in.", reply.status);
        return;
    }
    services_.account.setName(*name);
    // The name is copied into the callback, since the reply need not last until the user answers.
    tell("Success", "You are logged in!", [this, name = *name] { events_.signedIn(name); });
}

void AccountFlows::RegisterUserMinimal(const QString& email, const QString& password,
                                       const QString& firstname, const QString& lastname)
{
    // The name comes from what was typed, not from the reply: "Ann" and "Lee" give "Ann Lee", the
    // same form that signedInName() builds.
    const QString userName = firstname + ' ' + lastname;
    services_.backend.RegisterUserMinimal(
        email, password, firstname, lastname, lifetime_,
        [this, userName](const auto& reply) { registerListener(reply, userName); });
}

void AccountFlows::registerListener(const shell::Reply<shell::StatusReply>& reply,
                                    const QString& userName)
{
    switch (registrationOutcome(reply)) {
    case RegistrationOutcome::CannotBeCreated:
        tell("Error", "Account Cannot Be Created");
        return;
    case RegistrationOutcome::Duplicate:
        tell("This Email Already Exists", "Please Login Or Add A Different Email");
        return;
    case RegistrationOutcome::InvalidEmail:
        tell("Issue", "Please Enter A Valid Email");
        return;
    case RegistrationOutcome::InvalidPassword:
        tell("Issue", "Please Enter A Valid Password");
        return;
    // The outcome guarantees the token. It is copied for the "OK" callback, which runs after this
    // reply has been handled.
    case RegistrationOutcome::Created:
        // Stored at once, signed in only on "OK".
        services_.account.store(*reply.token, userName);
        tell("Success", "Account Created", [this, token = *reply.token, userName] {
            services_.account.adopt(token, userName);
            events_.signedIn(userName);
        });
        return;
    case RegistrationOutcome::Nothing:
        qInfo("The account was not created (status %d).", reply.status);
        return;
    }
}

void AccountFlows::forgotPW(const QString& email)
{
    services_.backend.forgotPW(email, lifetime_,
                               [this](const auto& reply) { forgotPWListener(reply); });
}

void AccountFlows::forgotPWListener(const shell::Reply<shell::StatusReply>& reply)
{
    switch (resetOutcome(reply)) {
    case ResetOutcome::Requested:
        // The overlay closes before the event fires, so the receiver finds it gone.
        tell("Reset Succesful", "Please Check Your Email Inbox", [this] {
            overlays_.closeReset();
            if (events_.resetConfirmed)
                events_.resetConfirmed();
        });
        return;
    case ResetOutcome::EmailNotFound:
        tell("Password Reset", "Email Not Found, Please Re-Enter");
        return;
    case ResetOutcome::Nothing:
        return;
    }
}

} // namespace components
