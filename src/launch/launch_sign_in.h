#pragma once

#include "components/account_flows.h"
#include "launch/panel_hooks.h"
#include "shell/services.h"

#include <memory>

namespace components {
class SignInPanel;
}

namespace launch {

/// The launch screen's sign-in panel: the one sign-in panel, opened over the launch screen by
/// the launch screen's side menu. It brings the launch screen back under it, and keeps the
/// account requests going after the panel has closed, so that a late reply still signs in.
class LaunchSignIn {
public:
    LaunchSignIn(shell::Services& services, PanelHooks hooks);
    ~LaunchSignIn();
    LaunchSignIn(const LaunchSignIn&) = delete;
    LaunchSignIn& operator=(const LaunchSignIn&) = delete;

    /// The side menu's sign-in row, once the menu has begun to close: the launch screen comes
    /// back with its list sliding in, and a new panel rises over it in mode "Login".
    void open();
    /// "Cancel", or "OK" after a sign-in: the panel goes, the launch screen shows beneath.
    void close();

    components::SignInPanel* panel() const { return panel_.get(); }

private:
    void signedIn(const QString& userName);
    /// Side menu, the launch screen's list, title bar, bottom to top, on the launch screen.
    void restack();

    shell::Services& services_;
    PanelHooks hooks_;
    components::AccountFlows flows_;
    std::unique_ptr<components::SignInPanel> panel_;
};

} // namespace launch
