#pragma once

#include "launch/demo_race_page.h"

namespace components {
class SlideViewer;
}

namespace launch {

/// The challenges that earn badges, over the hidden page: a hint over three slides that swipe.
class BadgeSlideStrip : public DemoOverlay {
public:
    explicit BadgeSlideStrip(DemoRacePage& page);
    ~BadgeSlideStrip() override;

    components::SlideViewer& viewer() { return *viewer_; }

private:
    engine::Group* group_;
    components::SlideViewer* viewer_;
};

} // namespace launch
