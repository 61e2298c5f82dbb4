#pragma once

#include "engine/lifetime.h"
#include "shell/services.h"

#include <functional>

namespace components {

/// What a screen does around the side menu's logout.
struct LogoutSteps {
    /// On either answer, first.
    std::function<void()> answered{};
    /// On "OK", before the user is forgotten: the screen closes its panels and shows its list.
    std::function<void()> closePanels{};
};

/// Asks "Logout" / "Are you sure?". On "OK" the stored name and token go and the side menu reads
/// "Login" again; "Cancel" changes nothing. Nothing is sent and no scene changes. The answer is
/// dropped once `owner` has ended.
void confirmLogout(shell::Services& services, const engine::Lifetime& owner, LogoutSteps steps);

} // namespace components
