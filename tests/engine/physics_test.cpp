/*
 * Tests the falling, stacking and removal of bodies on a clock that moves only when a test
 * advances it. The fixture's helpers put a rect on the page and hand it to the physics, which then
 * moves that node, so results are read off the node's own position. Rest is judged through the
 * clock: once no body moves, nothing may be due.
 */
#include "engine/physics.h"
#include "engine/shapes.h"
#include "stage_fixture.h"

namespace {

using engine_test::StageTest;

class PhysicsTest : public StageTest {
protected:
    engine::Physics physics{clock};

    engine::Rect& floorAt(double y)
    {
        auto& floor = page.rect({.at = {160, y}, .size = {320, 20}});
        physics.addStatic(floor, {.friction = 0.5, .bounce = 0.2});
        return floor;
    }
    engine::Rect& boxAt(QPointF at)
    {
        auto& box = page.rect({.at = at, .size = {40, 40}});
        physics.addDynamic(box, {.density = 0.9, .friction = 0.3, .bounce = 0.2});
        return box;
    }
};

TEST_F(PhysicsTest, ABoxFallsUnderGravityRestsOnTheFloorAndThenNothingTicks)
{
    floorAt(400);
    auto& box = boxAt({160, 0});
    EXPECT_TRUE(physics.isMoving());
    // Half a second of free fall at 9.8 m/s² and 30 points a metre: about 37 points.
    clock.advance(500);
    EXPECT_NEAR(box.y(), 0.5 * 9.8 * 30 * 0.25, 4);
    ASSERT_TRUE(runUntilRest());
    EXPECT_FALSE(physics.isMoving());
    // On the floor's top edge, 390, within Box2D's skin.
    EXPECT_NEAR(box.y(), 390 - 20, 1.5);
    EXPECT_NEAR(std::fmod(std::abs(box.rotation()), 90.0), 0, 1);
}

TEST_F(PhysicsTest, AStaticBodyAloneNeverTicks)
{
    floorAt(400);
    EXPECT_FALSE(physics.isMoving());
    EXPECT_FALSE(clock.nextDue());
}

TEST_F(PhysicsTest, BoxesStackAndComeToRest)
{
    floorAt(400);
    std::vector<engine::Rect*> boxes;
    for (int index = 0; index < 3; ++index)
        boxes.push_back(&boxAt({160, -60.0 * index}));
    ASSERT_TRUE(runUntilRest());
    std::vector<double> heights;
    for (auto* box : boxes)
        heights.push_back(box->y());
    // y grows downwards, so the last is the bottom box: the floor's edge at 390 less half a box
    // gives 370, and each box above lies 40 less.
    std::sort(heights.begin(), heights.end());
    EXPECT_NEAR(heights[2], 370, 2);
    EXPECT_NEAR(heights[1], 330, 3);
    EXPECT_NEAR(heights[0], 290, 4);
}

TEST_F(PhysicsTest, ABodyGoesWithItsNodeAndOneBelowTheDropLineGoesWithoutAFloor)
{
    physics.setDropLine(600);
    // A token rather than a reference, because the node is gone by the time it is checked.
    const auto kept = boxAt({100, 0}).lifetime().token();
    auto& removed = boxAt({220, 0});
    clock.advance(100);
    removed.remove();
    clock.advance(100);
    // In 200 ms a box falls only about 6 points, far from the line at 600, so the removal alone
    // lowers the count.
    EXPECT_EQ(physics.bodies(), 1);
    ASSERT_TRUE(runUntilRest());
    EXPECT_EQ(physics.bodies(), 0);
    EXPECT_TRUE(kept.expired());
}

} // namespace
