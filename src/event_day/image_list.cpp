#include "event_day/image_list.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/tap_rule.h"
#include "event_day/back_button.h"
#include "event_day/hub.h"
#include "event_day/hub_panel.h"
#include "event_day/layout_rules.h"

namespace event_day {
namespace {

/// The pitch of the images down the list.
constexpr double pitch = 165;
/// Where the list's top edge stands while it is open, right under the title bar.
constexpr double openTop = 60;

} // namespace

ImageList::ImageList(Hub& hub, engine::ScrollView& list, Spec spec) : hub_(hub), list_(list)
{
    for (int index = 0; index < int(spec.entries.size()); ++index) {
        const Entry& entry = spec.entries[std::size_t(index)];
        auto& image = list_.content().image({.image = entry.image,
                                             .at = {160, pitch * index},
                                             .size = {320, 160},
                                             .anchor = {0.5, 0}});
        image.setId(entry.id);
        engine::onTap(
            image, [tapped = spec.tapped, index] { tapped(index); },
            engine::TapRule(engine::DragAxes::Vertical, &list_));
    }
    list_.content().rect(
        {.at = {160, spec.end}, .size = {248, 38}, .anchor = {0.5, 0}, .alpha = 0});
    // Open, the list runs on past the screen's foot; that much more below the end lets the last
    // image come up whole.
    list_.setBottomPadding(belowTheScreen(openTop, list_.boundingRect().height()));
    backButton_ = &addBackButton(hub_.sceneGroup(), spec.backId, std::move(spec.back));
}

void ImageList::show(const QString& title)
{
    engine::Stage& stage = hub_.services().stage;
    hub_.setTitle(title);
    hub_.eventListImagesMain().setAlpha(0);
    hub_.eventListTextMain().setAlpha(0);
    hub_.panel().fade(0, 0);
    stage.animator().cancelAll(list_);
    stage.animate(list_, {.y = openTop, .alpha = 1.0, .time = 200});
    hub_.fadeIn(*backButton_, 300);
}

void ImageList::hide()
{
    hub_.services().stage.animator().cancelAll(*backButton_);
    list_.setAlpha(0);
    backButton_->setAlpha(0);
}

void ImageList::returnToHub()
{
    hub_.fadeOut(list_, 100);
    hub_.services().stage.animator().cancelAll(*backButton_);
    backButton_->setAlpha(0);
    hub_.panel().fadeBack(300);
    hub_.eventListImagesMain().setAlpha(1);
    hub_.eventListTextMain().setAlpha(1);
    hub_.setTitle({});
    hub_.showHubControls();
}

} // namespace event_day
