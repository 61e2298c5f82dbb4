#pragma once

#include "engine/lifetime.h"

#include <QColor>

namespace engine {
class Clock;
class Group;
class Line;
} // namespace engine

namespace launch {

/// A tile's divider, which draws itself from left to right a point or two every 5 ms.
class DrawnDivider {
public:
    struct Spec {
        double y;
        QColor colour;
        double width;
        qint64 start; ///< When it starts to draw, from now.
        double step;  ///< How far each point lies beyond the last.
    };
    static constexpr double firstX = 135;
    static constexpr double lastX = 250;
    static constexpr qint64 stepTime = 5;

    DrawnDivider(engine::Group& group, engine::Clock& clock, const Spec& spec);

    engine::Line& line() const { return *line_; }

private:
    void step();

    engine::Clock& clock_;
    engine::Line* line_;
    double y_;
    double step_;
    double nextX_ = firstX;
    engine::Lifetime lifetime_;
};

} // namespace launch
