/*
 * Tests scrolling by finger, wheel and call, along with the limits, the extent of the content and
 * the scroll bar. Touches go in through the stage and time passes only when the clock is advanced,
 * so the speed of a drag is set by the moves and the advances between them. The fixture's view
 * logs its events, and the place of a marker inside the content confirms that the offset really
 * moves what is shown. Many tests end by running the clock until nothing is due, since a view at
 * rest must not keep it ticking.
 */
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "stage_fixture.h"

namespace engine_test {
namespace {

using engine::ScrollEvent;
using Kind = ScrollEvent::Kind;

/// A view 400 points high, 40 below the top, onto 2000 points of content: its offset runs from 0
/// to 1600.
class ScrollViewTest : public StageTest {
protected:
    static constexpr double bottom = 1600;

    engine::ScrollView& scroll = page.scrollView({
        .at = {0, 40},
        .size = {320, 400},
        .scrollSize = {320, 2000},
        .onScroll = [this](const ScrollEvent& event) { events << event.kind; },
    });
    // At offset 0 it shows at 40 + 1000 = 1040; each point of offset moves it one point up.
    engine::Rect& marker = scroll.content().rect({.at = {160, 1000}, .size = {20, 20}});
    QList<Kind> events;

    double offset() const { return scroll.contentOffset().y(); }
    /// Where the marker is on screen.
    double markerY() const { return marker.scenePos().y(); }

