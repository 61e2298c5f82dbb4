/*
 * Checks the start hub's tiles against a clock that the tests move by hand. The first group steps
 * through the opening animation and compares, at chosen milliseconds, which image frames are
 * placed and how far fades, scales and lines have come. The second group drags and taps the two
 * slide viewers and checks which slide rests in the centre and which event is handed over to the
 * race page. Both fixtures take their tools from StartHubHarness, and since one hub is carried
 * through a whole test, the times within a test rise from step to step.
 */
#include "components/slide_viewer.h"
#include "engine/scenes.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "launch/demo_race_page.h"
#include "shell/hand_over.h"
#include "start_hub_steps.h"

namespace {

using components::SlideViewer;
using start_hub_steps::StartHubHarness;

// The timeline of the tiles, counted from the build.

class StartHubTimeline : public ::testing::Test, public StartHubHarness {
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the hub without
    // checking it first.
    void SetUp() override { ASSERT_TRUE(open()); }
    /// The names, in "stemN.png" form, of the frames `stem` 1 to `last` that are placed.
    int frames(const char* stem, int last)
    {
        // Adds up placed images over the numbered names. frames("badge", 4) looks at badge1.png to
        // badge4.png and gives 3 while the fourth is still to come.
        int placed = 0;
        for (int n = 1; n <= last; ++n)
            placed += count(stem + QString::number(n) + ".png");
        return placed;
    }
};

TEST_F(StartHubTimeline, TheClockAssemblesWindsAndGlows)
{
    struct Moment {
        qint64 ms;
        int buildUp, hours, clockFrames, finished;
    };
    // Most rows come in pairs around a change, the last millisecond before it and the first one
    // after: at 1200 five frames stand, at 1201 six. From 2801 the build-up and the hours are gone
    // and three clock frames stand, and from 4801 only the finished pair is left.
    const Moment moments[] = {
        {200, 0, 0, 0, 0},  {201, 1, 0, 0, 0},  {1200, 5, 0, 0, 0}, {1201, 6, 0, 0, 0},
        {1400, 6, 0, 0, 0}, {1401, 6, 1, 0, 0}, {2800, 6, 7, 0, 0}, {2801, 0, 0, 3, 0},
        {4800, 0, 0, 3, 0}, {4801, 0, 0, 0, 1},
    };
    for (const Moment& moment : moments) {
        SCOPED_TRACE(moment.ms);
        at(moment.ms);
        EXPECT_EQ(frames("clockCreate", 6), moment.buildUp);
        EXPECT_EQ(frames("hours", 8), moment.hours);
        EXPECT_EQ(frames("clock", 3), moment.clockFrames);
        // The icon and its glow have to come together. One without the other gives 1, which
        // matches neither 0 nor 2.
        EXPECT_EQ(count("clock.png") + count("clockGlow.png"), 2 * moment.finished);
    }
}

// A frame starts transparent and squeezed along one axis, then reaches full size and opacity in
// its own frame time. The first frame grows in height, the sixth in width.
TEST_F(StartHubTimeline, AFrameGrowsOverItsFrameTime)
{
    at(201);
    engine::Image& first = *images("clockCreate1.png").front();
    EXPECT_EQ(first.alpha(), 0);
    EXPECT_EQ(first.xScale(), 1);
    EXPECT_DOUBLE_EQ(first.yScale(), 0.1);
    at(1201);
    engine::Image& last = *images("clockCreate6.png").front();
    EXPECT_DOUBLE_EQ(last.xScale(), 0.01);
    EXPECT_EQ(first.alpha(), 1); // 150 ms for the first frame.
    // One millisecond before the end of the sixth frame's 400 ms the fade must still be
    // incomplete, which pins down its length and not just its result.
    at(1201 + 399);
    EXPECT_LT(last.alpha(), 1);
    at(1201 + 400); // 400 ms for the sixth.
    EXPECT_EQ(last.alpha(), 1);
    EXPECT_EQ(last.yScale(), 1);
    // The hands wind: the minute hand once round in 2 s.
    at(2801 + 1000);
    // Halfway through the 2 s the minute hand stands at 180 degrees. The tolerance of 20 degrees
    // is worth about 110 ms of its travel.
    EXPECT_NEAR(images("clock3.png").front()->rotation(), 180, 20);
    // The other hand turns backwards, once in 1300 ms, which makes about -277 degrees after 1000
    // ms.
    EXPECT_NEAR(images("clock2.png").front()->rotation(), -360 * 1000 / 1300.0, 20);
}

TEST_F(StartHubTimeline, TheGlowPulsesOnceAndLeavesBothImages)
{
    // The first millisecond at which the finished clock and its glow are placed; the times below
    // count from it.
    const qint64 start = 4801;
    at(start);
    engine::Image& glow = *images("clockGlow.png").front();
    engine::Image& icon = *images("clock.png").front();
    EXPECT_EQ(hub().icons().glowingClock(), &glow);
    EXPECT_EQ(glow.alpha(), 0);
    EXPECT_EQ(glow.size(), QSizeF(50, 50));
    at(start + 1500);
    EXPECT_EQ(glow.alpha(), 1);
    // The glow is gone after 2200 ms, and both images have shrunk, the glow to 0.9 and the icon
    // less, to 0.95.
    at(start + 2200);
    EXPECT_EQ(glow.alpha(), 0);
    EXPECT_DOUBLE_EQ(glow.xScale(), 0.9);
    EXPECT_DOUBLE_EQ(icon.xScale(), 0.95);
    at(start + 2400); // A pause of 200 ms.
    EXPECT_EQ(glow.alpha(), 0);
    at(start + 3400);
    EXPECT_DOUBLE_EQ(glow.xScale(), 1.05);
    EXPECT_DOUBLE_EQ(icon.yScale(), 1.05);
    at(start + launch::IconSequences::pulseTime);
    EXPECT_EQ(glow.alpha(), 0);
    EXPECT_EQ(glow.xScale(), 1);
    EXPECT_EQ(icon.xScale(), 1);
    // The pulse ends by returning both images to scale 1, not by removing them. The icon has to
    // stay as the tile's picture.
    EXPECT_FALSE(glow.isRemoved());
    EXPECT_FALSE(icon.isRemoved());
}

// Unlike the clock, the badge and the course keep their assembly frames under the finished
// picture. The last checks, at 12000, would catch a clean-up that takes them away.
TEST_F(StartHubTimeline, TheBadgeAndTheCourseAssembleAndStay)
{
    at(3799);
    EXPECT_EQ(frames("badge", 4), 3);
    at(3800);
    EXPECT_EQ(frames("badge", 4), 4);
    EXPECT_EQ(count("star.png"), 0);
    at(3801);
    ASSERT_EQ(count("star.png"), 1);
    EXPECT_DOUBLE_EQ(images("star.png").front()->xScale(), 0.1);

    // Course frame 1 and its marker at 4700; the marker fades in after 300 ms over 950 ms.
    at(4699);
    EXPECT_EQ(count("course1.png"), 0);
    at(4700);
    ASSERT_EQ(count("dot1.png"), 1);
    engine::Image& dot = *images("dot1.png").front();
    at(5000);
    EXPECT_EQ(dot.alpha(), 0);

    at(5800);
    EXPECT_EQ(count("badge.png"), 0);
    at(5801);
    EXPECT_EQ(count("badge.png"), 1);
    EXPECT_EQ(count("badgeGlow.png"), 1);
    // Ten full turns, reached by the time the finished badge appears.
    EXPECT_NEAR(images("star.png").front()->rotation(), 3600, 0.01);

    // 4700 for the placing, 300 of delay and 950 of fading make 5950, which is still later than
    // the 5801 above.
    at(5000 + 950);
    EXPECT_EQ(dot.alpha(), 1);

    at(7699);
    EXPECT_EQ(count("course.png"), 0);
    at(7700);
    EXPECT_EQ(count("course.png"), 1);
    EXPECT_EQ(count("courseGlow.png"), 1);
    at(12000);
    EXPECT_EQ(frames("badge", 4), 4);
    EXPECT_EQ(frames("course", 4), 4);
    EXPECT_EQ(frames("dot", 4), 4);
    EXPECT_EQ(count("star.png"), 1);
}

// Samples all six fades every 250 ms, so each text is also checked for staying at 0 before its
// start and at 1 after its end. The third tile is the odd one: its subtitle comes before its
// title.
TEST_F(StartHubTimeline, TextsFadeInOneAfterAnother)
{
    struct Fade {
        int tile;
        bool title;
        qint64 start;
    };
    const Fade fades[] = {{1, true, 800},   {1, false, 2000}, {2, true, 3500},
                          {2, false, 4000}, {3, false, 5000}, {3, true, 5500}};
    for (qint64 ms = 0; ms <= 7000; ms += 250) {
        at(ms);
        for (const Fade& fade : fades) {
            SCOPED_TRACE(QString("%1 ms, fade from %2").arg(ms).arg(fade.start).toStdString());
            engine::Text* text = fade.title ? hub().title(fade.tile) : hub().subtitle(fade.tile);
            ASSERT_TRUE(text);
            // At 1250 ms, for example, the title that starts at 800 should stand at 0.45. The
            // clamp covers the times outside the fade, and 0.04 allows for 40 ms of lag.
            EXPECT_NEAR(text->alpha(), std::clamp((ms - fade.start) / 1000.0, 0.0, 1.0), 0.04);
        }
    }
    EXPECT_EQ(hub().homeButton4().alpha(), 1);
}

// A divider starts as a line of two points and gains one point every 5 ms, from x 135 up to its
// last x.
TEST_F(StartHubTimeline, DividersDrawThemselvesFromLeftToRight)
{
    struct Divider {
        int tile;
        qint64 start;
        double step;
        double lastX;
        QColor colour;
    };
    const Divider dividers[] = {{1, 500, 2, 249, engine::rgb(42, 93, 168)},
                                {2, 2500, 2, 249, engine::rgb(212, 66, 0)},
                                {3, 3500, 1, 250, engine::rgb(52, 31, 103)}};
    for (const Divider& divider : dividers) {
        SCOPED_TRACE(divider.tile);
        const engine::Line& line = hub().divider(divider.tile)->line();
        EXPECT_EQ(line.colour(), divider.colour);
        // The number of points to be added, both ends included: (249 - 135) / 2 + 1 = 58 for the
        // first two dividers and (250 - 135) / 1 + 1 = 116 for the third.
        const int steps = int((divider.lastX - 135) / divider.step) + 1;
        at(divider.start - 1);
        EXPECT_EQ(line.points().size(), 2);
        at(divider.start);
        ASSERT_EQ(line.points().size(), 3);
        EXPECT_EQ(line.points().back().x(), 135);
        // The first point comes at the start itself, so the last one comes after steps - 1
        // intervals. For the first divider that is 500 + 5 * 57 = 785, and at 784 one point is
        // still to come.
        at(divider.start + 5 * (steps - 1) - 1);
        EXPECT_EQ(line.points().size(), 2 + steps - 1);
        at(divider.start + 5 * (steps - 1) + 100);
        EXPECT_EQ(line.points().size(), 2 + steps);
        // The extra 100 ms before this check show that the line stops at its last x and that its
        // height never drifted.
        EXPECT_EQ(line.points().back(), QPointF(divider.lastX, line.points().front().y()));
    }
}

// The slide viewers in the places of the first and the third tile.

/// Stands in for the race-page prototype: it only remembers that it was shown.
class Races2 : public engine::Scene {
public:
    explicit Races2(int& shown) : shown_(shown) {}
    void create(engine::Group&, const std::any&) override {}
    // Adds 1 for Phase::Did only, so a single opening counts once even if show() is called for
    // other phases too.
    void show(Phase phase) override { shown_ += phase == Phase::Did; }

private:
    // The counter lives in the fixture, which can read it without getting hold of the scene.
    int& shown_;
};

class StartHubSlides : public ::testing::Test, public StartHubHarness {
protected:
    int races2Shown = 0;

