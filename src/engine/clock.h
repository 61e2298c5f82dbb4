#pragma once

#include "engine/lifetime.h"

#include <QDateTime>

#include <functional>
#include <map>
#include <optional>
#include <set>

namespace engine {

class Clock;

/// A handle to a delayed call. Copies name the same call; a default one names none.
class Timer {
public:
    Timer() = default;

    void cancel();
    /// A paused call keeps the time it had left and gets it back on `resume`.
    void pause();
    void resume();
    bool isPending() const;

private:
    friend class Clock;
    Timer(Clock* clock, quint64 id) : clock_(clock), id_(id) {}
    Clock* clock_ = nullptr;
    quint64 id_ = 0;
};

/// The one source of time. Delayed calls, animations, physics and today's date all come from it.
/// The app drives it from the event loop in real time; tests advance it by hand.
/// When nothing is due, nothing ticks: `nextDue` is empty and no timer of the event loop runs.
class Clock {
public:
    /// The display runs at 30 frames a second.
    static constexpr qint64 frame = 1000 / 30;
    /// How long a delayed call of `ms` really waits when the phone's own timer would run it:
    /// such a timer fires at most once a frame, so a step of 1 or 2 ms happens once per frame.
    static constexpr qint64 frameRounded(qint64 ms) { return ms < frame ? frame : ms; }

    explicit Clock(QDateTime startedAt = QDateTime::currentDateTime());
    ~Clock();
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    /// Milliseconds since the clock began.
    qint64 now() const;
    /// The local date and time.
    QDateTime dateTime() const { return startedAt_.addMSecs(now()); }

    /// Runs `call` once, `ms` from now, while `owner` lives.
    Timer after(qint64 ms, std::function<void()> call, const Lifetime& owner);
    /// Runs `call` every `ms`, `times` times (0: without end); it is told its running number,
    /// from 1.
    Timer every(qint64 ms, std::function<void(int)> call, const Lifetime& owner, int times = 0);

    /// Runs everything that falls due until `ms` from now, in order of time.
    void advance(qint64 ms) { advanceTo(now_ + ms); }
    void advanceTo(qint64 time);
    /// When the next call falls due; empty when nothing is pending.
    std::optional<qint64> nextDue() const;

    /// Told whenever `nextDue` may have changed, so that a driver can re-arm itself.
    void setWakeUp(std::function<void()> wakeUp) { wakeUp_ = std::move(wakeUp); }
    /// For a clock driven in real time: where it reads the time between two advances, so that a
    /// call made late after the last advance is still timed from its own moment.
    void setTimeSource(std::function<qint64()> source) { source_ = std::move(source); }

private:
    friend class Timer;
    struct Entry {
        qint64 due = 0;
        qint64 period = 0;
        int times = 0;
        int runs = 0;
        std::optional<qint64> pausedWithLeft;
        std::weak_ptr<void> owner;
        std::function<void(int)> call;
    };

    Timer schedule(Entry entry);
    void cancel(quint64 id);
    void pause(quint64 id);
    void resume(quint64 id);
    bool isPending(quint64 id) const;
    void changed() const;

    QDateTime startedAt_;
    mutable qint64 now_ = 0;
    std::function<qint64()> source_;
    quint64 nextId_ = 1;
    std::map<quint64, Entry> entries_;
    std::set<std::pair<qint64, quint64>> queue_;
    std::function<void()> wakeUp_;
};

} // namespace engine
