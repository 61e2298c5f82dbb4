/*
 * Runs a claim from tap to alert: the tap may lay a blocker over the scene, the question's "Yes"
 * sends the request, and the reply picks the alert. Taps share one blocker, so every way a claim
 * can end has to pass through removeBlocker, or the screen would stay blocked.
 */
#include "components/result_claim.h"

#include "engine/shapes.h"
#include "engine/stage.h"
#include "platform/alerts.h"
#include "shell/account.h"
#include "shell/side_menu.h"

namespace components {

ResultClaim::ResultClaim(shell::Services& services, ResultClaimSpec spec)
    : services_(services), spec_(std::move(spec))
{}

ResultClaim::~ResultClaim()
{
    // Ended first, so that no pending answer or reply reaches a half-destroyed object. The blocker
    // lies in the stage's top group and would outlast this object if not removed here.
    lifetime_.end();
    removeBlocker();
}

engine::Rect* ResultClaim::claimBlocker() const
{
    // The scene may have removed the rect itself; the raw pointer counts only while its token
    // lives.
    return blockerAlive_.expired() ? nullptr : claimBlocker_;
}

void ResultClaim::claimButtonListener(std::optional<qint64> resultId)
{
    // A blocker still up is reused, not stacked.
    if (spec_.blocker && !claimBlocker()) {
        claimBlocker_ = &services_.stage.top().rect(*spec_.blocker);
        claimBlocker_->onTouch([](const engine::Touch&) { return true; });
        blockerAlive_ = claimBlocker_->lifetime().token();
    }
    if (!services_.sideMenu.isSignedIn()) {
        services_.alerts.show({.title = "Please Login",
                               .message = "To Save Athlete",
                               .buttons = {"Ok"},
                               .onChoice = lifetime_.guard([this](int) { removeBlocker(); })});
        return;
    }
    services_.alerts.show({.title = spec_.question,
                           .buttons = {"Yes", "No"},
                           .onChoice = lifetime_.guard([this, resultId](int choice) {
                               // Choices count from 1 in button order, so 1 is "Yes"; "No" and any
                               // other value drop the claim.
                               if (choice == 1)
                                   ClaimResult(resultId);
                               else
                                   removeBlocker();
                           })});
}

void ResultClaim::ClaimResult(std::optional<qint64> resultId)
{
    if (!resultId) {
        removeBlocker(); // A result without an id names nothing to claim.
        return;
    }
    services_.backend.ClaimResult(*resultId, services_.account.userToken().value_or(QString()),
                                  lifetime_,
                                  [this](const auto& reply) { claimResultListener(reply); });
}

void ResultClaim::claimResultListener(const shell::Reply<shell::StatusReply>& reply)
{
    // Comes before the error check, so that a failed claim frees the screen too.
    removeBlocker();
    if (reply.isError) {
        qInfo("The claim did not go through: %s", qPrintable(reply.failure));
        return;
    }
    const QString status = reply.value.status.value_or(QString());
    if (status == "ResultClaimed") {
        services_.alerts.show(
            {.title = "Congrats!", .message = "Results Claimed", .buttons = {"OK"}});
        // The local copy keeps the function alive even if calling it destroys this object and
        // spec_ with it.
        if (const auto claimed = spec_.onClaimed)
            claimed();
    } else if (status == "ResultClaimSubmitted") {
        services_.alerts.show({.title = "Issue",
                               .message = "Results Has Already Been Claimed",
                               .buttons = {"OK", "Contest"}});
    }
}

void ResultClaim::removeBlocker()
{
    if (engine::Rect* blocker = claimBlocker())
        blocker->remove();
    claimBlocker_ = nullptr;
    blockerAlive_.reset();
}

} // namespace components
