/*
 * Drives buttons and a checkbox with simulated touches and checks what they report and how they
 * look. The press, move and release helpers send one finger through the stage; handlers count
 * releases and record touch phases in the fixture, while snapshots give the colour on screen.
 * Beyond plain taps, the tests cover the handover of a drag to a surrounding scroll view and
 * handlers that destroy the page they belong to. Tests that loop over cases reset the shared
 * counters before each one.
 */
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "stage_fixture.h"

#include <vector>

namespace engine_test {
namespace {

using engine::Button;
using engine::Touch;

const QColor normal = Qt::red;
const QColor pressed = Qt::blue;

class ButtonTest : public StageTest {
protected:
    // The touches in these tests treat `at` as the button's middle: at the default position it
    // reaches from 110 to 210 across and from 220 to 260 down.
    Button& makeButton(engine::Group& parent, QPointF at = {160, 240})
    {
        return parent.button({.at = at,
                              .size = {100, 40},
                              .fill = normal,
                              .fillPressed = pressed,
                              .onRelease = [this] { ++released; },
                              .onEvent = [this](const Touch& touch) { phases << touch.phase; }});
    }

    // At scale 1 a pixel of the snapshot is a point of the stage, so stage positions can be used
    // as they are.
    QColor shownAt(QPointF at) const { return stage.snapshot(1).pixelColor(at.toPoint()); }

