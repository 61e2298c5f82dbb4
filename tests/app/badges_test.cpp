/*
 * Drives the badge popup and the challenge slides with taps and drags on the stage, and moves the
 * clock by hand so that each check falls at a chosen moment of an animation. Two popup tests and
 * the slide fixture start from the first event's race page; the test of the pages' copies opens
 * its popups by name through the screen catalogue. Results are read from the stage's items, by
 * image name or text, and from the slide viewer's positions.
 */
#include "components/badge_popup.h"
#include "components/slide_viewer.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "hub_steps.h"
#include "race_hub/challenge_slides.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "shell/screen_catalogue.h"
#include "support/app_harness.h"
#include "support/race_hub_scene.h"

namespace {

using components::SlideViewer;
using testing_support::AppHarness;

// Returns void because the ASSERT macros leave the function with a plain return. The long settle
// lets the list come to rest before its row is tapped.
void openRacePage(AppHarness& harness)
{
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    harness.tap(testing_support::eventRow(1));
    ASSERT_TRUE(hub(harness).racePage());
    harness.settle(2000);
}

/// The badge frames that show, "badge1.png" and on.
int badgesShown(AppHarness& harness)
{
    // Effective opacity takes in that of the parents, so frames inside a faded-out group drop out
    // of the count although their own opacity is unchanged.
    int shown = 0;
    for (QGraphicsItem* item : harness.stage().items())
        if (auto* image = dynamic_cast<engine::Image*>(item);
            image && image->name().startsWith("badge") && image->isVisible() &&
            image->effectiveOpacity() > 0.05)
            ++shown;
    return shown;
}

TEST(BadgePopup, TheBadgeAssemblesFrameByFrameAndOnlyThePanelClosesIt)
{
    AppHarness harness;
    openRacePage(harness);
    components::BadgePopup::open(hub(harness).view(), harness.services(),
                                 components::badgePopups::racePage);
    EXPECT_TRUE(harness.visibleText("Badge Title"));
    EXPECT_TRUE(harness.visibleText("UNLOCK"));
    harness.pass(200);
    EXPECT_EQ(badgesShown(harness), 0);
    harness.pass(400); // Frames 1 and 2, each grown over 150 and 200 ms.
    EXPECT_EQ(badgesShown(harness), 2);
    harness.pass(600);
    // 1200 ms after opening, all four frames are in.
    EXPECT_EQ(badgesShown(harness), 4);

    harness.tap({20, 20});   // The dimmed screen outside the panel.
    harness.tap({160, 352}); // "UNLOCK".
    harness.pass(500);
    EXPECT_TRUE(harness.visibleText("Badge Title"));
    EXPECT_EQ(badgesShown(harness), 4);
    EXPECT_FALSE(hub(harness).top()); // Nothing beneath heard the taps.
}

TEST(BadgePopup, ATouchOnThePanelWhileBadgesComeInClosesAllOfIt)
{
    AppHarness harness;
    openRacePage(harness);
    components::BadgePopup::open(hub(harness).view(), harness.services(),
                                 components::badgePopups::profileResultPage);
    // Two frames are in and two are still to come, so the touch lands in the middle of the
    // assembly.
    harness.pass(450);
    ASSERT_EQ(badgesShown(harness), 2);
    harness.tap({160, 150});
    // The popup is still there 150 ms after the touch and gone by 250 ms, so closing takes time
    // rather than happening at once.
    harness.pass(150);
    EXPECT_TRUE(harness.visibleText("Badge Title"));
    harness.pass(100);
    EXPECT_FALSE(harness.visibleText("Badge Title"));
    // Longer than the rest of the assembly would take, so a frame still scheduled after the close
    // would show up here.
    harness.pass(2000);
    EXPECT_EQ(badgesShown(harness), 0);
    EXPECT_FALSE(harness.clock().nextDue());
}

/// The shown image of that name, if any.
engine::Image* shownImage(AppHarness& harness, const QString& name)
{
    for (QGraphicsItem* item : harness.stage().items())
        if (auto* image = dynamic_cast<engine::Image*>(item);
            image && image->name() == name && image->isVisible() && image->effectiveOpacity() > 0)
            return image;
    return nullptr;
}

TEST(BadgePopup, EachPagesCopyHasItsBannerItsBlueAndItsLastBadgesStart)
{
    struct Row {
        const char* screen;
        bool banner;
        QColor unlock;
        QSizeF lastBadge;      ///< How badge 4 starts squeezed.
        bool signedIn = false; ///< The launch profile's page shows only to a signed-in user.
    };
    const Row rows[] = {
        {"badge-popup", true, engine::rgb(55, 110, 171), {0.1, 0.1}},
        {"profile-badge-popup", false, engine::rgb(42, 93, 168), {0.1, 0.1}},
        {"launch-badge-popup", false, engine::rgb(42, 93, 168), {0.1, 1}, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        AppHarness harness;
        // Has to come before the start, since the app is to find the user signed in when it
        // launches.
        if (row.signedIn)
            hub_steps::signedInBefore(harness);
        ASSERT_TRUE(harness.startInHub());
        harness.settle(7000);
        ASSERT_TRUE(harness.services().catalogue.open(row.screen));
        ASSERT_TRUE(harness.until([&] { return harness.visibleText("UNLOCK") != nullptr; }));
        EXPECT_EQ(shownImage(harness, "ua.png") != nullptr, row.banner);
        auto* unlock = dynamic_cast<engine::Button*>(harness.visibleText("UNLOCK")->parentItem());
        ASSERT_TRUE(unlock);
        // The loop runs on to the end, so the last rectangle among the button's nodes is the one
        // compared.
        engine::Rect* ground = nullptr;
        for (engine::Node* node : unlock->nodes())
            if (auto* rect = dynamic_cast<engine::Rect*>(node))
                ground = rect;
        ASSERT_TRUE(ground);
        EXPECT_EQ(ground->fill(), row.unlock);

        // Badge 4, the moment it shows.
        for (int step = 0; step < 1000 && !shownImage(harness, "badge4.png"); ++step)
            harness.pass(1);
        // The clock moved 1 ms at a time, so the scale is read just as the badge appears, before
        // it has grown past the 0.05 tolerance. For {0.1, 1} that means a tenth of its width at
        // full height. A badge that never shows ends the loop after 1000 steps and fails the next
        // line.
        engine::Image* badge = shownImage(harness, "badge4.png");
        ASSERT_TRUE(badge);
        EXPECT_NEAR(badge->xScale(), row.lastBadge.width(), 0.05);
        EXPECT_NEAR(badge->yScale(), row.lastBadge.height(), 0.05);
    }
}

class ChallengeSlides : public ::testing::Test {
protected:
    AppHarness harness;
    // Borrowed from the page on top of the hub, so use it only while that page is open.
    SlideViewer* viewer = nullptr;

    void SetUp() override
    {
        // No time passes after the slides are opened, so each test begins with the first slide's
        // entry still to run.
        openRacePage(harness);
        hub(harness).racePageControl(*hub(harness).racePage(), "badge");
        auto* slides = dynamic_cast<race_hub::ChallengeSlides*>(hub(harness).top());
        ASSERT_TRUE(slides);
        viewer = &slides->viewer();
    }
    // Slides are numbered from 1, as in current(): x(1) reads slides()[0].
    double x(int slide) const { return viewer->slides()[std::size_t(slide - 1)]->x(); }
    // A negative `by` drags left, towards the next slide: -45 goes from x 160 to 115. The 500 ms
    // afterwards let the move or the return finish.
    void swipe(double by)
    {
        harness.drag({160, 290}, {160 + by, 290});
        harness.pass(500);
    }
};

TEST_F(ChallengeSlides, TheFirstSlideFliesInOverTheHiddenRacePage)
{
    // The race page is kept beneath at alpha 0, and the back arrow only has to bring it back.
    EXPECT_EQ(hub(harness).racePage()->racePageGroup().alpha(), 0);
    EXPECT_TRUE(harness.visibleText("Complete these challenges to earn more badges/points! Each "
                                    "challenge gets you one step closer to free gear!"));
    EXPECT_GT(x(1), 320);
    harness.pass(550);
    EXPECT_EQ(x(1), SlideViewer::centreX);
    EXPECT_EQ(x(2), SlideViewer::rightParking);

    harness.tap({25, 37}); // The back arrow.
    EXPECT_FALSE(hub(harness).top());
    EXPECT_EQ(hub(harness).racePage()->racePageGroup().alpha(), 1);
}

TEST_F(ChallengeSlides, SwipesOfMoreThanFortyPointsMoveAndShorterOnesReturn)
{
    harness.pass(600);
    struct Step {
        double by;
        int current;
    };
    // The steps build on each other, each starting at the slide where the last one ended: -45 goes
    // from 1 to 2, -60 to 3, 41 back to 2. The pair 41 and 39 lies on either side of the
    // forty-point limit.
    const Step steps[] = {
        {60, 1},                      // Nothing before the first slide.
        {-30, 1},                     // Too short.
        {-45, 2}, {-60, 3}, {-80, 3}, // Nothing after the last.
        {41, 2},  {39, 2},
    };
    for (const Step& step : steps) {
        swipe(step.by);
        EXPECT_EQ(viewer->current(), step.current) << step.by;
        EXPECT_EQ(x(step.current), SlideViewer::centreX) << step.by;
        // The neighbours must be parked again after a short swipe as well as after a move; the
        // ends have just one.
        if (step.current > 1) {
            EXPECT_EQ(x(step.current - 1), SlideViewer::leftParking) << step.by;
        }
        if (step.current < 3) {
            EXPECT_EQ(x(step.current + 1), SlideViewer::rightParking) << step.by;
        }
    }
}

TEST_F(ChallengeSlides, TheSlideFollowsTheFingerAndADragStopsAMove)
{
    harness.pass(600);
    // The last argument keeps the finger down, so the slides are seen while held; the next slide
    // shifts by the same 30 points.
    harness.drag({200, 290}, {170, 290}, 10, false);
    EXPECT_EQ(x(1), SlideViewer::centreX - 30);
    EXPECT_EQ(x(2), SlideViewer::rightParking - 30);
    // The lift is at x 110, 90 points left of the start, so it counts as a move although the drag
    // had shown only 30. current() changes at once, before the slide arrives.
    harness.stage().touch(engine::Touch::Phase::Ended, {110, 290});
    EXPECT_EQ(viewer->current(), 2);
    harness.pass(50);
    // Mid-way, a finger takes the incoming slide where it is.
    harness.drag({200, 290}, {210, 290}, 2, false);
    // 500 ms would have been enough to finish the move, so an unchanged x shows that the finger
    // stopped it.
    const double held = x(2);
    harness.pass(500);
    EXPECT_EQ(x(2), held);
    // Ten points are too few to change slides, so slide 2 goes on to the centre from where it was
    // held.
    harness.stage().touch(engine::Touch::Phase::Ended, {210, 290});
    harness.pass(500);
    EXPECT_EQ(x(2), SlideViewer::centreX);
}

} // namespace