    // The markers must be in place before the hub opens. With `withRaces2` false no scene is
    // registered here under "races2", and a tap has to reach the one the app supplies.
    void openWith(std::initializer_list<int> present, bool withRaces2 = true)
    {
        markers(present);
        ASSERT_TRUE(open());
        if (withRaces2)
            harness.services().scenes.add("races2",
                                          [this] { return std::make_unique<Races2>(races2Shown); });
        at(1500); // The first slides have flown in.
    }
    SlideViewer& upper() { return *hub().upperViewer(); }
    SlideViewer& lower() { return *hub().lowerViewer(); }
    // Slides are counted from 1, as current() does, while the container starts at 0.
    double x(SlideViewer& viewer, int slide)
    {
        return viewer.slides()[std::size_t(slide - 1)]->x();
    }
    /// A finger from x `from` to x `to` along the viewer's row.
    void drag(double rowY, double from, double to, bool cancel = false)
    {
        // For a cancelled touch the drag leaves the finger down, and the Cancelled phase is sent
        // in place of the release.
        harness.drag({from, rowY}, {to, rowY}, 10, !cancel);
        if (cancel)
            harness.stage().touch(engine::Touch::Phase::Cancelled, {to, rowY});
        // No time passes here, so a slide is still at the beginning of its move when drag()
        // returns. Call settleSlides() before checking where it comes to rest.
        harness.clock().advance(0);
    }
    void settleSlides() { harness.clock().advance(500); }
    // Empty until a tap on a slide has handed over an event, which makes it the test for "this was
    // no tap".
    std::optional<int> eventID() { return harness.services().handOver.eventIDGlobal; }
};

TEST_F(StartHubSlides, TheFirstSlideFliesInAfterItsDelay)
{
    markers({1, 2, 3});
    ASSERT_TRUE(open());
    EXPECT_EQ(x(lower(), 1), 1160);
    EXPECT_EQ(x(lower(), 2), SlideViewer::rightParking);
    at(1100);
    EXPECT_EQ(x(lower(), 1), 1160);
    at(1500);
    EXPECT_EQ(x(lower(), 1), SlideViewer::centreX);
    EXPECT_EQ(lower().slides().front()->y(), launch::StartHub::lowerRowY);
    EXPECT_EQ(lower().slides().front()->size(), QSizeF(270, 90));
}

// The drag of 60 points brings up slide 2 without opening anything; the tap that follows then has
// to hand over event 2, not 1.
TEST_F(StartHubSlides, ATapOpensTheRacePagePrototypeForThatSlide)
{
    openWith({1, 2, 4, 5, 6});
    drag(launch::StartHub::lowerRowY, 200, 140);
    settleSlides();
    EXPECT_EQ(lower().current(), 2);
    EXPECT_FALSE(eventID());
    harness.tap({160, launch::StartHub::lowerRowY});
    EXPECT_EQ(eventID(), 2);
    EXPECT_EQ(harness.services().scenes.current(), "races2");
    EXPECT_EQ(races2Shown, 1);
}

TEST_F(StartHubSlides, AReleaseBetweenFortyAndFiftyPointsMovesAndOpensNothing)
{
    openWith({1, 2});
    // 45 points to the left: far enough to change the slide and too far to count as a tap.
    drag(launch::StartHub::lowerRowY, 200, 155);
    EXPECT_FALSE(eventID()) << "a swipe, no tap";
    EXPECT_EQ(races2Shown, 0);
    settleSlides();
    EXPECT_EQ(lower().current(), 2);
    EXPECT_EQ(x(lower(), 2), SlideViewer::centreX);
    EXPECT_EQ(x(lower(), 1), SlideViewer::leftParking);
}

TEST_F(StartHubSlides, ATapOpensThePrototypeOnTheSlidesEvent)
{
    openWith({4}, false);
    harness.tap({160, launch::StartHub::upperRowY});
    EXPECT_EQ(eventID(), 1);
    EXPECT_EQ(harness.services().scenes.current(), "races2");
    EXPECT_TRUE(harness.visibleText(launch::DemoRacePage::demoEventTable().at(1).name));
}

TEST_F(StartHubSlides, TheEndsSnapBackAndAOneSlideViewerAlways)
{
    openWith({1, 4});
    const double row = launch::StartHub::upperRowY;
    // 70 points to the right would be enough to change the slide, but slide 1 has none before it
    // and returns to the centre.
    drag(row, 100, 170); // Nothing before the first slide.
    settleSlides();
    EXPECT_EQ(upper().current(), 1);
    EXPECT_EQ(x(upper(), 1), SlideViewer::centreX);
    drag(row, 200, 100);
    settleSlides();
    EXPECT_EQ(upper().current(), 2);
    drag(row, 200, 100); // Nothing after the last.
    settleSlides();
    EXPECT_EQ(upper().current(), 2);
    EXPECT_EQ(x(upper(), 2), SlideViewer::centreX);
    EXPECT_FALSE(eventID()); // No drag is a tap.

    // 100 points to the left and then to the right. With a single slide there is no neighbour
    // either way, so both drags have to spring back.
    for (double to : {60.0, 260.0}) {
        drag(launch::StartHub::lowerRowY, 160, to);
        settleSlides();
        EXPECT_EQ(lower().current(), 1);
        EXPECT_EQ(x(lower(), 1), SlideViewer::centreX);
    }
    // 30 points fall between the two gestures: too short to change the slide, too long for a tap.
    drag(launch::StartHub::lowerRowY, 160, 130); // Neither a swipe nor a tap.
    EXPECT_FALSE(eventID());
    harness.tap({160, launch::StartHub::lowerRowY});
    EXPECT_EQ(eventID(), 1);
}

// The system can take a touch away in the middle of a drag. The 100 points covered so far still
// count as a swipe, and no slide may be left hanging between two places.
TEST_F(StartHubSlides, ACancelledTouchMovesLikeAReleaseThenSnapsBack)
{
    openWith({1, 2, 3});
    drag(launch::StartHub::lowerRowY, 250, 150, true);
    settleSlides();
    EXPECT_EQ(lower().current(), 2);
    EXPECT_EQ(x(lower(), 2), SlideViewer::centreX);
    EXPECT_EQ(x(lower(), 1), SlideViewer::leftParking);
    EXPECT_EQ(x(lower(), 3), SlideViewer::rightParking);
}

// What counts is where the touch begins. This one ends on the lower viewer and crosses it, but
// started on the tile above.
TEST_F(StartHubSlides, ATouchFromOutsideTheSurfaceMovesNothing)
{
    openWith({1, 2, 3});
    // From the prize tile above, across the lower viewer.
    harness.drag({160, 230}, {60, launch::StartHub::lowerRowY});
    settleSlides();
    EXPECT_EQ(lower().current(), 1);
    EXPECT_EQ(x(lower(), 1), SlideViewer::centreX);
    EXPECT_FALSE(eventID());
}

TEST_F(StartHubSlides, ADragOnOneViewerLeavesTheOthersMoveRunning)
{
    openWith({1, 2, 3, 4, 5, 6});
    drag(launch::StartHub::lowerRowY, 250, 150);
    harness.clock().advance(50);
    // Taken 50 ms into the move; the check below makes sure the slide really is on its way when
    // the other viewer is touched.
    const double midway = x(lower(), 2);
    EXPECT_GT(midway, SlideViewer::centreX);
    // A short drag of 10 points on the upper viewer. If it stopped all running moves, the lower
    // slide would stay at `midway`.
    harness.drag({160, launch::StartHub::upperRowY}, {150, launch::StartHub::upperRowY}, 3);
    settleSlides();
    EXPECT_EQ(x(lower(), 2), SlideViewer::centreX);
    EXPECT_EQ(upper().current(), 1);
}

TEST_F(StartHubSlides, JumpAndCleanUp)
{
    openWith({1, 2, 3});
    lower().jumpToImage(3);
    EXPECT_EQ(lower().current(), 3);
    // The jump takes effect with no time passing. Slide 3 lands one gap short of the centre, and
    // the slides before it are put off to the left.
    EXPECT_EQ(x(lower(), 3), SlideViewer::centreX - SlideViewer::gap);
    EXPECT_EQ(x(lower(), 2), SlideViewer::leftParking);
    EXPECT_EQ(x(lower(), 1), -SlideViewer::centreX);
    // After cleanUp() the viewer no longer answers touches: the drag changes nothing, and no event
    // is handed over.
    lower().cleanUp();
    drag(launch::StartHub::lowerRowY, 160, 60);
    settleSlides();
    EXPECT_EQ(lower().current(), 3);
    EXPECT_FALSE(eventID());
}

} // namespace
