#pragma once

#include "launch/demo_race_page.h"

namespace components {
class ShareBar;
}

namespace launch {

/// What the points confirmation adds over what is open: a Facebook and a Twitter toggle like
/// those under a photo, without a share button, and a large faint "100+" near the lower right
/// corner. It goes with everything else above the page.
class PointsBar : public DemoOverlay {
public:
    explicit PointsBar(DemoRacePage& page);
    ~PointsBar() override;

    components::ShareBar& shareBar() { return *shareBar_; }
    engine::Text& points() { return *points_; }

private:
    engine::Group* group_;
    engine::Text* points_;
    std::unique_ptr<components::ShareBar> shareBar_;
};

} // namespace launch
