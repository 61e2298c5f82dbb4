/*
 * Shows the weekend's days as a list of images and, on a tap, one day's programme in a panel over
 * that list. The day panel is a separate group at the top of the stage, and `day_` is null
 * whenever none is open. That pointer decides what the back button does: it first closes an open
 * day, and only then leaves for the hub.
 */
#include "event_day/day_schedule.h"

#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/hub.h"
#include "event_day/palette.h"
#include "event_day/weekend_programme.h"
#include "shell/fonts.h"

namespace event_day {
namespace {

constexpr double rowPitch = 65;

std::vector<ImageList::Entry> days()
{
    std::vector<ImageList::Entry> entries;
    // Entries keep the programme's order, because the index of a tapped image is used directly to
    // look up its day.
    for (const ProgrammeDay& day : weekendProgramme())
        entries.push_back({day.image, day.name.toLower()});
    return entries;
}

} // namespace

DayScheduleOverlay::DayScheduleOverlay(Hub& hub)
    : hub_(hub),
      list_(hub, hub.scheduleScrollView(),
            {.entries = days(),
             .end = 500,
             .backId = "mapBackButton2",
             .tapped = [this](int index) { dayImageListener(index); },
             .back = [this] { back(); }})
{}

DayScheduleOverlay::~DayScheduleOverlay()
{
    // The panel hangs on the stage and not in the list, so it would outlive this object if it were
    // not removed here.
    closeDay();
}

void DayScheduleOverlay::open()
{
    hub_.hideHubControls();
    list_.show("Schedule");
}

void DayScheduleOverlay::dayImageListener(int index)
{
    const ProgrammeDay& programme = weekendProgramme()[std::size_t(index)];
    const shell::Fonts& fonts = hub_.services().fonts;
    hub_.setTitle(programme.name);
    // A day still open is removed before its pointer is overwritten.
    closeDay();
    day_ = &hub_.services().stage.top().group();
    auto& fridayBG = day_->rect({.at = {0, 60},
                                 .size = {320, 480},
                                 .anchor = engine::topLeft,
                                 .fill = engine::rgb(36, 47, 58, 0.9)});
    // Taking every touch keeps those on the background from reaching the day images beneath.
    fridayBG.onTouch([](const engine::Touch&) { return true; });
    auto& scrollViewFriday =
        day_->scrollView({.at = {0, 60}, .size = {320, 480}, .scrollBar = true});
    // Rows count from 1, which leaves room above the first. Names hang from their lower edge, so
    // the box of row 1 ends at 65 and that of row 2 at 130.
    for (int row = 1; row <= int(programme.items.size()); ++row)
        scrollViewFriday.content().text({.text = programme.items[std::size_t(row - 1)].name,
                                         .at = {5, rowPitch * row},
                                         .font = fonts.systemFont(14),
                                         .colour = palette::headline,
                                         .anchor = {0, 1},
                                         .box = QSizeF(315, 30)});
    // Times hang from their upper edge, 10 above the same line: 55 for row 1, 120 for row 2.
    for (int row = 1; row <= int(programme.items.size()); ++row)
        scrollViewFriday.content().text({.text = programme.items[std::size_t(row - 1)].time,
                                         .at = {5, rowPitch * row - 10},
                                         .font = fonts.systemFont(16),
                                         .colour = Qt::white,
                                         .anchor = engine::topLeft});
    // The marker is fully transparent: it adds to the content's extent at that height without
    // being seen. Zero means the day has none.
    if (programme.endMarker > 0)
        scrollViewFriday.content().rect(
            {.at = {0, programme.endMarker}, .size = {1, 14}, .alpha = 0});
}

void DayScheduleOverlay::closeDay()
{
    if (day_)
        day_->remove();
    // Cleared so that repeated calls do nothing and back() sees that no day is open.
    day_ = nullptr;
}

void DayScheduleOverlay::close()
{
    closeDay();
    list_.hide();
}

void DayScheduleOverlay::back()
{
    if (day_) {
        closeDay();
        // The day had put its own name in the title, so the list's title is restored.
        hub_.setTitle("Schedule");
        return;
    }
    list_.returnToHub();
}

} // namespace event_day
