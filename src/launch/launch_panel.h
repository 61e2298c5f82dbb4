#pragma once

#include "engine/group.h"

#include <QString>

namespace launch {

/// A page that the launch screen's side menu opens over the screen: the slot machine ("train"),
/// the inspiration panel ("inspire"), the profile ("store") or the contact panel ("contact"). Its
/// group lies in the launch screen's view and goes when the panel is destroyed.
class LaunchPanel {
public:
    static constexpr const char* train = "train";
    static constexpr const char* inspire = "inspire";
    static constexpr const char* store = "store";
    static constexpr const char* contact = "contact";

    virtual ~LaunchPanel() = default;
    /// What the side menu slides aside while it is open.
    virtual engine::Group& group() = 0;
    /// Where the group rests with the menu closed: where it stood when the panel opened.
    virtual double closedX();
    /// What runs in the panel stops (the slot machine's lights).
    virtual void stop() {}
};

inline double LaunchPanel::closedX()
{
    return group().x();
}

} // namespace launch
