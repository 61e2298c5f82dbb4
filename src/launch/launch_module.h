#pragma once

#include "components/photo_cache.h"
#include "components/photo_decoder.h"
#include "components/photo_downloads.h"
#include "components/photo_tiles.h"
#include "components/prize_spin_gate.h"
#include "engine/lifetime.h"
#include "launch/launch_panel.h"
#include "launch/launch_profile_panel.h"
#include "launch/launch_sign_in.h"
#include "platform/text_field.h"
#include "shell/backend.h"
#include "shell/hand_over.h"
#include "shell/services.h"

#include <QString>

#include <array>
#include <memory>

namespace launch {

class LaunchMenu;
class LaunchScreen;
class PrizePanel;

/// What the launch screen's own flows (its side menu and its start hub) share for the run, made
/// at the screen's first entry: the open panels, the daily spin, the region's events, the photo
/// services of the profile, the caption text. None of the app's controls reaches these flows;
/// the race hub's side menu serves the running app.
///
/// The build-up timings that the race hub's badges read are `components::BuildUp`'s.
class LaunchModule {
public:
    LaunchModule(shell::Services& services, LaunchScreen& screen);
    ~LaunchModule();
    LaunchModule(const LaunchModule&) = delete;
    LaunchModule& operator=(const LaunchModule&) = delete;

    shell::Services& services() { return services_; }
    LaunchScreen& screen() { return screen_; }
    components::PhotoServices photoServices();

    /// The launch screen's side-menu handler, made at its first use.
    LaunchMenu& menu();

    /// The open panel of that name ("train", "inspire", "store", "contact"), or null.
    LaunchPanel* panel(const QString& name) const;
    /// Keeps `panel` open under `name`, in place of one of that name; its group's x now is
    /// where the menu brings it back to.
    LaunchPanel& openPanel(const QString& name, std::unique_ptr<LaunchPanel> panel);
    /// Where the panel of that name rests with the menu closed.
    double closedX(const QString& name) const;
    /// Removes at most one panel: the first of the slot machine, the inspiration panel, the
    /// profile and the contact panel that is open and is not the one named. It stops nothing
    /// that runs elsewhere.
    void closeOtherPanel(const QString& keep = {});
    /// Turns the slot machine's lights off, when a machine is open.
    void cancelLedTimer();
    /// The open slot machine's panel, or null.
    PrizePanel* prizePanel() const;

    /// The daily spin's gate, which the side menu and the start hub run.
    components::PrizeSpinGate& prizeSpinGate() { return prizeSpinGate_; }
    /// Opens the slot machine over the launch screen, once the gate has the verdict: the
    /// content hides, any other panel goes, the title is cleared.
    void runPrizeCall();
    /// Asks for the region's events; a list with any goes to the race hub, whenever it comes.
    void GetEventsByRegion(int regionId);

    /// The side menu's profile row, signed in: the profile shows as the panel "store".
    void openProfile();
    LaunchProfilePanel& profile() { return profile_; }
    /// The side menu's profile row, signed out.
    LaunchSignIn& signIn() { return signIn_; }

    /// The caption field's listener: the field rises to y 100 as typing begins and ends, the
    /// keyboard goes at the end, and what is typed is kept. No field of the app has it.
    void inputListener(platform::TextField& textBox, platform::TextField::Phase phase);
    /// What the caption field held at its last change, which a photo post carries.
    QString textThing() const { return services_.handOver.textThing.value_or(QString()); }

private:
    struct Slot {
        const char* name;
        std::unique_ptr<LaunchPanel> panel{};
        double closedX = 0;
    };
    Slot* slot(const QString& name);
    const Slot* slot(const QString& name) const;
    PanelHooks panelHooks();
    void openProfileResult(const shell::RaceResult& result);
    void processEventsByID(int regionId,
                           const shell::Reply<std::vector<shell::EventSummary>>& reply);

    shell::Services& services_;
    LaunchScreen& screen_;
    components::PhotoDownloads photoDownloads_;
    components::PhotoCache photoCache_;
    components::PhotoDecoder photoDecoder_;
    /// In the order in which `closeOtherPanel` looks at them.
    std::array<Slot, 4> panels_{Slot{LaunchPanel::train}, Slot{LaunchPanel::inspire},
                                Slot{LaunchPanel::store}, Slot{LaunchPanel::contact}};
    components::PrizeSpinGate prizeSpinGate_;
    LaunchSignIn signIn_;
    LaunchProfilePanel profile_;
    std::unique_ptr<LaunchMenu> menu_;
    engine::Lifetime lifetime_;
};

} // namespace launch
