#include "event_day/day_schedule.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/hub.h"
#include "event_day/palette.h"
#include "event_day/tap_rule.h"
#include "event_day/weekend_programme.h"
#include "shell/fonts.h"

namespace event_day {
namespace {

constexpr double dayPitch = 165;
constexpr double rowPitch = 65;

} // namespace

DaySchedule::DaySchedule(Hub& hub) : hub_(hub)
{
    engine::ScrollView& list = hub_.scheduleScrollView();
    const auto& days = weekendProgramme();
    for (int index = 0; index < int(days.size()); ++index) {
        auto& image = list.content().image({.image = days[std::size_t(index)].image,
                                            .at = {160, dayPitch * index},
                                            .size = {320, 160},
                                            .anchor = {0.5, 0}});
        image.setId(days[std::size_t(index)].name.toLower());
        onTap(image, list, Slop::Vertical, [this, index] { openDay(index); });
    }
    list.content().rect({.at = {160, 500}, .size = {248, 38}, .anchor = {0.5, 0}, .alpha = 0});
    backButton_ = &hub_.sceneGroup().button({.id = "mapBackButton2",
                                             .at = {40, 40},
                                             .size = {40, 40},
                                             .alpha = 0,
                                             .image = "mapbackbutton.png",
                                             .onRelease = [this] { back(); }});
}

DaySchedule::~DaySchedule()
{
    closeDay();
}

void DaySchedule::open()
{
    engine::Stage& stage = hub_.services().stage;
    hub_.hideHubControls();
    hub_.setTitle("Schedule");
    hub_.eventListImagesMain().setAlpha(0);
    hub_.eventListTextMain().setAlpha(0);
    hub_.services().stage.animator().cancelAll(hub_.hubScrollView());
    hub_.hubScrollView().setAlpha(0);
    engine::ScrollView& list = hub_.scheduleScrollView();
    stage.animator().cancelAll(list);
    stage.animate(list, {.y = 60.0, .alpha = 1.0, .time = 200});
    hub_.fadeIn(*backButton_, 300);
}

void DaySchedule::openDay(int index)
{
    const ProgrammeDay& programme = weekendProgramme()[std::size_t(index)];
    const shell::Fonts& fonts = hub_.services().fonts;
    hub_.setTitle(programme.name);
    closeDay();
    day_ = &hub_.services().stage.top().group();
    day_->rect({.at = {0, 60},
                .size = {320, 480},
                .anchor = engine::topLeft,
                .fill = engine::rgb(36, 47, 58, 0.9)})
        .onTouch([](const engine::Touch&) { return true; });
    auto& rows = day_->scrollView({.at = {0, 60}, .size = {320, 480}});
    for (int row = 1; row <= int(programme.items.size()); ++row)
        rows.content().text({.text = programme.items[std::size_t(row - 1)].name,
                             .at = {5, rowPitch * row},
                             .font = fonts.systemFont(14),
                             .colour = palette::headline,
                             .anchor = {0, 1},
                             .box = QSizeF(315, 30)});
    for (int row = 1; row <= int(programme.items.size()); ++row)
        rows.content().text({.text = programme.items[std::size_t(row - 1)].time,
                             .at = {5, rowPitch * row - 10},
                             .font = fonts.systemFont(16),
                             .colour = Qt::white,
                             .anchor = engine::topLeft});
    if (programme.endMarker > 0)
        rows.content().rect({.at = {0, programme.endMarker}, .size = {1, 14}, .alpha = 0});
}

void DaySchedule::closeDay()
{
    if (day_)
        day_->remove();
    day_ = nullptr;
}

void DaySchedule::close()
{
    closeDay();
    hub_.services().stage.animator().cancelAll(*backButton_);
    hub_.scheduleScrollView().setAlpha(0);
    backButton_->setAlpha(0);
}

void DaySchedule::back()
{
    if (day_) {
        closeDay();
        hub_.setTitle("Schedule");
        return;
    }
    hub_.fadeOut(hub_.scheduleScrollView(), 100);
    hub_.services().stage.animator().cancelAll(*backButton_);
    backButton_->setAlpha(0);
    hub_.fadeIn(hub_.hubScrollView(), 300);
    hub_.eventListImagesMain().setAlpha(1);
    hub_.eventListTextMain().setAlpha(1);
    hub_.setTitle({});
    hub_.showHubControls();
}

} // namespace event_day
