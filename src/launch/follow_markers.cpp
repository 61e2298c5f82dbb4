/*
 * Picks each viewer's slides by testing its three markers in order; a missing marker makes the
 * later ones count for nothing.
 */
#include "launch/follow_markers.h"

namespace launch {
namespace {

const QStringList events{"upComingEvent1.png", "upComingEvent2.png", "upComingEvent3.png"};

} // namespace

QStringList FollowMarkers::upperSlides(const Present& present)
{
    if (!present(4))
        return {};
    if (!present(5))
        return {"trackrunner1.png", "trackrunner2.png"};
    // With 4 and 5 present, marker 6 decides between two event slides and three.
    return events.mid(0, present(6) ? 3 : 2);
}

QStringList FollowMarkers::lowerSlides(const Present& present)
{
    if (!present(1))
        return {};
    if (!present(2))
        return events.mid(0, 1);
    return events.mid(0, present(3) ? 3 : 2);
}

} // namespace launch
