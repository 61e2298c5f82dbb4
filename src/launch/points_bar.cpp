/*
 * Lays two share toggles and a faint text into a group of its own on the page's overlay layer, and
 * removes that group at its end.
 */
#include "launch/points_bar.h"

#include "components/share_bar.h"
#include "components/share_bars.h"
#include "engine/text.h"
#include "shell/fonts.h"
#include "shell/services.h"

namespace launch {

PointsBar::PointsBar(DemoRacePage& page) : group_(&page.overlayLayer().group())
{
    components::ShareBarSpec toggles = components::shareBars::prototype();
    toggles.send.reset();
    shareBar_ = std::make_unique<components::ShareBar>(
        *group_, components::ShareServices{.services = page.services()}, toggles, QString());
    points_ = &group_->text({.text = "100+",
                             .at = {310, 450},
                             .font = page.services().fonts.fontR(48),
                             .colour = Qt::white,
                             .anchor = {1, 0.5},
                             .alpha = 0.35});
}

PointsBar::~PointsBar()
{
    // The share bar was built into group_, so it is destroyed before the group it lies in.
    shareBar_.reset();
    group_->remove();
}

} // namespace launch
