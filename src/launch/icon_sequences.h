#pragma once

#include "engine/lifetime.h"

#include <QSizeF>
#include <QString>

#include <vector>

namespace engine {
class Clock;
class Group;
class Image;
class Stage;
} // namespace engine

namespace launch {

/// The start hub's tile icons. Each assembles frame by frame in the hub's group, and then its
/// finished icon glows once over a soft halo: a clock that winds its hands, a badge under a
/// spinning star, a course whose markers light up one after the other.
class IconSequences {
public:
    static constexpr double iconX = 70;
    static constexpr QSizeF frameSize{55, 55};
    static constexpr QSizeF glowSize{50, 50};
    /// The build-up frames one after the other, and the hours after the last of them.
    static constexpr qint64 frameStep = 200;
    static constexpr qint64 pulseTime = 1500 + 700 + 200 + 1000 + 700;

    IconSequences(engine::Stage& stage, engine::Clock& clock, engine::Group& group,
                  const engine::Lifetime& owner);

    void clockSequence(double y);
    void badgeSequence(double y);
    void courseSequence(double y);

    /// The clock's finished glow and icon; null until they are placed.
    engine::Image* glowingClock() const { return glowingClock_; }
    engine::Image* clock() const { return clockIcon_; }

private:
    engine::Image& place(const QString& name, double y, QSizeF size = frameSize, double alpha = 1);
    engine::Image& grow(const QString& name, double y, int frame);
    void hours(double y);
    void spinClock(double y);
    void finish(const QString& icon, double y);
    void glowPulse(engine::Image& glow, engine::Image& icon, int step = 0);

    engine::Stage& stage_;
    engine::Clock& clock_;
    engine::Group& group_;
    const engine::Lifetime& owner_;
    std::vector<engine::Image*> hoursCreate2_;
    std::vector<engine::Image*> hoursCreate_;
    std::vector<engine::Image*> clockSpin_;
    engine::Image* glowingClock_ = nullptr;
    engine::Image* clockIcon_ = nullptr;
};

} // namespace launch
