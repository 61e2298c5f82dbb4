#pragma once

namespace race_hub {

/// A page that lies over the race page (a gallery, a photo, the leaderboard, a web page). The
/// hub keeps them in a stack; the back arrow takes the top one back a level at a time.
class HubPage {
public:
    virtual ~HubPage() = default;
    /// Goes one level back within the page; false when the page itself is what goes, and the
    /// hub is to destroy it.
    virtual bool back() { return false; }
};

} // namespace race_hub
