/*
 * Drives the clock with one single-shot timer, set for the next due call and set again whenever
 * the clock asks. Time is the clock's reading at construction plus the real time elapsed since.
 */
#include "engine/real_time.h"

namespace engine {

RealTime::RealTime(Clock& clock) : clock_(clock)
{
    elapsed_.start();
    const qint64 offset = clock_.now();
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout,
                     [this, offset] { clock_.advanceTo(offset + elapsed_.elapsed()); });
    clock_.setTimeSource([this, offset] { return offset + elapsed_.elapsed(); });
    clock_.setWakeUp([this] { rearm(); });
    rearm();
}

RealTime::~RealTime()
{
    // Both hooks capture this object, so the clock must let go of them before it is gone.
    clock_.setWakeUp({});
    clock_.setTimeSource({});
}

void RealTime::rearm()
{
    const auto due = clock_.nextDue();
    if (!due) {
        timer_.stop();
        return;
    }
    // An overdue call waits 0 ms; the cap, about 12 days, keeps the wait within an int.
    const qint64 wait = std::max<qint64>(*due - clock_.now(), 0);
    timer_.start(static_cast<int>(std::min<qint64>(wait, 1 << 30)));
}

} // namespace engine
