#pragma once

// The launch screen's sign-in and profile panels, opened as the launch screen's side menu
// would open them, with what they ask of the launch module written down.

#include "account_steps.h"
#include "launch/launch_profile_panel.h"
#include "launch/launch_screen.h"
#include "launch/launch_sign_in.h"

namespace launch_panels {

using account_steps::AppHarness;

struct LaunchPanels {
    AppHarness harness;
    /// The hooks called, in order: "close other: NAME", "lights", "web view", "signed in: NAME".
    QStringList calls;
    std::vector<shell::RaceResult> opened;
    std::unique_ptr<launch::LaunchSignIn> signIn;
    std::unique_ptr<launch::LaunchProfilePanel> profile;

    /// The app in the race hub, as it starts, with the launch module's panels made.
    bool start()
    {
        if (!account_steps::startInHub(harness))
            return false;
        signIn = std::make_unique<launch::LaunchSignIn>(harness.services(), hooks());
        profile = std::make_unique<launch::LaunchProfilePanel>(
            harness.services(), hooks(),
            [this](const shell::RaceResult& result) { opened.push_back(result); });
        return true;
    }

    launch::PanelHooks hooks()
    {
        return {
            .closeOtherPanel = [this](const QString& keep) { calls << "close other: " + keep; },
            .cancelLights = [this] { calls << "lights"; },
            .closeWebView = [this] { calls << "web view"; },
            .signedIn = [this](const QString& name) { calls << "signed in: " + name; },
        };
    }

    components::SignInPanel* panel() { return signIn->panel(); }
    engine::Group& launchList()
    {
        auto* screen = dynamic_cast<launch::LaunchScreen*>(
            harness.services().scenes.find(launch::LaunchScreen::name));
        return *screen->eventListGroup();
    }
    engine::Group& launchView()
    {
        return *harness.services().scenes.viewOf(launch::LaunchScreen::name);
    }

    /// Opens the sign-in panel and lets it rise into place.
    void openSignIn()
    {
        signIn->open();
        harness.pass(600);
    }
    void fillIn(const QString& first, const QString& second)
    {
        account_steps::type(harness, panel()->emailField(), first);
        account_steps::type(harness, panel()->pwField(), second);
        account_steps::submit(panel()->pwField());
    }
    QString awaitAlert() { return account_steps::awaitAlert(harness); }
    void choose(int button) { account_steps::choose(harness, button); }
};

} // namespace launch_panels