    int released = 0;
    QList<Touch::Phase> phases;
};

TEST_F(ButtonTest, ReleasesOnlyWhenATouchThatBeganOnItEndsOnIt)
{
    struct Case {
        const char* name;
        std::vector<QPointF> path; ///< Down at the first point, up at the last.
        int released;
    };
    const QPointF inside{180, 250};
    const QPointF outside{180, 300};
    const Case cases[] = {
        {"tap", {inside, inside}, 1},
        {"slides off", {inside, outside, outside}, 0},
        {"slides off and back", {inside, outside, inside, inside}, 1},
        {"slides on", {outside, inside, inside}, 0},
    };
    // One button serves all the cases, so a pressed state left behind by one gesture would also
    // spoil the next.
    Button& button = makeButton(page);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        released = 0;
        press(c.path.front());
        // The first and last points belong to press and release, so only those between them become
        // moves; a tap has none.
        for (std::size_t point = 1; point + 1 < c.path.size(); ++point)
            move(c.path[point]);
        release(c.path.back());
        EXPECT_EQ(released, c.released);
        EXPECT_FALSE(button.isPressed());
        EXPECT_EQ(shownAt({160, 240}), normal);
    }
}

TEST_F(ButtonTest, LooksPressedWhileTheFingerIsOnIt)
{
    writeArt("up", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
                        <rect width="10" height="10" fill="#00ff00"/></svg>)");
    writeArt("down", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
                          <rect width="10" height="10" fill="#ffff00"/></svg>)");
    // The two buttons show a press in different ways, one by its fill and the other by swapping
    // its art, and must behave alike.
    makeButton(page, {160, 100});
    page.button(
        {.at = {160, 300}, .size = {100, 40}, .image = "up.png", .imagePressed = "down.png"});

    for (const auto& [at, up, down] :
         {std::tuple{QPointF(160, 100), normal, pressed},
          std::tuple{QPointF(160, 300), QColor(Qt::green), QColor(Qt::yellow)}}) {
        EXPECT_EQ(shownAt(at), up);
        press(at);
        EXPECT_EQ(shownAt(at), down);
        // Sixty points down is well outside a button 40 points high. The touch is not over,
        // though: coming back must show the pressed look again.
        move(at + QPointF(0, 60));
        EXPECT_EQ(shownAt(at), up);
        move(at);
        EXPECT_EQ(shownAt(at), down);
        release(at);
        EXPECT_EQ(shownAt(at), up);
    }
}

TEST_F(ButtonTest, HandsATouchToItsScrollViewAfterTenPoints)
{
    struct Case {
        const char* name;
        QPointF travel;
        bool locked;
        bool handedOff;
        engine::DragAxes axes = engine::DragAxes::Either;
    };
    // The limit is passed at more than ten points, along an axis the button accepts as a drag.
    // Every travel here stays over the button, so a touch that is not handed off still ends as a
    // release.
    const Case cases[] = {
        {"ten points down", {0, 10}, false, false},
        {"ten points up", {0, -10}, false, false},
        {"eleven points down", {0, 11}, false, true},
        {"ten points sideways", {-10, 0}, false, false},
        {"eleven points sideways", {11, 0}, false, true},
        {"far sideways, only up or down drags", {40, 0}, false, false, engine::DragAxes::Vertical},
        {"eleven down, only up or down drags", {0, 11}, false, true, engine::DragAxes::Vertical},
        {"locked", {0, 11}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.clear();
        released = 0;
        phases.clear();
        auto& scroll = page.scrollView({.size = {320, 480}, .scrollSize = {320, 2000}});
        scroll.scrollTo({0, 500});
        scroll.setVerticalLocked(c.locked);
        // In the content the button lies at 740; scrolled by 500 it appears at 240 on the stage,
        // under the touch below.
        Button& button = scroll.content().button(
            {.at = {160, 740},
             .size = {100, 40},
             .fill = normal,
             .onRelease = [this] { ++released; },
             .onEvent = [this](const Touch& touch) { phases << touch.phase; },
             .dragAxes = c.axes});
        const QPointF at{150, 240};

        press(at);
        move(at + c.travel);
        // A handover takes the pressed state away during the move itself, not when the finger
        // lifts.
        EXPECT_EQ(button.isPressed(), !c.handedOff);
        // Once handed off, the content follows the finger from where it was handed over.
        const QPointF end = at + c.travel + QPointF(0, c.handedOff ? 30 : 0);
        move(end);
        release(end);

        EXPECT_EQ(released, c.handedOff ? 0 : 1);
        // The eleven points that led to the handover do not scroll: only the further 30 count, so
        // 500 becomes 470.
        EXPECT_EQ(scroll.contentOffset(), QPointF(0, c.handedOff ? 470 : 500));
        // The button sees a handed-off touch as cancelled and gets no end for it; otherwise it
        // sees an end and no cancel.
        EXPECT_EQ(phases.contains(Touch::Phase::Cancelled), c.handedOff);
        EXPECT_EQ(phases.contains(Touch::Phase::Ended), !c.handedOff);
        EXPECT_TRUE(runUntilRest());
    }
}

TEST_F(ButtonTest, AHandlerMayCloseThePageAroundIt)
{
    bool beneath = false;
    // Returning true claims the touch. This rectangle lies under the page and reveals whether a
    // touch gets through to it.
    page.rect({.at = {160, 240}, .size = {320, 480}}).onTouch([&](const Touch&) {
        return beneath = true;
    });
    for (const bool inOnEvent : {false, true}) {
        SCOPED_TRACE(inOnEvent ? "on its event" : "on release");
        beneath = false;
        released = 0;
        auto& screen = page.group();
        auto& scroll = screen.scrollView({.size = {320, 480}, .scrollSize = {320, 2000}});
        Button& button = makeButton(scroll.content());
        bool late = false;
        // Bound to the button's lifetime, this call must vanish with the button although its time
        // comes later.
        clock.after(
            100, [&] { late = true; }, button.lifetime());
        // Deletes the group with the scroll view and the button inside it while the button is
        // still delivering its touch.
        auto close = [&screen] { delete &screen; };
        // The event handler runs before the release handler. When it closes the page, the release
        // handler set by makeButton must not run any more, so the count stays 0.
        if (inOnEvent)
            button.onEvent([&](const Touch& touch) {
                if (touch.ended())
                    close();
            });
        else
            button.onRelease([&] {
                ++released;
                close();
            });

        tap({160, 240});

        EXPECT_EQ(released, inOnEvent ? 0 : 1);
        // The touch that closed the page is spent: it must not fall through to what the page had
        // covered. The second tap does arrive there, which proves the page is gone.
        EXPECT_FALSE(beneath);
        EXPECT_TRUE(runUntilRest());
        EXPECT_FALSE(late);
        tap({160, 240});
        EXPECT_TRUE(beneath);
    }
}

TEST_F(ButtonTest, ACheckboxTurnsOnATapThatEndsOnIt)
{
    QList<bool> changes;
    auto& box = page.checkbox({.at = {160, 240}, .onChange = [&](bool on) { changes << on; }});
    // Looks for the tick by colour: one pixel with strong blue and little red is enough.
    auto tickShown = [&] {
        const QImage image = stage.render(box, 1);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).blue() > 150 && image.pixelColor(x, y).red() < 100)
                    return true;
        return false;
    };

    tap({160, 240});
    EXPECT_TRUE(box.isOn());
    EXPECT_TRUE(tickShown());
    // Neither gesture is a tap on the box: the first ends off it and the second begins off it. The
    // box must stay on and report no change.
    press({160, 240});
    release({160, 300});
    press({160, 300});
    move({160, 240});
    release({160, 240});
    EXPECT_TRUE(box.isOn());
    tap({165, 245});
    EXPECT_FALSE(box.isOn());
    EXPECT_FALSE(tickShown());
    EXPECT_EQ(changes, QList<bool>({true, false}));
}

} // namespace
} // namespace engine_test
