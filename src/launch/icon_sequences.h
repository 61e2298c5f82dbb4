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

    /// The clock's finished glow; null until it is placed.
    engine::Image* glowingClock() const { return glowingClock_; }

private:
    /// A step of a glow pulse, on the halo and the icon that it lies under.
    using PulseStep = void (IconSequences::*)(engine::Image& glow, engine::Image& icon);

    engine::Image& place(const QString& name, double y, QSizeF size = frameSize, double alpha = 1);
    engine::Image& grow(const QString& name, double y, int frame);
    void hours(double y);
    void spinClock(double y);
    /// Places the finished icon over its halo and starts its pulse with `pulse`.
    void finish(const QString& icon, double y, PulseStep pulse);
    /// Runs step `step` (from 0) of a pulse, and `next` when the halo's part of it ends.
    void glowStep(engine::Image& glow, engine::Image& icon, int step, PulseStep next);

    // Each icon's glow pulse, step by step: the halo swells in, fades as the icon draws in,
    // swells once more with it, and both come to rest.
    void listener2GlowClock(engine::Image& glow, engine::Image& icon);
    void listener2(engine::Image& glow, engine::Image& icon);
    void listener1(engine::Image& glow, engine::Image& icon);
    void listenerClockGlowStop(engine::Image& glow, engine::Image& icon);
    void listener2GlowBadge(engine::Image& glow, engine::Image& icon);
    void listener22(engine::Image& glow, engine::Image& icon);
    void listener12(engine::Image& glow, engine::Image& icon);
    void listenerBadgeGlowStop(engine::Image& glow, engine::Image& icon);
    void listener2GlowCourse(engine::Image& glow, engine::Image& icon);
    void listener23(engine::Image& glow, engine::Image& icon);
    void listener13(engine::Image& glow, engine::Image& icon);
    void listenerCourseGlowStop(engine::Image& glow, engine::Image& icon);

    engine::Stage& stage_;
    engine::Clock& clock_;
    engine::Group& group_;
    const engine::Lifetime& owner_;
    /// The clock's build-up frames, its hours and its face and hands, until each goes.
    std::vector<engine::Image*> hoursCreate2;
    std::vector<engine::Image*> hoursCreate;
    std::vector<engine::Image*> clockSpin;
    engine::Image* glowingClock_ = nullptr;
};

} // namespace launch
