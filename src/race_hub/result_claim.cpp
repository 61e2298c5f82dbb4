#include "race_hub/result_claim.h"

#include "engine/shapes.h"
#include "engine/stage.h"
#include "platform/alerts.h"
#include "shell/account.h"
#include "shell/side_menu.h"

namespace race_hub {

ResultClaim::ResultClaim(shell::Services& services) : services_(services) {}

ResultClaim::~ResultClaim()
{
    lifetime_.end();
    removeBlocker();
}

engine::Rect* ResultClaim::claimBlocker() const
{
    return blockerAlive_.expired() ? nullptr : claimBlocker_;
}

void ResultClaim::claimButtonListener(std::optional<qint64> resultId)
{
    if (!claimBlocker()) {
        // Over the whole scene from y 95 down; the claim button and the back arrow stay free.
        claimBlocker_ = &services_.stage.top().rect(
            {.at = {160, 95}, .size = {320, 480}, .anchor = {0.5, 0}, .alpha = 0.01});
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
    services_.alerts.show({.title = "Claim This Athlete?",
                           .buttons = {"Yes", "No"},
                           .onChoice = lifetime_.guard([this, resultId](int choice) {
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
    removeBlocker();
    if (reply.isError) {
        qInfo("The claim did not go through: %s", qPrintable(reply.failure));
        return;
    }
    const QString status = reply.value.status.value_or(QString());
    if (status == "ResultClaimed")
        services_.alerts.show(
            {.title = "Congrats!", .message = "Results Claimed", .buttons = {"OK"}});
    else if (status == "ResultClaimSubmitted")
        services_.alerts.show({.title = "Issue",
                               .message = "Results Has Already Been Claimed",
                               .buttons = {"OK", "Contest"}});
}

void ResultClaim::removeBlocker()
{
    if (engine::Rect* blocker = claimBlocker())
        blocker->remove();
    claimBlocker_ = nullptr;
    blockerAlive_.reset();
}

} // namespace race_hub
