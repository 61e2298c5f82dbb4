/*
 * Turns a tap on a Track button into a claim on a race result: a question, then a request to the
 * backend, then an alert with the outcome. trackButtonListener asks, ClaimResult sends and
 * claimResultListener reads the status. Both the question and the request are given lifetime_,
 * which ties their callbacks to this object.
 */
#include "launch/athlete_follow.h"

#include "platform/alerts.h"
#include "shell/account.h"
#include "shell/side_menu.h"

namespace launch {

AthleteFollow::AthleteFollow(shell::Services& services, std::function<void()> onClaimed)
    : services_(services), onClaimed_(std::move(onClaimed))
{}

void AthleteFollow::trackButtonListener(std::optional<qint64> resultId)
{
    // Noted before the sign-in check, so thisOtherNum() names the last tap even when it led no
    // further.
    thisOtherNum_ = resultId;
    if (!services_.sideMenu.isSignedIn()) {
        services_.alerts.show(
            {.title = "Please Login", .message = "To Save Athlete", .buttons = {"Ok"}});
        return;
    }
    // The id is captured by value: a later tap overwrites thisOtherNum_ but not what this question
    // claims. Choices count from 1, so 1 is "Yes".
    services_.alerts.show({.title = "Follow This Athlete?",
                           .buttons = {"Yes", "No"},
                           .onChoice = lifetime_.guard([this, resultId](int choice) {
                               // A result without an id names nothing to claim.
                               if (choice == 1 && resultId)
                                   ClaimResult(*resultId);
                           })});
}

void AthleteFollow::ClaimResult(qint64 resultId)
{
    // The token is read once the question is answered; if there is none by then, the request
    // carries an empty string.
    services_.backend.ClaimResult(resultId, services_.account.userToken().value_or(QString()),
                                  lifetime_,
                                  [this](const auto& reply) { claimResultListener(reply); });
}

void AthleteFollow::claimResultListener(const shell::Reply<shell::StatusReply>& reply)
{
    if (reply.isError) {
        qInfo("The claim did not go through: %s", qPrintable(reply.failure));
        return;
    }
    const QString status = reply.value.status.value_or(QString());
    // A status other than the two below, or a missing one, shows nothing.
    if (status == "ResultClaimed") {
        services_.alerts.show(
            {.title = "Congrats!", .message = "Results Claimed", .buttons = {"OK"}});
        onClaimed_();
    } else if (status == "ResultClaimSubmitted") {
        services_.alerts.show({.title = "Issue",
                               .message = "Results Has Already Been Claimed",
                               .buttons = {"OK", "Contest"}});
    }
}

} // namespace launch
