#pragma once

#include <QString>

namespace engine {
class Group;
}

namespace race_hub {

class RaceHub;

/// A page that the side menu opens over the hub (the prize slot machine, the contact panel): a
/// group of its own above the side menu and below the title bar, which the menu slides aside
/// with the title bar. At most one is open; opening another removes it.
class SidePanel {
public:
    /// Makes the group on top of the hub's view, between the side menu and the title bar.
    SidePanel(RaceHub& hub, QString name);
    virtual ~SidePanel();
    SidePanel(const SidePanel&) = delete;
    SidePanel& operator=(const SidePanel&) = delete;

    /// "train", "store" or "contact": what `RaceHub::closeOtherPanel` may be told to keep.
    const QString& name() const { return name_; }
    engine::Group& group() { return *group_; }
    /// The group's x when it was made (the slot machine's `originalTrainingX`): the menu slides
    /// it from there and back.
    double closedX() const { return closedX_; }
    /// The side menu's row actions stop what runs in the panel.
    virtual void stop() {}

private:
    QString name_;
    engine::Group* group_;
    double closedX_;
};

} // namespace race_hub
