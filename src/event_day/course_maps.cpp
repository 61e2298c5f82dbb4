#include "event_day/course_maps.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "event_day/hub.h"
#include "event_day/tap_rule.h"
#include "platform/browser.h"
#include "shell/settings.h"

namespace event_day {

/// The pitch of the images in the course-map and schedule lists.
inline constexpr double listPitch = 165;

CourseMaps::CourseMaps(Hub& hub) : hub_(hub)
{
    engine::ScrollView& list = hub_.courseMapScrollView();
    for (int map = 1; map <= count; ++map) {
        auto& image = list.content().image({.image = QStringLiteral("maps%1.png").arg(map),
                                            .at = {160, listPitch * (map - 1)},
                                            .size = {320, 160},
                                            .anchor = {0.5, 0}});
        image.setId(QStringLiteral("mapImg%1").arg(map));
        onTap(image, list, Slop::Vertical, [this, map] { tapped(map); });
    }
    list.content().rect({.at = {160, 800}, .size = {248, 38}, .anchor = {0.5, 0}, .alpha = 0});
    backButton_ = &hub_.sceneGroup().button({.id = "mapBackButton",
                                             .at = {40, 40},
                                             .size = {40, 40},
                                             .alpha = 0,
                                             .image = "mapbackbutton.png",
                                             .onRelease = [this] { back(); }});
}

void CourseMaps::open()
{
    engine::Stage& stage = hub_.services().stage;
    hub_.setTitle("Maps");
    hub_.eventListImagesMain().setAlpha(0);
    hub_.eventListTextMain().setAlpha(0);
    hub_.hubScrollView().setAlpha(0);
    engine::ScrollView& list = hub_.courseMapScrollView();
    stage.animator().cancelAll(list);
    stage.animate(list, {.y = 60.0, .alpha = 1.0, .time = 200});
    hub_.fadeIn(*backButton_, 300);
}

void CourseMaps::tapped(int map)
{
    const QStringList addresses =
        hub_.services().settings.courseMapAddresses.split(' ', Qt::SkipEmptyParts);
    if (map <= addresses.size())
        hub_.services().browser.open(QUrl(addresses[map - 1]));
}

void CourseMaps::close()
{
    hub_.services().stage.animator().cancelAll(*backButton_);
    hub_.courseMapScrollView().setAlpha(0);
    backButton_->setAlpha(0);
}

void CourseMaps::back()
{
    hub_.fadeOut(hub_.courseMapScrollView(), 100);
    hub_.services().stage.animator().cancelAll(*backButton_);
    backButton_->setAlpha(0);
    hub_.fadeIn(hub_.hubScrollView(), 300);
    hub_.eventListImagesMain().setAlpha(1);
    hub_.eventListTextMain().setAlpha(1);
    hub_.setTitle({});
    hub_.showHubControls();
}

} // namespace event_day
