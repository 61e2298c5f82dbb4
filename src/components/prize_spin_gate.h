#pragma once

#include "engine/lifetime.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <functional>
#include <optional>

namespace components {

/// Whether a signed-in user may spin today, and the backend's verdict, asked before the slot
/// machine opens. One spin a day: the day counts as used only when a spin ends.
class PrizeSpinGate {
public:
    /// `machineIsOpen` tells whether a slot machine shows; `openMachine` opens one, the verdict
    /// being in `HandOver::shouldWin` by then.
    PrizeSpinGate(shell::Services& services, std::function<bool()> machineIsOpen,
                  std::function<void()> openMachine);

    /// The side-menu entry of the daily spin.
    void run();
    bool isAsking() const { return asking_; }

    /// A win, a loss, or nothing to open (a failure or any other reply). The backend reports a
    /// win under `error`.
    static std::optional<bool> verdictOf(const shell::Reply<shell::StatusReply>& reply);

private:
    void prizeEventListener(const shell::Reply<shell::StatusReply>& reply);

    shell::Services& services_;
    std::function<bool()> machineIsOpen_;
    /// Opens the slot machine.
    std::function<void()> runPrizeCall;
    bool asking_ = false;
    engine::Lifetime lifetime_;
};

} // namespace components
