/*
 * Sends presses, moves, releases and wheel turns to the stage and checks which nodes hear them, in
 * what order and up to which listener. Listeners append a line to the shared log `told`, and the
 * tests compare that log as a whole, so a call too many or out of order fails as surely as a
 * missing one. The tests build their own scene under `page`; those that run a table of cases clear
 * the log before each case, and the page too where a case alters its nodes. Return values steer
 * the path: true takes the touch, false hands it on to what lies beneath.
 */
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "stage_fixture.h"

#include <functional>

namespace engine_test {
namespace {

using engine::Group;
using engine::Node;
using engine::Rect;
using engine::Touch;

class TouchTest : public StageTest {
protected:
    /// A 100 x 100 square centred at `at` that logs the touches it is told and answers `takes`.
    Rect& square(Group& parent, const QString& name, QPointF at = {160, 240}, bool takes = true)
    {
        Rect& rect = parent.rect({.at = at, .size = {100, 100}});
        // `name` and `takes` are captured by value because the listener outlives this call.
        rect.onTouch([this, name, takes](const Touch& touch) {
            told << name + (touch.began() ? " began" : touch.moved() ? " moved" : " ended");
            return takes;
        });
        return rect;
    }

    // Holds the listeners' lines in call order. It lives as long as the test, so loops must clear
    // it between cases.
    QStringList told;
};

TEST_F(TouchTest, PassesBeneathUntilAListenerTakesIt)
{
    // Later siblings lie above earlier ones. Four squares share the spot (160, 240), so the touch
    // meets the decliner first, passes the one without a listener, and stops at the taker;
    // "lowest" hears nothing. "elsewhere" covers -10 to 90 both ways and is missed.
    square(page, "lowest");
    square(page, "taker");
    page.rect({.at = {160, 240}, .size = {100, 100}}); // Listens to nothing: no say.
    square(page, "decliner", {160, 240}, false);
    square(page, "elsewhere", {40, 40});

    tap({160, 240});

    // The end runs down the same path as the beginning: having declined "began" does not spare a
    // node the "ended".
    EXPECT_EQ(told,
              QStringList({"decliner began", "taker began", "decliner ended", "taker ended"}));
}

TEST_F(TouchTest, AGroupListenerHearsWhatItsNodesDecline)
{
    // The inner square sits at (50, 50) in a group at (100, 100), so it covers the same page point
    // (150, 150) as this one. That "beneath" stays silent shows that the group's answer ends the
    // search.
    square(page, "beneath", {150, 150});
    Group& panel = page.group({.at = {100, 100}});
    panel.onTouch([this](const Touch& touch) {
        // The logged position is 150,150 and not 50,50: a group's listener gets the touch in the
        // stage's coordinates, not in its own.
        told << QString("panel at %1,%2").arg(touch.at.x()).arg(touch.at.y());
        return true;
    });
    square(panel, "inner", {50, 50}, false);

    press({150, 150});

    EXPECT_EQ(told, QStringList({"inner began", "panel at 150,150"}));
}

TEST_F(TouchTest, ARowsTouchAreaBeneathItsLabelsComesBeforeTheScrollViewAndTheGroupsAbove)
{
    struct Case {
        const char* name;
        QPointF at;
        const char* reached;
    };
    // A list row: its touch area, a label and an icon over it, in a scroll view that listens; an
    // overlay group beside it that listens, holding a picture without a listener.
    const Case cases[] = {
        {"on the label", {100, 120}, "row began"},
        {"on the icon", {290, 120}, "row began"},
        {"on the row's empty part", {200, 140}, "row began"},
        {"below the rows", {160, 300}, "list began"},
        {"on the overlay's picture, over a row", {160, 220}, "overlay began"},
    };
    auto& list = page.scrollView(
        {.size = {320, 480}, .scrollSize = {320, 1000}, .listener = [this](const Touch& touch) {
             // Each case presses and releases, which tells a listener twice. The three listeners
             // of this test log the beginning alone, so each case expects exactly one line.
             if (touch.began())
                 told << "list began";
             return true;
         }});
    for (const double top : {100.0, 200.0}) {
        // The area is 50 high and starts at `top`, so the rows cover y 100 to 150 and 200 to 250
        // over the full width. The point (200, 140) lies on a row clear of its icon, and (160,
        // 300) lies below both rows, where only the list is left to answer.
        Rect& area = list.content().rect({.at = {160, top + 25}, .size = {320, 50}});
        area.onTouch([this](const Touch& touch) {
            if (touch.began())
                told << "row began";
            return true;
        });
        list.content().text({.text = "A long event name", .at = {100, top + 20}});
        list.content().rect({.at = {290, top + 20}, .size = {20, 20}, .fill = Qt::red});
    }
    Group& overlay = page.group();
    overlay.onTouch([this](const Touch& touch) {
        if (touch.began())
            told << "overlay began";
        return true;
    });
    // The picture covers x 110 to 210 and y 210 to 240, over the second row. It has no listener,
    // so a press at (160, 220) must go to its group and not fall through to the row.
    overlay.rect({.at = {160, 225}, .size = {100, 30}, .fill = Qt::blue});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        press(c.at);
        release(c.at);
        EXPECT_EQ(told, QStringList{c.reached});
    }
}

TEST_F(TouchTest, OnlyShownOpaqueNodesTakeTouches)
{
    struct Case {
        const char* name;
        // Gets both the square and the group around it, so that a case can switch off either one
        // and show that a group's state counts for its children.
        std::function<void(Rect& cover, Group& holder)> change;
        const char* reached;
    };
    // Alpha 0 and 0.01 stand next to each other to pin the limit: a node drops out at exactly 0,
    // while one that can barely be seen still takes touches.
    const Case cases[] = {
        {"as made", [](Rect&, Group&) {}, "cover began"},
        {"alpha 0", [](Rect& cover, Group&) { cover.setAlpha(0); }, "base began"},
        {"alpha 0.01", [](Rect& cover, Group&) { cover.setAlpha(0.01); }, "cover began"},
        {"hidden", [](Rect& cover, Group&) { cover.hide(); }, "base began"},
        {"group hidden", [](Rect&, Group& holder) { holder.hide(); }, "base began"},
        {"group alpha 0", [](Rect&, Group& holder) { holder.setAlpha(0); }, "base began"},
        {"group alpha 0.01", [](Rect&, Group& holder) { holder.setAlpha(0.01); }, "cover began"},
        {"disabled", [](Rect& cover, Group&) { cover.setEnabled(false); }, "base began"},
        {"group disabled", [](Rect&, Group& holder) { holder.setEnabled(false); }, "base began"},
        {"removed", [](Rect& cover, Group&) { cover.remove(); }, "base began"},
        {"group removed", [](Rect&, Group& holder) { holder.remove(); }, "base began"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        // The cases hide, disable or remove nodes, so each one starts from an empty page.
        page.clear();
        square(page, "base");
        Group& holder = page.group();
        c.change(square(holder, "cover"), holder);
        press({160, 240});
        // Released at the corner, away from both squares (110 to 210 by 190 to 290), so that no
        // "ended" joins the single expected line.
        release({0, 0});
        EXPECT_EQ(told, QStringList{c.reached});
    }
}

TEST_F(TouchTest, AScrollViewHidesTouchesOutsideItsArea)
{
    // This square covers y 200 to 300, directly below the view's 100 to 200, and is what a touch
    // there should reach in place of the clipped row.
    square(page, "page", {160, 250});
    auto& scroll = page.scrollView({.at = {0, 100}, .size = {320, 100}, .scrollSize = {320, 1000}});
    // In content points the row lies at 150, below the view: on screen it would be at 250.
    square(scroll.content(), "row", {160, 150});

    tap({160, 250});
    EXPECT_EQ(told, QStringList({"page began", "page ended"}));

    told.clear();
    // Scrolled by 100, the row's centre is at 100 + 150 - 100 = 150 on screen, inside the view,
    // and now answers.
    scroll.scrollTo({0, 100});
    tap({160, 150});
    EXPECT_EQ(told, QStringList({"row began", "row ended"}));
}

TEST_F(TouchTest, NothingOutsideTheScreenTakesATouch)
{
    // A panel that reaches past every edge of the screen, as a slid-aside page does.
    Rect& beyond = page.rect({.at = {160, 240}, .size = {1000, 1400}});
    // The panel spans x -340 to 660 and y -460 to 940, so every point tried below lies on it. Only
    // the bounds of the screen can keep those touches away.
    beyond.onTouch([this](const Touch& touch) {
        told << QString("beyond %1")
                    .arg(touch.began()   ? "began"
                         : touch.moved() ? "moved"
                                         : "ended");
        return true;
    });
    // Four points lie a point or less beyond one edge each, the last two far out past a corner.
    for (QPointF at : {QPointF(-1, 240), QPointF(321, 240), QPointF(160, -0.5), QPointF(160, 481),
                       QPointF(-200, -200), QPointF(500, 700)}) {
        SCOPED_TRACE(testing::PrintToString(std::pair{at.x(), at.y()}));
        press(at);
        move({160, 240}); // Sliding onto the screen does not make it a touch of the screen.
        release({160, 240});
        stage.wheel(at, 40);
        EXPECT_TRUE(told.isEmpty()) << told.join(", ").toStdString();
    }

    // One that comes down on the screen and slides off reaches no one there.
    press({160, 240});
    move({400, 240});
    release({400, 240});
    EXPECT_EQ(told, QStringList({"beyond began"}));
}

TEST_F(TouchTest, FocusSendsTheRestOfATouchToOneNode)
{
    Rect& holder = square(page, "holder", {60, 240});
    // This replaces the listener that square() set: the log below has no "holder began".
    holder.onTouch([this](const Touch& touch) {
        told << QString("holder %1,%2").arg(touch.at.x()).arg(touch.start.x());
        // From here on this finger's touches go to the holder wherever they are. The move to (260,
        // 240) lies on "other" and still reaches the holder, with `start` unchanged at 60.
        if (touch.began())
            stage.setFocus(touch.target, touch.finger);
        return true;
    });
    square(page, "other", {260, 240});

    press({60, 240});
    move({260, 240});
    tap({260, 240}); // A new touch: that the first one's end was lost does not hold it.
    // Finger 1 stays down on the holder while the default finger taps "other" and gets through:
    // focus is kept per finger.
    press({60, 240}, 1);
    tap({260, 240});

    EXPECT_EQ(told, QStringList({"holder 60,60", "holder 260,60", "other began", "other ended",
                                 "holder 60,60", "other began", "other ended"}));
    EXPECT_EQ(stage.focus(1), &holder);
    release({260, 240}, 1);
    EXPECT_EQ(stage.focus(1), nullptr);
}

TEST_F(TouchTest, AListenerMayEndItsNodeOrItsPage)
{
    struct Case {
        const char* name;
        std::function<void(Node& node, Group& page)> end;
    };
    // The endings differ in reach: the node alone, its page taken off, its page emptied, and the
    // page object deleted outright, all while the node's listener is still running.
    const Case cases[] = {
        {"removes its node", [](Node& node, Group&) { node.remove(); }},
        {"removes its page", [](Node&, Group& page) { page.remove(); }},
        {"clears its page", [](Node&, Group& page) { page.clear(); }},
        {"destroys its page", [](Node&, Group& page) { delete &page; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        told.clear();
        square(page, "beneath");
        Group& pageOfButton = page.group();
        Group& inner = pageOfButton.group();
        Rect& closer = inner.rect({.at = {160, 240}, .size = {100, 100}});
        bool late = false;
        // Tied to the square's lifetime, this call must be dropped with it. Though due at once, it
        // has not run by the time of the press, and `late` must still be false when everything has
        // come to rest.
        clock.after(
            0, [&] { late = true; }, closer.lifetime());
        closer.onTouch([&, end = c.end](const Touch& touch) {
            told << "closer";
            // Focus is taken before the node goes, so it goes while holding the finger. The later
            // "beneath moved" shows that the focus went with it.
            stage.setFocus(touch.target);
            end(closer, pageOfButton);
            return false;
        });

        press({160, 240});
        move({170, 240});
        release({170, 240});
        EXPECT_TRUE(runUntilRest());
        EXPECT_FALSE(late);
        // "beneath began" is absent: although the listener returns false, the press is not handed
        // on once its node has gone. The rest of the touch finds the square beneath.
        EXPECT_EQ(told, QStringList({"closer", "beneath moved", "beneath ended"}));
        tap({160, 240});
        EXPECT_EQ(told.last(), "beneath ended");
        page.clear();
    }
}

} // namespace
} // namespace engine_test
