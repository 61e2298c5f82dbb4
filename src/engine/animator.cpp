/*
 * Drives property animations from one shared list and a single timer. animate() adds an entry;
 * tick() applies the due ones, drops those that are finished and then runs their completions;
 * rearm() sets the timer for the next moment at which something changes. Entries carry their
 * node's token, so an animation ends quietly with its node.
 */
#include "engine/animator.h"

#include "engine/node.h"

namespace engine {
namespace {

QEasingCurve curveOf(Easing easing)
{
    switch (easing) {
    case Easing::Linear:
        return QEasingCurve::Linear;
    case Easing::InOutSine:
        return QEasingCurve::InOutSine;
    case Easing::OutExpo:
        return QEasingCurve::OutExpo;
    case Easing::InQuint:
        return QEasingCurve::InQuint;
    case Easing::InOutExpo:
        return QEasingCurve::InOutExpo;
    case Easing::OutInExpo:
        return QEasingCurve::OutInExpo;
    case Easing::OutQuad:
        return QEasingCurve::OutQuad;
    }
    return QEasingCurve::Linear;
}

// A property without a target keeps its starting value.
double between(double from, std::optional<double> to, double progress)
{
    if (!to)
        return from;
    // At the end exactly the target: from + (to - from) can miss it by a rounding.
    return progress >= 1 ? *to : from + (*to - from) * progress;
}

} // namespace

void Animation::cancel()
{
    // An id that has finished matches no entry, so cancelling late does nothing.
    if (animator_)
        animator_->cancel(id_);
}

bool Animation::isRunning() const
{
    return animator_ && animator_->isRunning(id_);
}

Animator::Animator(Clock& clock) : clock_(clock) {}

Animator::~Animator()
{
    timer_.cancel();
}

// A motion without delay is applied before this returns, and one that takes no time may also have
// run its onComplete by then, so the returned handle can already be finished.
Animation Animator::animate(Node& node, Motion motion)
{
    const quint64 id = nextId_++;
    // A start in the past joins the motion midway: begun 250 ms ago with a time of 500, it shows
    // its halfway state first.
    const qint64 start = motion.startedAt.value_or(clock_.now());
    const QEasingCurve curve = curveOf(motion.easing);
    active_.push_back({id, &node, node.lifetime().token(), std::move(motion), start, curve});
    // A motion that is already under way, or takes no time, shows its state at once.
    if (clock_.now() >= start + active_.back().motion.delay)
        tick();
    else
        rearm();
    return {this, id};
}

void Animator::cancelAll(const Node& node)
{
    // Cancelled entries are dropped without running onComplete, and the node stays as it is.
    std::erase_if(active_, [&](const Active& active) { return active.node == &node; });
    rearm();
}

void Animator::cancel(quint64 id)
{
    std::erase_if(active_, [&](const Active& active) { return active.id == id; });
    rearm();
}

bool Animator::isRunning(quint64 id) const
{
    return std::any_of(active_.begin(), active_.end(), [&](const Active& active) {
        // An animation still waiting out its delay counts as running; one whose node has ended
        // does not, even before its entry is dropped.
        return active.id == id && !active.alive.expired();
    });
}

bool Animator::apply(Active& active, qint64 now)
{
    const Motion& motion = active.motion;
    if (now < active.start + motion.delay)
        return false;
    Node& node = *active.node;
    auto* box = dynamic_cast<Box*>(&node);
    // Starting values are read when the delay is over, not in animate(), so a delayed motion
    // begins from wherever the node is by then.
    if (!active.from) {
        active.from =
            Start{node.x(),      node.y(),        node.alpha(),           node.xScale(),
                  node.yScale(), node.rotation(), box ? box->width() : 0, box ? box->height() : 0};
    }
    const Start& from = *active.from;
    const double elapsed = double(now - active.start - motion.delay);
    // A time of zero counts as finished and avoids a division by zero. With time 500 and 250 ms
    // elapsed this gives 0.5, which OutQuad turns into 0.75: y from 0 to 100 then stands at 75.
    const double linear =
        motion.time <= 0 ? 1 : std::clamp(elapsed / double(motion.time), 0.0, 1.0);
    const double progress = linear >= 1 ? 1 : active.curve.valueForProgress(linear);
    // Only what the motion names is set, so that another animation of the same node, or a
    // change made meanwhile, keeps the other properties.
    if (motion.x || motion.y)
        node.setPos(motion.x ? between(from.x, motion.x, progress) : node.x(),
                    motion.y ? between(from.y, motion.y, progress) : node.y());
    if (motion.alpha)
        node.setAlpha(between(from.alpha, motion.alpha, progress));
    if (motion.xScale || motion.yScale)
        node.setScale(motion.xScale ? between(from.xScale, motion.xScale, progress) : node.xScale(),
                      motion.yScale ? between(from.yScale, motion.yScale, progress)
                                    : node.yScale());
    if (motion.rotation)
        node.setRotation(between(from.rotation, motion.rotation, progress));
    // Width and height apply only to boxes; other nodes ignore them.
    if (box && (motion.width || motion.height))
        box->setSize(
            {motion.width ? between(from.width, motion.width, progress) : box->width(),
             motion.height ? between(from.height, motion.height, progress) : box->height()});
    return linear >= 1;
}

void Animator::tick()
{
    const qint64 now = clock_.now();
    // With the node's token: a completion must not run once its node has ended, for instance
    // because an earlier completion of this tick closed the page.
    std::vector<std::pair<std::weak_ptr<void>, std::function<void()>>> completions;
    for (std::size_t index = 0; index < active_.size();) {
        Active& active = active_[index];
        if (active.alive.expired()) {
            active_.erase(active_.begin() + std::ptrdiff_t(index));
            continue;
        }
        if (apply(active, now)) {
            // The token is copied and the callback moved out before the entry is erased. The erase
            // shifts the next entry to this index, so the index does not advance.
            if (active.motion.onComplete)
                completions.emplace_back(active.alive, std::move(active.motion.onComplete));
            active_.erase(active_.begin() + std::ptrdiff_t(index));
            continue;
        }
        ++index;
    }
    // The timer is set before the completions run, and the loop below uses only the local list,
    // because a completion may change active_.
    rearm();
    for (auto& [alive, completion] : completions)
        if (!alive.expired())
            completion(); // May start or cancel animations, or end any node.
}

void Animator::rearm()
{
    timer_.cancel();
    std::erase_if(active_, [](const Active& active) { return active.alive.expired(); });
    if (active_.empty())
        return;
    const qint64 now = clock_.now();
    qint64 next = std::numeric_limits<qint64>::max();
    for (const Active& active : active_) {
        const qint64 begins = active.start + active.motion.delay;
        const qint64 ends = begins + active.motion.time;
        // A waiting motion needs nothing before it begins. A running one needs the next frame or
        // its end, whichever comes first, so its last step is not delayed to a full frame.
        next = std::min(next, now < begins ? begins : std::min(now + frame, ends));
    }
    // An end that has already passed gives a negative wait, which is raised to zero.
    timer_ = clock_.after(
        std::max<qint64>(next - now, 0), [this] { tick(); }, lifetime_);
}

} // namespace engine
