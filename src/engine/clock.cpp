/*
 * Runs delayed and repeating calls in order of due time as the clock is advanced. Entries live in
 * a map by id, and a sorted queue of due time and id says which comes next. An entry waiting to
 * run has one pair in the queue, a paused one has none, so whatever changes due must update both.
 * A Timer holds just a clock pointer and an id, so it must not be used after its clock is gone.
 */
#include "engine/clock.h"

namespace engine {

void Timer::cancel()
{
    if (clock_)
        clock_->cancel(id_);
}

void Timer::pause()
{
    if (clock_)
        clock_->pause(id_);
}

void Timer::resume()
{
    if (clock_)
        clock_->resume(id_);
}

bool Timer::isPending() const
{
    return clock_ && clock_->isPending(id_);
}

Clock::Clock(QDateTime startedAt) : startedAt_(std::move(startedAt)) {}

Clock::~Clock() = default;

qint64 Clock::now() const
{
    // The larger value wins, so time never runs backwards even if the source does.
    if (source_)
        now_ = std::max(now_, source_());
    return now_;
}

Timer Clock::after(qint64 ms, std::function<void()> call, const Lifetime& owner)
{
    return schedule({.due = now() + std::max<qint64>(ms, 0),
                     .times = 1,
                     .owner = owner.token(),
                     .call = [call = std::move(call)](int) { call(); }});
}

Timer Clock::every(qint64 ms, std::function<void(int)> call, const Lifetime& owner, int times)
{
    // At least 1 ms: with a period of 0, advanceTo would queue the call again for the same moment
    // and never finish.
    const qint64 period = std::max<qint64>(ms, 1);
    return schedule({.due = now() + period,
                     .period = period,
                     .times = times,
                     .owner = owner.token(),
                     .call = std::move(call)});
}

Timer Clock::schedule(Entry entry)
{
    const quint64 id = nextId_++;
    // Reads due before the entry is moved from. Ids rise, so calls due at the same time run in the
    // order they were scheduled.
    queue_.emplace(entry.due, id);
    entries_.emplace(id, std::move(entry));
    changed();
    return {this, id};
}

void Clock::advanceTo(qint64 time)
{
    // The front is read afresh each round because a call may change the queue. A 10 ms timer
    // started at 0 and advanced to 35 runs at 10, 20 and 30.
    while (!queue_.empty() && queue_.begin()->first <= time) {
        const auto [due, id] = *queue_.begin();
        queue_.erase(queue_.begin());
        auto found = entries_.find(id);
        if (found == entries_.end())
            continue;
        now_ = std::max(now_, due);
        Entry& entry = found->second;
        if (entry.owner.expired()) {
            entries_.erase(found);
            continue;
        }
        const int run = ++entry.runs;
        const bool last = entry.times != 0 && run >= entry.times;
        // A repeating call is copied, since it may cancel itself and so destroy the function
        // stored in its entry.
        auto call = last ? std::move(entry.call) : entry.call;
        if (last)
            entries_.erase(found);
        else {
            // Counted from the due time rather than from now, so late runs do not shift the
            // rhythm. Queued before the call, which can then cancel or pause its own timer.
            entry.due = due + entry.period;
            queue_.emplace(entry.due, id);
        }
        call(run); // May schedule, cancel or destroy anything, this clock's entries included.
    }
    now_ = std::max(now_, time);
    changed();
}

std::optional<qint64> Clock::nextDue() const
{
    // A call whose owner has ended will never run, so it is not due: nothing needs to tick for it.
    for (const auto& [due, id] : queue_) {
        auto found = entries_.find(id);
        if (found != entries_.end() && !found->second.owner.expired())
            return due;
    }
    return std::nullopt;
}

void Clock::cancel(quint64 id)
{
    auto found = entries_.find(id);
    if (found == entries_.end())
        return;
    // A paused entry has already left the queue, and its due time is out of date.
    if (!found->second.pausedWithLeft)
        queue_.erase({found->second.due, id});
    entries_.erase(found);
    changed();
}

void Clock::pause(quint64 id)
{
    auto found = entries_.find(id);
    if (found == entries_.end() || found->second.pausedWithLeft)
        return;
    queue_.erase({found->second.due, id});
    // A call due at 500 and paused at 300 keeps 200; resumed at 1000 it falls due at 1200. An
    // overdue one keeps 0.
    found->second.pausedWithLeft = std::max<qint64>(found->second.due - now(), 0);
    changed();
}

void Clock::resume(quint64 id)
{
    auto found = entries_.find(id);
    if (found == entries_.end() || !found->second.pausedWithLeft)
        return;
    found->second.due = now() + *found->second.pausedWithLeft;
    found->second.pausedWithLeft.reset();
    queue_.emplace(found->second.due, id);
    changed();
}

// A paused call still counts as pending here, although nextDue does not see it.
bool Clock::isPending(quint64 id) const
{
    auto found = entries_.find(id);
    return found != entries_.end() && !found->second.owner.expired();
}

void Clock::changed() const
{
    if (wakeUp_)
        wakeUp_();
}

} // namespace engine