    /// Drags by `distance` and holds still before lifting, so that nothing glides.
    void dragAndHold(double distance)
    {
        press({160, 240});
        for (int step = 1; step <= 4; ++step) {
            clock.advance(16);
            move({160, 240 + distance * step / 4});
        }
        clock.advance(200);
        release({160, 240 + distance});
    }
};

TEST_F(ScrollViewTest, TheContentFollowsTheFinger)
{
    scroll.scrollTo({0, 500});
    dragAndHold(-120);
    // The finger moves up by 120, so the content follows and the offset grows from 500 to 620.
    EXPECT_EQ(offset(), 620);
    EXPECT_EQ(markerY(), 40 + 1000 - 620);
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(offset(), 620);
    // One Moved for each of the four steps of the drag. Ended comes last, as no glide follows a
    // finger that was held still.
    EXPECT_EQ(events, QList<Kind>({Kind::Began, Kind::Moved, Kind::Moved, Kind::Moved, Kind::Moved,
                                   Kind::Ended}));
    EXPECT_FALSE(scroll.isMoving());
}

TEST_F(ScrollViewTest, AFlingGlidesOnAndComesToRest)
{
    scroll.scrollTo({0, 500});
    swipe({160, 400}, {160, 200}, 5);
    const double released = offset();
    EXPECT_EQ(released, 700);
    clock.advance(100);
    EXPECT_GT(offset(), released + 50);
    EXPECT_TRUE(scroll.isMoving());

    EXPECT_TRUE(runUntilRest());
    EXPECT_FALSE(scroll.isMoving());
    EXPECT_GT(offset(), released + 200);
    // Stopping short of the bottom shows that the glide slowed down by itself and was not ended by
    // the limit.
    EXPECT_LT(offset(), bottom);
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(ScrollViewTest, AViewClosedWhileGlidingLeavesNothingToTick)
{
    swipe({160, 400}, {160, 200}, 5);
    clock.advance(100);
    // Makes sure a glide is under way, or the check at the end would pass without proving
    // anything.
    ASSERT_TRUE(scroll.isMoving());
    page.remove();
    clock.advance(0); // The next turn frees what was removed.
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(ScrollViewTest, ATouchStopsAGlide)
{
    swipe({160, 400}, {160, 200}, 5);
    clock.advance(100);
    press({160, 240});
    const double caught = offset();
    // The finger is still down here: the glide must have ended with the touch, not with the
    // lifting.
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(offset(), caught);
    // Held still once more, so that the release does not start a new glide.
    clock.advance(200);
    release({160, 240});
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(offset(), caught);
}

TEST_F(ScrollViewTest, BouncesBackToItsLimits)
{
    struct Case {
        const char* name;
        double from;
        double drag;
        bool fling;
        // Past a limit the content moves half as far as the finger: 100 points beyond the top give
        // -50. The two flings are still within the limits when measured, so theirs is the plain
        // sum, such as 200 - 150 = 50.
        double heldAt; ///< The offset while the finger is still down, rubber-banded.
        double rest;
        // Must be reported in the fling cases. Began in the other two stands for neither limit, as
        // the last two checks then forbid both ReachedTop and ReachedBottom.
        Kind reached;
    };
    const Case cases[] = {
        {"pulled down at the top", 0, 100, false, -50, 0, Kind::Began},
        {"pushed up at the bottom", bottom, -100, false, bottom + 50, bottom, Kind::Began},
        {"flung past the top", 200, 150, true, 50, 0, Kind::ReachedTop},
        {"flung past the bottom", bottom - 200, -150, true, bottom - 50, bottom,
         Kind::ReachedBottom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll.scrollTo({0, c.from});
        events.clear();
        press({160, 240});
        for (int step = 1; step <= 5; ++step) {
            clock.advance(16);
            move({160, 240 + c.drag * step / 5});
        }
        EXPECT_EQ(offset(), c.heldAt);
        // The pause takes the speed out of a plain drag; a fling is released straight after its
        // last move.
        if (!c.fling)
            clock.advance(200);
        release({160, 240 + c.drag});

        double furthest = offset();
        // Steps the clock by hand instead of calling runUntilRest(), to catch the furthest offset
        // on the way: the smallest at the top, the largest at the bottom.
        while (auto due = clock.nextDue()) {
            clock.advanceTo(*due);
            furthest = c.rest == 0 ? std::min(furthest, offset()) : std::max(furthest, offset());
        }
        EXPECT_EQ(offset(), c.rest);
        if (c.fling) {
            EXPECT_NE(furthest, c.rest) << "a fling runs on past the limit before it comes back";
            EXPECT_TRUE(events.contains(c.reached));
        }
        // Each limit may be reported only in the case that expects it, so a plain drag that
        // springs back reports neither.
        EXPECT_FALSE(events.contains(Kind::ReachedTop) && c.reached != Kind::ReachedTop);
        EXPECT_FALSE(events.contains(Kind::ReachedBottom) && c.reached != Kind::ReachedBottom);
    }
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheLimits)
{
    stage.wheel({160, 240}, -40);
    EXPECT_EQ(offset(), 40);
    EXPECT_EQ(markerY(), 40 + 1000 - 40);
    // The wheel stops dead at a limit, with no rubber band, which is also why nothing is due at
    // the end.
    stage.wheel({160, 240}, 1000);
    EXPECT_EQ(offset(), 0);
    stage.wheel({160, 240}, -1e6);
    EXPECT_EQ(offset(), bottom);
    // A turn of +100 would bring the offset down to 1500 if it reached the view, so the unchanged
    // offset shows it was ignored.
    stage.wheel({160, 20}, 100); // Above the view.
    EXPECT_EQ(offset(), bottom);
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(ScrollViewTest, ScrollsToAnOffsetAtOnceOrOverTime)
{
    scroll.scrollTo({0, 300});
    EXPECT_EQ(offset(), 300);
    scroll.scrollTo({0, 5000});
    EXPECT_EQ(offset(), bottom);
    scroll.scrollTo({0, -10});
    EXPECT_EQ(offset(), 0);

    scroll.scrollTo({0, 900}, 300);
    // With a duration nothing moves until the clock does.
    EXPECT_EQ(offset(), 0);
    clock.advance(150);
    EXPECT_GT(offset(), 0);
    EXPECT_LT(offset(), 900);
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(offset(), 900);
    EXPECT_EQ(markerY(), 40 + 1000 - 900);

    scroll.scrollTo({0, 13.7});
    scroll.scrollTo({0, 0.3}, 300); // Where start plus change misses the end by a rounding.
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(offset(), 0.3);
}

TEST_F(ScrollViewTest, TheExtentGrowsWithTheContentAndItsPadding)
{
    auto& padded = page.scrollView(
        {.size = {320, 480}, .scrollSize = {320, 500}, .topPadding = 20, .bottomPadding = 30});
    // The paddings come on top of the content: 20 + 500 + 30. The rect added next ends at 1040,
    // beyond the scroll size, and makes it 20 + 1040 + 30 = 1090.
    EXPECT_EQ(padded.extent(), QSizeF(320, 550));
    padded.content().rect({.at = {0, 1000}, .size = {20, 40}, .anchor = engine::topLeft});
    EXPECT_EQ(padded.extent(), QSizeF(320, 1090));

    padded.scrollTo({0, 1e6});
    EXPECT_EQ(padded.contentOffset().y(), 1090 - 480);
    // The content's last point shows just above the bottom padding.
    const auto* last = padded.content().nodes().last();
    // At the offset of 610 the rect starts at 20 + 1000 - 610 = 410 and ends at 450, which leaves
    // the 30 points of padding below it.
    EXPECT_EQ(last->scenePos().y() + 40, 480 - 30);
}

TEST_F(ScrollViewTest, AnInvisibleSpacerLengthensTheContentAndAFadedListDoesNot)
{
    auto& view = page.scrollView({.size = {320, 480}, .scrollSize = {320, 500}});
    engine::Group& shownList = view.content().group();
    shownList.rect({.at = {0, 0}, .size = {20, 600}, .anchor = engine::topLeft});
    EXPECT_EQ(view.extent().height(), 600);

    // A list that takes its turn later, faded out, and one hidden: neither takes room.
    engine::Group& otherList = view.content().group({.alpha = 0});
    otherList.rect({.at = {0, 0}, .size = {20, 2000}, .anchor = engine::topLeft});
    engine::Rect& hidden =
        view.content().rect({.at = {0, 0}, .size = {20, 3000}, .anchor = engine::topLeft});
    hidden.setVisible(false);
    EXPECT_EQ(view.extent().height(), 600);

    // A spacer or an end marker at alpha 0 is there to lengthen the content, and does.
    view.content().rect({.at = {0, 800}, .size = {20, 38}, .anchor = engine::topLeft, .alpha = 0});
    EXPECT_EQ(view.extent().height(), 838);
    shownList.rect({.at = {0, 900}, .size = {20, 40}, .anchor = engine::topLeft, .alpha = 0});
    EXPECT_EQ(view.extent().height(), 940);

    // Shown again, the group counts at once, and its 2000 points outdo the marker's 940.
    otherList.setAlpha(1);
    EXPECT_EQ(view.extent().height(), 2000);
}

TEST_F(ScrollViewTest, MovesOnlyAlongItsOwnDirections)
{
    scroll.setVerticalLocked(true);
    dragAndHold(-100);
    EXPECT_EQ(offset(), 0);
    scroll.setVerticalLocked(false);

    // Lies over the fixture's view and takes the touch. The drag is diagonal, 100 points each way,
    // yet only the horizontal part may count, and the vertical part must not pass to the view
    // beneath.
    auto& sideways = page.scrollView({.at = {0, 40},
                                      .size = {320, 400},
                                      .scrollSize = {1000, 400},
                                      .vertical = false,
                                      .horizontal = true});
    press({200, 240});
    clock.advance(16);
    move({100, 140});
    EXPECT_EQ(sideways.contentOffset(), QPointF(100, 0));
    clock.advance(200);
    release({100, 140});
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(sideways.contentOffset(), QPointF(100, 0));
    EXPECT_EQ(offset(), 0);
}

/// The rows of the screen, from `top` to `bottom`, in which something shows along the right
/// edge of the view, where a scroll bar runs.
int barRows(const engine::Stage& stage, int top = 40, int bottom = 440)
{
    // At scale 1 a pixel is a point, so the count of rows can be compared with lengths on the
    // stage.
    const QImage shown = stage.snapshot(1);
    int rows = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 312; x < 320; ++x)
            if (darkness(shown, x, y) > 30) {
                ++rows;
                // One dark pixel is enough; going on would count the same row again.
                break;
            }
    return rows;
}

TEST_F(ScrollViewTest, AScrollBarShowsWhileTheContentMovesAndFadesOnceItRests)
{
    scroll.setAlpha(0);
    engine::ScrollView& barred = page.scrollView(
        {.at = {0, 40}, .size = {320, 400}, .scrollSize = {320, 2000}, .scrollBar = true});
    EXPECT_EQ(barRows(stage), 0) << "at rest, before anything moved";

    // A fifth of the content shows: the bar is a fifth of its track, 395 points less a margin
    // at each end, and an eighth of the way down it after 200 of 1600 points.
    press({160, 300});
    for (int step = 1; step <= 10; ++step) {
        clock.advance(16);
        move({160, 300 - 20.0 * step});
    }
    ASSERT_EQ(barred.contentOffset().y(), 200);
    EXPECT_NEAR(barRows(stage), 79, 2);
    // The bar leaves 395 - 79 = 316 points of track free, and an eighth of that is 39.5. With a
    // margin of 2.5 it runs from 40 + 2.5 + 39.5 = 82 to 161, the bounds used here.
    EXPECT_NEAR(barRows(stage, 40, 82), 0, 1) << "above it";
    EXPECT_NEAR(barRows(stage, 161, 440), 0, 1) << "below it";

    clock.advance(2000);
    EXPECT_NEAR(barRows(stage), 79, 2) << "a finger that holds the content keeps it";
    release({160, 100});
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(barRows(stage), 0) << "gone once the content rests";

    // At the end of the content, at the end of the track.
    barred.scrollTo({0, 1600});
    // A jump without a finger shows the bar too. It now ends 2.5 above 440 and so starts at about
    // 358, which puts all of it inside these rows.
    EXPECT_NEAR(barRows(stage, 355, 440), 79, 2);
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(barRows(stage), 0);
}

TEST_F(ScrollViewTest, WithoutTheOptionNoScrollBarShows)
{
    press({160, 300});
    for (int step = 1; step <= 10; ++step) {
        clock.advance(16);
        move({160, 300 - 20.0 * step});
    }
    ASSERT_EQ(offset(), 200);
    EXPECT_EQ(scroll.scrollBar(), nullptr);
    // Checked with the finger still down after the same drag that shows a bar in the test above,
    // so only the missing option can account for its absence.
    EXPECT_EQ(barRows(stage), 0);
    release({160, 100});
}

} // namespace
} // namespace engine_test
