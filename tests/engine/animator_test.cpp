/*
 * Runs animations on a stage whose clock moves only when a test moves it, so every end time can be
 * checked to the millisecond. A test sets up a node, calls stage.animate with targets, duration,
 * delay or start time, then advances the clock and reads the node back. Completion callbacks
 * append to a shared log, which gives both their order and their time. Draining the clock with
 * runUntilRest also shows that the animator stops asking for ticks once nothing runs.
 */
#include "engine/shapes.h"
#include "stage_fixture.h"

namespace engine_test {
namespace {

using engine::Easing;
using engine::Motion;
using engine::Rect;

class AnimatorTest : public StageTest {
protected:
    /// Starts where a sum of start and change misses the target by a rounding.
    Rect& box = page.rect({.at = {13.7, 13.7}, .size = {13.7, 1.1}, .alpha = 0.7});
    QStringList done;

    // The time is read when the callback runs, not when it is made, so an entry such as "end@300"
    // shows when the animation completed.
    std::function<void()> note(const QString& name)
    {
        return [this, name] { done << QString("%1@%2").arg(name).arg(clock.now()); };
    }
};

TEST_F(AnimatorTest, EndsExactlyAtItsTargetsAndItsTime)
{
    for (const Easing easing : {Easing::Linear, Easing::InOutSine, Easing::OutExpo, Easing::InQuint,
                                Easing::InOutExpo, Easing::OutInExpo, Easing::OutQuad}) {
        SCOPED_TRACE(int(easing));
        done.clear();
        box.setPos(13.7, 13.7);
        box.setAlpha(0.7);
        box.setScale(1.1, 1.1);
        box.setRotation(13.7);
        box.setSize({13.7, 1.1});
        // The clock runs on from one easing to the next, so the expected end is counted from here
        // and not from zero.
        const qint64 start = clock.now();
        stage.animate(box, {.x = 0.3,
                            .y = 0.1,
                            .alpha = 0.1,
                            .xScale = 0.2,
                            .yScale = 0.3,
                            .rotation = 0.35,
                            .width = 0.3,
                            .height = 0.2,
                            .time = 300,
                            .easing = easing,
                            .onComplete = note("end")});
        // Half of the 300 ms: x must lie strictly between its start and its target, and nothing
        // may have completed yet.
        clock.advance(150);
        EXPECT_GT(box.x(), 0.3);
        EXPECT_LT(box.x(), 13.7);
        EXPECT_TRUE(done.isEmpty());

        EXPECT_TRUE(runUntilRest());
        EXPECT_EQ(done, QStringList{QString("end@%1").arg(start + 300)});
        EXPECT_EQ(box.pos(), QPointF(0.3, 0.1));
        // Plain doubles compare bit for bit here, so a last step computed as start plus change
        // would fail; the target itself has to be stored.
        EXPECT_EQ(box.alpha(), 0.1);
        EXPECT_EQ(box.xScale(), 0.2);
        EXPECT_EQ(box.yScale(), 0.3);
        EXPECT_EQ(box.rotation(), 0.35);
        EXPECT_EQ(box.size(), QSizeF(0.3, 0.2));
        EXPECT_EQ(stage.animator().running(), 0);
    }
}

TEST_F(AnimatorTest, AnimationsOfOneNodeLeaveEachOthersPropertiesAlone)
{
    // Six animations share one node and end in two groups, at 300 and 600. An animation that wrote
    // back more than its own property would undo the work of the others or the alpha set half-way.
    stage.animate(box, {.x = 100, .time = 300});
    stage.animate(box, {.y = 200, .time = 600});
    stage.animate(box, {.xScale = 2, .time = 300});
    stage.animate(box, {.yScale = 3, .time = 600});
    stage.animate(box, {.width = 50, .time = 300});
    stage.animate(box, {.height = 60, .time = 600});
    clock.advance(300);
    box.setAlpha(0.5); // A change from outside meanwhile is kept too.
    EXPECT_EQ(box.x(), 100);
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(box.pos(), QPointF(100, 200));
    EXPECT_EQ(box.xScale(), 2);
    EXPECT_EQ(box.yScale(), 3);
    EXPECT_EQ(box.size(), QSizeF(50, 60));
    EXPECT_EQ(box.alpha(), 0.5);
}

TEST_F(AnimatorTest, StartsAfterItsDelayFromWhereTheNodeIsThen)
{
    box.setX(0);
    // The motion occupies 200 to 300: at 150 it has not touched x, at 250 it is under way from 50,
    // and it completes at 200 + 100.
    stage.animate(box, {.x = 100, .time = 100, .delay = 200, .onComplete = note("end")});
    clock.advance(150);
    EXPECT_EQ(box.x(), 0);
    box.setX(50); // Moved before the animation begins: it starts from here.
    clock.advance(100);
    EXPECT_GT(box.x(), 50);
    EXPECT_LT(box.x(), 100);
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(done, QStringList{"end@300"});
}

TEST_F(AnimatorTest, AMotionStartedInThePastShowsItsStateAtOnce)
{
    clock.advance(1000);
    box.setX(0);
    // At 1000, a motion begun at 750 has used 250 of its 500 ms, so x is at 50 without any tick.
    // It still ends at 750 + 500 = 1250.
    stage.animate(box, {.x = 100, .time = 500, .onComplete = note("half"), .startedAt = 750});
    EXPECT_EQ(box.x(), 50);
    Rect& late = page.rect({.at = {0, 0}, .size = {10, 10}});
    // This one was over at 500, so the call itself puts the node at its target and runs the
    // callback. The log therefore shows the present time, 1000, and not 500.
    stage.animate(late, {.x = 100, .time = 500, .onComplete = note("over"), .startedAt = 0});
    EXPECT_EQ(late.x(), 100);
    EXPECT_EQ(done, QStringList{"over@1000"});
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(done, QStringList({"over@1000", "half@1250"}));
}

TEST_F(AnimatorTest, CompletionsRunInOrderAndMayChangeWhatRuns)
{
    Rect& second = page.rect({.size = {10, 10}});
    Rect& third = page.rect({.size = {10, 10}});
    Rect& fourth = page.rect({.size = {10, 10}});
    bool removedOnesEnd = false;

    // The box and the third node both end at 200. The box was started first, so its callback runs
    // first and can still stop the other's completion.
    stage.animate(
        box, {.x = 1, .time = 200, .onComplete = [&] {
                  note("box")();
                  third.remove(); // Its animation ends in this same tick: it must not complete.
                  // Starting an animation from within a completion must work while the animator is
                  // handling that tick; this one runs from 200 to 300.
                  stage.animate(box, {.x = 2, .time = 100, .onComplete = note("box again")});
              }});
    stage.animate(second, {.x = 1, .time = 100, .onComplete = note("second")});
    stage.animate(third, {.x = 1, .time = 200, .onComplete = [&] { removedOnesEnd = true; }});
    const auto cancelled =
        stage.animate(fourth, {.x = 1, .time = 150, .onComplete = note("fourth")});
    clock.advance(50);
    EXPECT_TRUE(cancelled.isRunning());
    // Copies of a handle stand for the same animation, so cancelling through one is seen through
    // the other.
    auto copy = cancelled;
    copy.cancel();
    EXPECT_FALSE(cancelled.isRunning());
    stage.animate(fourth, {.y = 1, .time = 1000, .onComplete = note("fourth again")});
    clock.advance(100);
    // At 150 this stops the animation begun at 50, which would otherwise log "fourth again@1050".
    stage.animator().cancelAll(fourth);

    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(done, QStringList({"second@100", "box@200", "box again@300"}));
    EXPECT_FALSE(removedOnesEnd);
    EXPECT_EQ(box.x(), 2);
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(AnimatorTest, AnAnimationEndsWithItsNode)
{
    Rect& fading = page.rect({.size = {10, 10}});
    bool completed = false;
    stage.animate(fading, {.alpha = 0, .time = 300, .onComplete = [&] { completed = true; }});
    clock.advance(100);
    fading.remove();
    EXPECT_TRUE(runUntilRest());
    EXPECT_FALSE(completed);
    EXPECT_EQ(stage.animator().running(), 0);
}

TEST_F(AnimatorTest, TicksAtFramesAndAtEachEndAndNotAtRest)
{
    EXPECT_FALSE(clock.nextDue());
    stage.animate(box, {.x = 0, .time = 50});
    stage.animate(box, {.y = 0, .time = 70, .delay = 500});
    QList<qint64> ticks;
    // Stepping from one due time to the next records each tick. The loop ends only because a
    // resting animator leaves nothing due.
    while (auto due = clock.nextDue()) {
        ticks << *due;
        clock.advanceTo(*due);
    }
    // The first animation has a frame at 33 and then its end at 50, before a frame at 66 could
    // come. Nothing ticks during the delay. The second starts at 500, has frames 33 ms apart and
    // ends at 570.
    EXPECT_EQ(ticks, QList<qint64>({33, 50, 500, 533, 566, 570}));
}

} // namespace
} // namespace engine_test
