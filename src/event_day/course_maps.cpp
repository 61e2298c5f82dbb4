/*
 * Supplies the shared image list with five numbered maps and opens the web address belonging to
 * the one tapped. The list counts from 0 and the maps from 1, so the tap handler adds one on the
 * way.
 */
#include "event_day/course_maps.h"

#include "event_day/hub.h"
#include "platform/browser.h"
#include "shell/settings.h"

namespace event_day {
namespace {

std::vector<ImageList::Entry> maps()
{
    std::vector<ImageList::Entry> entries;
    for (int map = 1; map <= CourseMapList::count; ++map)
        entries.push_back(
            {QStringLiteral("maps%1.png").arg(map), QStringLiteral("mapImg%1").arg(map)});
    return entries;
}

} // namespace

CourseMapList::CourseMapList(Hub& hub)
    : hub_(hub),
      list_(hub, hub.courseMapScrollView(),
            {.entries = maps(),
             .end = 800,
             .backId = "mapBackButton",
             .tapped = [this](int index) { mapImageListener(index + 1); },
             .back = [this] { back(); }})
{}

void CourseMapList::mapLoad()
{
    list_.show("Maps");
}

void CourseMapList::mapImageListener(int map)
{
    // Addresses are separated by blanks and matched by order, so map 3 opens the third. A map
    // beyond the last address does nothing when tapped.
    const QStringList addresses =
        hub_.services().settings.courseMapAddresses.split(' ', Qt::SkipEmptyParts);
    if (map <= addresses.size())
        hub_.services().browser.open(QUrl(addresses[map - 1]));
}

void CourseMapList::close()
{
    list_.hide();
}

void CourseMapList::back()
{
    list_.returnToHub();
}

} // namespace event_day
