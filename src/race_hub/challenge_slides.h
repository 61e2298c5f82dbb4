#pragma once

#include "race_hub/hub_page.h"

namespace engine {
class Group;
}

namespace components {
class SlideViewer;
}

namespace race_hub {

class RaceHub;

/// The challenges that earn badges: a hint over three slides that swipe sideways, laid over the
/// race page until the back arrow.
class ChallengeSlides : public HubPage {
public:
    explicit ChallengeSlides(RaceHub& hub);
    ~ChallengeSlides() override;
    engine::Group* overlayGroup() override { return overlayGroup_; }

    components::SlideViewer& viewer() { return *viewer_; }

private:
    engine::Group* overlayGroup_;
    components::SlideViewer* viewer_;
};

} // namespace race_hub
