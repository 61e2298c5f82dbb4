#pragma once

#include <QString>

#include <functional>

namespace launch {

/// What the launch screen's side-menu panels need of the launch module that opens them. Each
/// may be left empty, where the module has nothing of the kind.
struct PanelHooks {
    /// Removes at most one open side-menu panel, the first other than the one named ("train",
    /// "inspire", "store", "contact"); with no name, the first that is open.
    std::function<void(const QString& keep)> closeOtherPanel{};
    /// Stops the slot machine's lights, when a machine is lit.
    std::function<void()> cancelLights{};
    /// Removes the launch screen's open web view, if there is one.
    std::function<void()> closeWebView{};
    /// After "OK" on the "Success" of a sign-in or a new account, with the side menu already
    /// showing the name and "Logout": the logout row is the module's to serve.
    std::function<void(const QString& userName)> signedIn{};
};

} // namespace launch
