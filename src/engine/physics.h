#pragma once

#include "engine/clock.h"

#include <memory>
#include <optional>
#include <vector>

class b2Body;
class b2World;

namespace engine {

class Box;

/// How a body behaves where it touches another.
struct BodySpec {
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2; ///< Restitution: 0 stops dead, 1 bounces back as high.
};

/// A world of rigid boxes under gravity, each carrying the node it was made for. It steps with
/// the clock, a frame at a time, while any body moves, and not at all once every body rests.
/// Bodies and their nodes must share one parent group, whose coordinates the world uses.
class Physics {
public:
    /// Gravity is 9.8 m/s² downwards, with this many points to a metre.
    static constexpr double pointsPerMetre = 30;
    static constexpr qint64 frame = Clock::frame;

    explicit Physics(Clock& clock);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    /// A body that never moves, such as a floor.
    void addStatic(Box& node, const BodySpec& spec);
    /// A body that falls, tumbles and comes to rest; the node follows it.
    void addDynamic(Box& node, const BodySpec& spec);
    /// A body that falls below `y` is removed with its node: out of sight and off every floor, it
    /// would fall for ever and keep the world awake.
    void setDropLine(double y) { dropLine_ = y; }

    /// Whether a step is due: some body is awake.
    bool isMoving() const { return ticker_.isPending(); }
    int bodies() const { return int(bodies_.size()); }

private:
    struct Body {
        b2Body* body;
        Box* node;
        std::weak_ptr<void> alive;
    };

    void add(Box& node, const BodySpec& spec, bool dynamic);
    void step();
    void wake();

    Clock& clock_;
    std::unique_ptr<b2World> world_;
    std::vector<Body> bodies_;
    std::optional<double> dropLine_;
    Timer ticker_;
    Lifetime lifetime_;
};

} // namespace engine
