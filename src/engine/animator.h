#pragma once

#include "engine/clock.h"

#include <QEasingCurve>

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Node;

enum class Easing { Linear, InOutSine, OutExpo, InQuint, InOutExpo, OutInExpo, OutQuad };

/// Where an animation takes a node, and how.
struct Motion {
    std::optional<double> x{}, y{}, alpha{}, xScale{}, yScale{}, rotation{}, width{}, height{};
    qint64 time = 500;
    qint64 delay = 0;
    Easing easing = Easing::Linear;
    std::function<void()> onComplete{};
    /// The clock time at which it counts as started; by default now. A node made late can so
    /// show the state that it would have had by then.
    std::optional<qint64> startedAt{};
};

class Animator;

/// A handle to a running animation; a default one names none.
class Animation {
public:
    Animation() = default;
    void cancel();
    bool isRunning() const;

private:
    friend class Animator;
    Animation(Animator* animator, quint64 id) : animator_(animator), id_(id) {}
    Animator* animator_ = nullptr;
    quint64 id_ = 0;
};

/// Ticks every animation from one timer of the clock, 30 times a second and at the moment each
/// one ends, and only while one runs. Animations may start, end or be cancelled during a tick.
class Animator {
public:
    explicit Animator(Clock& clock);
    ~Animator();

    /// The animation ends with the node.
    Animation animate(Node& node, Motion motion);
    /// Cancels every animation of `node`.
    void cancelAll(const Node& node);
    int running() const { return int(active_.size()); }

    static constexpr qint64 frame = Clock::frame;

private:
    friend class Animation;
    struct Start {
        double x, y, alpha, xScale, yScale, rotation, width, height;
    };
    struct Active {
        quint64 id;
        Node* node;
        std::weak_ptr<void> alive;
        Motion motion;
        qint64 start;
        QEasingCurve curve;
        std::optional<Start> from{};
    };

    void tick();
    void rearm();
    bool apply(Active& active, qint64 now);
    void cancel(quint64 id);
    bool isRunning(quint64 id) const;

    Clock& clock_;
    Lifetime lifetime_;
    Timer timer_;
    quint64 nextId_ = 1;
    std::vector<Active> active_;
};

} // namespace engine
