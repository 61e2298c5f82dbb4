#pragma once

#include "components/slot_machine.h"
#include "race_hub/side_panel.h"

namespace race_hub {

/// The daily prize spin's slot machine as a side-menu panel of the hub.
class PrizePanel : public SidePanel {
public:
    static constexpr const char* panelName = "train";

    explicit PrizePanel(RaceHub& hub);

    components::PrizeSlotMachine& machine() { return machine_; }
    void stop() override { machine_.stopLights(); }

    /// Opens the machine over the hub, once the spin gate has the backend's verdict: the list
    /// and any other panel go, the title is cleared.
    static void runPrizeCall(RaceHub& hub);

private:
    components::PrizeSlotMachine machine_;
};

} // namespace race_hub
