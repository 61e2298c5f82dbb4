#pragma once

#include "race_hub/side_panel.h"

namespace race_hub {

/// A side-menu panel with the contact picture and the telephone number, sliding in from the
/// right. The event list hides behind it, as behind the profile.
class ContactPanel : public SidePanel {
public:
    static constexpr const char* panelName = "contact";

    explicit ContactPanel(RaceHub& hub);

    /// Opens the panel in place of any other.
    static void open(RaceHub& hub);
};

} // namespace race_hub
