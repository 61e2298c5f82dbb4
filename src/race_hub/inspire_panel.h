#pragma once

#include "race_hub/side_panel.h"

namespace race_hub {

/// The plain white inspiration panel, sliding in from the right over the hub, which then goes
/// on to the hub's own scene.
class InspirePanel : public SidePanel {
public:
    static constexpr const char* panelName = "inspire";

    explicit InspirePanel(RaceHub& hub);

    /// `inspireUI`: opens the panel in place of any other.
    static void inspireUI(RaceHub& hub);
};

} // namespace race_hub
