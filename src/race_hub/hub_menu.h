#pragma once

#include "components/account_flows.h"
#include "engine/lifetime.h"
#include "shell/services.h"

#include <QString>

#include <memory>

namespace engine {
class Node;
}

namespace components {
class ProfilePanel;
class SideMenuController;
class SignInPanel;
} // namespace components

namespace race_hub {

class RaceHub;

/// The hub's side menu: what slides aside with it (the event list, the profile, the slot machine
/// or contact panel), what its rows do (switch the list, sign in or show the profile, log out,
/// the daily spin), and the panels they open.
class HubMenu {
public:
    explicit HubMenu(RaceHub& hub);
    ~HubMenu();
    HubMenu(const HubMenu&) = delete;
    HubMenu& operator=(const HubMenu&) = delete;

    components::SideMenuController& controller() { return *controller_; }
    components::SignInPanel* signInPanel() const { return signIn_.get(); }
    components::ProfilePanel* profilePanel() const { return profile_.get(); }

    /// Row 2 while it reads "Login".
    void openSignIn();
    /// Row 2 with the user's name.
    void openProfile();
    /// Row 5, "Logout": asks first.
    void logout();
    /// The profile goes, with any result page in it (`RaceHub::closeOtherPanel` decides when).
    void closeProfile();

private:
    void switchList();
    void storeRow();
    /// The logout's "OK", and row 4's rule: the list alone shows again (before the user is
    /// forgotten, on logout).
    void showListAlone();
    void signedIn(const QString& userName);
    void cancelSignIn();
    /// The slot machine's lights stop: the row actions leave the machine for something else.
    void cancelLedTimer();
    /// Puts the side menu, `middle` and the title bar on top of the hub's view, in that order;
    /// the side menu and the title bar only while the hub is on screen.
    void restack(engine::Node& middle);
    /// Whether the race hub is the scene on screen, not one that its menu serves meanwhile.
    bool hubShowing() const;

    RaceHub& hub_;
    shell::Services& services_;
    double listClosedX;
    components::AccountFlows flows_;
    std::unique_ptr<components::SideMenuController> controller_;
    std::unique_ptr<components::SignInPanel> signIn_;
    std::unique_ptr<components::ProfilePanel> profile_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
