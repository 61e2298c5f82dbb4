#pragma once

#include "engine/animator.h"

namespace engine {
struct Touch;
}

namespace event_day {

class Hub;

/// The panel of the hub: the event's logo and venue and five buttons (schedule, find an athlete,
/// sponsors, programme, web site) on a scroll view that drops in from above. A leftward swipe of
/// 70 points across it opens the results view.
class HubPanel {
public:
    /// Where the panel's scroll view comes to rest, and where the sponsor wall leaves it.
    static constexpr double restingTop = 165;
    static constexpr double swipe = 70;

    explicit HubPanel(Hub& hub);

    /// Shown at once where it rests after the drop-in, faded in.
    void showAtRest();
    /// Fades the panel in place of any fade under way. A move goes on: a page opened while the
    /// panel drops in finds it in place on the way back. Fading out, it takes no touches from
    /// the start; fading in, it takes them again from the start.
    void fade(double alpha, qint64 time);
    /// A way back to the panel: the swipe's slide undone, faded in.
    void fadeBack(qint64 time);
    /// Every touch that reaches the panel's scroll view.
    bool listen(const engine::Touch& touch);

private:
    Hub& hub_;
    bool resultsSwipeOpened = false;
    engine::Animation fade_;
    engine::Animation slide_;
};

} // namespace event_day
