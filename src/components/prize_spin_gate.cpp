/*
 * Guards the daily spin: run turns away a user who is not signed in or has had the day's spin,
 * then asks the backend, and prizeEventListener stores the verdict and opens the machine. The
 * asking_ flag spans the request, so a second tap sends no other.
 */
#include "components/prize_spin_gate.h"

#include "engine/clock.h"
#include "platform/alerts.h"
#include "shell/account.h"
#include "shell/hand_over.h"
#include "shell/side_menu.h"
#include "shell/spin_allowance.h"

namespace components {

PrizeSpinGate::PrizeSpinGate(shell::Services& services, std::function<bool()> machineIsOpen,
                             std::function<void()> openMachine)
    : services_(services),
      machineIsOpen_(std::move(machineIsOpen)),
      runPrizeCall(std::move(openMachine))
{}

void PrizeSpinGate::run()
{
    if (!services_.sideMenu.isSignedIn()) {
        services_.alerts.show(
            {.title = "Please Login To Spin", .message = "We need to email you in case you win"});
        return;
    }
    // A machine that shows, or one on its way, is the day's.
    if (machineIsOpen_() || asking_)
        return;
    if (!shell::SpinAllowance::allowsSpinOn(services_.spins.lastSpinTime(),
                                            services_.clock.dateTime().date())) {
        services_.alerts.show({.title = "Only one spin per day", .message = "Come back tomorrow!"});
        return;
    }
    // Set before the request: set after it, a reply delivered at once would clear the flag too
    // early and leave it stuck at true.
    asking_ = true;
    services_.backend.prizeEvent(services_.account.userToken().value_or(QString()), lifetime_,
                                 [this](const auto& reply) { prizeEventListener(reply); });
}

std::optional<bool> PrizeSpinGate::verdictOf(const shell::Reply<shell::StatusReply>& reply)
{
    if (reply.isError)
        return std::nullopt;
    // The loss is tested first, so a reply with both "Loss" and "Win" is a loss.
    if (reply.value.status == "Loss")
        return false;
    if (reply.value.error == "Win")
        return true;
    return std::nullopt;
}

void PrizeSpinGate::prizeEventListener(const shell::Reply<shell::StatusReply>& reply)
{
    // Cleared whatever the reply says, so the user can try again after a failure.
    asking_ = false;
    const std::optional<bool> verdict = verdictOf(reply);
    if (!verdict || machineIsOpen_())
        return;
    services_.handOver.shouldWin = *verdict;
    runPrizeCall();
}

} // namespace components
