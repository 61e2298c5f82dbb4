#pragma once

#include "shell/services.h"

#include <memory>

namespace engine {
class Group;
}

namespace launch {

/// One of the launch screen's two side-menu panels that no control opens: the plain white
/// inspiration panel ("inspire"), which hands over to the race hub at once, or the contact
/// panel ("contact"), which first removes the event-day hub entirely. Each lies in a group of
/// its own in the launch screen's view, between the side menu and the title bar.
class LaunchSidePanel {
public:
    enum class Kind { Inspire, Contact };

    LaunchSidePanel(shell::Services& services, Kind kind);
    ~LaunchSidePanel();
    LaunchSidePanel(const LaunchSidePanel&) = delete;
    LaunchSidePanel& operator=(const LaunchSidePanel&) = delete;

    /// Builds the panel anew, sliding in from the right (`inspireUI`, `contactUI`).
    void open();
    /// The panel goes, if it is open.
    void close();

    /// "inspire" or "contact".
    const char* name() const;
    /// `inspireGroup` or `contactGroup` while the panel is open.
    engine::Group* group() const { return groupAlive_.expired() ? nullptr : group_; }

private:
    void inspireUI(engine::Group& inspireGroup);

    shell::Services& services_;
    Kind kind_;
    engine::Group* group_ = nullptr;
    std::weak_ptr<void> groupAlive_;
};

} // namespace launch
