/*
 * Turns the activity indicator on, off and on again, and checks both the stage's native layer and
 * the clock. While it is on, one spinner stands there and a timer turns it; while it is off,
 * neither the node nor the timer may remain.
 */
#include "engine/group.h"
#include "platform/activity.h"
#include "stage_fixture.h"

namespace {

using ActivityIndicatorTest = testing_support::StageTest;

TEST_F(ActivityIndicatorTest, SpinsOnTheClockOnlyWhileOn)
{
    platform::ActivityIndicator activity(stage);
    EXPECT_FALSE(clock.nextDue());

    activity.setOn(true);
    const auto shown = stage.native().nodes();
    ASSERT_EQ(shown.size(), 1);
    engine::Node& spinner = *shown[0];
    EXPECT_EQ(spinner.scenePos(), QPointF(160, 240));
    EXPECT_EQ(dynamic_cast<engine::Group&>(spinner).nodes().size(), 12);
    EXPECT_TRUE(clock.nextDue());
    const double before = spinner.rotation();
    clock.advance(250);
    EXPECT_NE(spinner.rotation(), before);

    activity.setOn(false);
    EXPECT_FALSE(activity.isOn());
    EXPECT_FALSE(clock.nextDue());
    EXPECT_TRUE(stage.native().nodes().isEmpty());

    activity.setOn(true);
    EXPECT_TRUE(clock.nextDue());
}

} // namespace
