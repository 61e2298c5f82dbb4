/*
 * Plays three icon animations in one group, each as a chain in which the last frame or tween of a
 * stage starts the next. Clock ticks place numbered frames, and the last stage hands over to
 * `finish`, which lays the final icon over a halo and starts a four-step pulse. The pulse steps
 * are member functions that name their successor, while the timings they share sit in one table.
 * The clock keeps lists of its frames because it takes them away again; the badge and course
 * frames stay in the group under the finished icon. Timers are tied to the lifetime the caller
 * passes in.
 */
#include "launch/icon_sequences.h"

#include "components/build_up.h"
#include "engine/clock.h"
#include "engine/group.h"
#include "engine/image.h"
#include "engine/stage.h"

#include <array>

namespace launch {
namespace {

using components::BuildUp;

/// How each build-up frame starts, as width and height scales: thin bars and specks that open
/// into their shapes.
constexpr std::array<std::pair<double, double>, 6> startScales{
    {{1, 0.1}, {0.1, 0.1}, {1, 0.1}, {0.1, 1}, {1, 0.1}, {0.01, 0.001}}};

/// When each course marker starts to fade in, after its frame is placed.
constexpr std::array<qint64, 4> dotDelays{300, 700, 1000, 1300};

/// The glow pulse: the halo swells in, the icon breathes in and out once with it, and both
/// come to rest.
struct Pulse {
    double glowAlpha, glowScale, iconScale;
    qint64 time, delay;
};
// Indexed by the step number that `glowStep` gets. Times and delays add up to 1500 + 700 + 1200 +
// 700 = 4100 ms, which `pulseTime` in the header spells out separately, so a change here needs the
// same change there.
constexpr std::array<Pulse, 4> pulse{{
    {1, 1, 1, 1500, 0},
    {0, 0.9, 0.95, 700, 0},
    {1, 1.05, 1.05, 1000, 200},
    {0, 1, 1, 700, 0},
}};

QString numbered(const char* stem, int number)
{
    return stem + QString::number(number) + ".png";
}

} // namespace

IconSequences::IconSequences(engine::Stage& stage, engine::Clock& clock, engine::Group& group,
                             const engine::Lifetime& owner)
    : stage_(stage), clock_(clock), group_(group), owner_(owner)
{}

engine::Image& IconSequences::place(const QString& name, double y, QSizeF size, double alpha)
{
    return group_.image({.image = name, .at = {iconX, y}, .size = size, .alpha = alpha});
}

// `frame` counts from 1 and must not pass 6, the length of `startScales`. Frame 2, for example,
// takes entry 1 and starts at a tenth of its width and height.
engine::Image& IconSequences::grow(const QString& name, double y, int frame)
{
    engine::Image& image = place(name, y);
    const auto [xScale, yScale] = startScales[std::size_t(frame - 1)];
    BuildUp::grow(stage_, image, frame, xScale, yScale);
    return image;
}

// The sixth frame starts the hours from inside its own tick, so the two stages cannot overlap. The
// frames are remembered because `spinClock` removes them.
void IconSequences::clockSequence(double y)
{
    clock_.every(
        frameStep,
        [this, y](int frame) {
            hoursCreate2.push_back(&grow(numbered("clockCreate", frame), y, frame));
            if (frame == 6)
                hours(y);
        },
        owner_, 6);
}

// The hours are laid over the build-up frames, which stay in place; the eighth one starts the
// winding.
void IconSequences::hours(double y)
{
    clock_.every(
        frameStep,
        [this, y](int hour) {
            hoursCreate.push_back(&place(numbered("hours", hour), y));
            if (hour == 8)
                spinClock(y);
        },
        owner_, 8);
}

void IconSequences::spinClock(double y)
{
    // The face, the hour hand and the minute hand: the hands wind round once each.
    for (int frame = 1; frame <= 3; ++frame)
        clockSpin.push_back(&place(numbered("clock", frame), y));
    stage_.animate(*clockSpin[1], {.rotation = -360, .time = 1300});
    // The end hangs on the minute hand because it runs longest, 2000 ms against 1300 for the hour
    // hand. All three images go before the finished clock is placed.
    stage_.animate(*clockSpin[2], {.rotation = 360, .time = 2000, .onComplete = [this, y] {
                                       for (engine::Image* frame : clockSpin)
                                           frame->remove();
                                       clockSpin.clear();
                                       finish("clock", y, &IconSequences::listener2GlowClock);
                                   }});
    // The older frames go after the face and hands are in place, so the icon's spot is never
    // empty. Clearing the lists keeps no pointers to removed images.
    for (auto* frames : {&hoursCreate2, &hoursCreate}) {
        for (engine::Image* frame : *frames)
            frame->remove();
        frames->clear();
    }
}

void IconSequences::badgeSequence(double y)
{
    clock_.every(
        frameStep,
        [this, y](int frame) {
            grow(numbered("badge", frame), y, frame);
            // Frames 1 to 3 just grow; the fourth also books the star, whose end brings the
            // finished badge.
            if (frame < 4)
                return;
            clock_.after(
                1,
                [this, y] {
                    BuildUp::spinStar(stage_, place("star.png", y), [this, y] {
                        finish("badge", y, &IconSequences::listener2GlowBadge);
                    });
                },
                owner_);
        },
        owner_, 4);
}

void IconSequences::courseSequence(double y)
{
    clock_.every(
        frameStep,
        [this, y](int frame) {
            grow(numbered("course", frame), y, frame);
            // The marker is placed invisible along with its frame and fades in later. With frames
            // 200 ms apart, the fades begin 300, 900, 1400 and 1900 ms after the first frame.
            engine::Image& dot = place(numbered("dot", frame), y, frameSize, 0);
            std::function<void()> lastLit;
            // The callback stays empty for markers 1 to 3, so `finish` runs once, when the fourth
            // marker is fully lit.
            if (frame == 4)
                lastLit = [this, y] { finish("course", y, &IconSequences::listener2GlowCourse); };
            stage_.animate(dot, {.alpha = 1.0,
                                 .time = BuildUp::dotFrameTime(frame),
                                 .delay = dotDelays[std::size_t(frame - 1)],
                                 .onComplete = std::move(lastLit)});
        },
        owner_, 4);
}

// The halo is placed before the icon so that it lies beneath it, and starts at alpha 0 for the
// pulse to bring up. `icon` is the stem of both image names: "badge" gives "badgeGlow.png" and
// "badge.png".
void IconSequences::finish(const QString& icon, double y, PulseStep pulse)
{
    engine::Image& glow = place(icon + "Glow.png", y, glowSize, 0);
    engine::Image& finished = place(icon + ".png", y);
    if (icon == "clock")
        glowingClock_ = &glow;
    (this->*pulse)(glow, finished);
}

// Icon and halo get the same time and delay, so they move together; the icon changes in scale
// alone, the halo in alpha too. The chain hangs on the halo's tween, and both images must last
// until the pulse ends, since the next step captures them by reference.
void IconSequences::glowStep(engine::Image& glow, engine::Image& icon, int step, PulseStep next)
{
    const Pulse& now = pulse[std::size_t(step)];
    stage_.animate(
        icon,
        {.xScale = now.iconScale, .yScale = now.iconScale, .time = now.time, .delay = now.delay});
    // Stays empty when `next` is null, which is how the last step ends the pulse.
    std::function<void()> then;
    if (next)
        then = [this, &glow, &icon, next] { (this->*next)(glow, icon); };
    stage_.animate(glow, {.alpha = now.glowAlpha,
                          .xScale = now.glowScale,
                          .yScale = now.glowScale,
                          .time = now.time,
                          .delay = now.delay,
                          .onComplete = std::move(then)});
}

// The clock's pulse runs from here through `listener2` and `listener1` to `listenerClockGlowStop`,
// table steps 0 to 3.
void IconSequences::listener2GlowClock(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 0, &IconSequences::listener2);
}

void IconSequences::listener2(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 1, &IconSequences::listener1);
}

void IconSequences::listener1(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 2, &IconSequences::listenerClockGlowStop);
}

void IconSequences::listenerClockGlowStop(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 3, nullptr);
}

// The badge's chain goes on through `listener22` and `listener12`, with the same table steps as
// the clock's.
void IconSequences::listener2GlowBadge(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 0, &IconSequences::listener22);
}

void IconSequences::listener22(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 1, &IconSequences::listener12);
}

void IconSequences::listener12(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 2, &IconSequences::listenerBadgeGlowStop);
}

void IconSequences::listenerBadgeGlowStop(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 3, nullptr);
}

// The course's chain goes on through `listener23` and `listener13`; its last step leaves the halo
// at alpha 0 and the icon at full size.
void IconSequences::listener2GlowCourse(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 0, &IconSequences::listener23);
}

void IconSequences::listener23(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 1, &IconSequences::listener13);
}

void IconSequences::listener13(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 2, &IconSequences::listenerCourseGlowStop);
}

void IconSequences::listenerCourseGlowStop(engine::Image& glow, engine::Image& icon)
{
    glowStep(glow, icon, 3, nullptr);
}

} // namespace launch
