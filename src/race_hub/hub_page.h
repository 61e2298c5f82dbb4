#pragma once

#include "components/share_bar.h"

#include <memory>

namespace engine {
class Group;
}

namespace race_hub {

/// A page that lies over the race page (a gallery, a photo, the leaderboard, a web page). The
/// hub keeps them in a stack; the back arrow takes the top one back a level at a time.
class HubPage {
public:
    virtual ~HubPage() = default;
    /// Goes one level back within the page; false when the page itself is what goes, and the
    /// hub is to destroy it.
    virtual bool back() { return false; }
    /// The group that the page lays over the race page, if it is an overlay (a web page is not).
    virtual engine::Group* overlayGroup() { return nullptr; }

    /// The share bar that the points confirmation adds to the overlay; it goes with the page.
    std::unique_ptr<components::ShareBar> pointsShareBar;
};

} // namespace race_hub
