#pragma once

#include "components/slot_machine.h"
#include "launch/launch_panel.h"

namespace launch {

/// The daily prize spin's slot machine as the launch screen's panel "train". The machine takes
/// its prize-rules button with it when it goes, so the next machine makes a new one.
class PrizePanel : public LaunchPanel {
public:
    /// Makes `trainingGroup` on top of `view`, between the side menu and the title bar, and
    /// builds the machine into it.
    PrizePanel(shell::Services& services, engine::Group& view);
    ~PrizePanel() override;

    engine::Group& group() override { return *trainingGroup; }
    void stop() override { machine_->stopLights(); }
    components::PrizeSlotMachine& machine() { return *machine_; }

private:
    engine::Group* trainingGroup;
    std::unique_ptr<components::PrizeSlotMachine> machine_;
};

} // namespace launch
