/*
 * Tests how scenes are made, shown, hidden and removed, and in which order they are told. Scenes
 * that write each call into a shared log stand behind the names "a" and "b", and a test goes from
 * one to the other, then compares the log and the colour at the middle of the stage. Factories
 * count what they make, which tells a kept scene from one made anew. Later tests remove scenes at
 * awkward moments: while another is being made, or from a button inside the scene itself.
 */
#include "engine/button.h"
#include "engine/scenes.h"
#include "engine/shapes.h"
#include "stage_fixture.h"

namespace engine_test {
namespace {

using engine::Scene;

/// A screen that notes what happens to it and fills the stage with its colour.
class NotingScene : public Scene {
public:
    NotingScene(QString name, QColor colour, QStringList& log)
        : name_(std::move(name)), colour_(colour), log_(log)
    {}
    ~NotingScene() override { log_ << name_ + " destroyed"; }

    void create(engine::Group& view, const std::any& parameters) override
    {
        // The pointer form of any_cast gives null for an empty or differently typed value instead
        // of throwing, so a go() without a parameter is logged as "-".
        const auto* text = std::any_cast<QString>(&parameters);
        log_ << name_ + " create " + (text ? *text : "-");
        view.rect({.size = {320, 480}, .anchor = engine::topLeft, .fill = colour_});
        view_ = &view;
    }
    void show(Phase phase) override
    {
        log_ << name_ + (phase == Phase::Will ? " will" : " did") + " show";
    }
    void hide(Phase phase) override
    {
        log_ << name_ + (phase == Phase::Will ? " will" : " did") + " hide";
    }

    engine::Group* view_ = nullptr;

private:
    QString name_;
    QColor colour_;
    // A reference, so that the line written by the destructor still reaches the test after the
    // scene is gone.
    QStringList& log_;
};

class ScenesTest : public StageTest {
protected:
    ScenesTest()
    {
        // The factory copies name and colour, as the pairs in this list end with the loop while
        // the factory is called much later.
        for (const auto& [name, colour] :
             {std::pair{QString("a"), QColor(Qt::red)}, std::pair{QString("b"), QColor(Qt::blue)}})
            scenes.add(name, [this, name, colour] {
                ++made[name];
                return std::make_unique<NotingScene>(name, colour, log);
            });
    }

    QColor shown() const { return stage.snapshot(1).pixelColor(160, 240); }
    // Empties the log as it returns it, so each check sees only what happened since the one
    // before.
    QStringList taken() { return std::exchange(log, {}); }

    QStringList log; // Before the scenes: they note their end in it.
    std::map<QString, int> made;
    engine::Scenes scenes{stage};
};

TEST_F(ScenesTest, ShowsOneSceneAtATimeAroundWillAndDid)
{
    scenes.go("a", QString("first"));
    EXPECT_EQ(taken(), QStringList({"a create first", "a will show", "a did show"}));
    EXPECT_EQ(shown(), QColor(Qt::red));

    scenes.go("b");
    EXPECT_EQ(taken(), QStringList({"a will hide", "b create -", "b will show", "a did hide",
                                    "b did show"}));
    EXPECT_EQ(shown(), QColor(Qt::blue));
    EXPECT_EQ(scenes.current(), "b");
    EXPECT_EQ(scenes.previous(), "a");

    // "a" was kept when it was left, so it is not created again and the new parameter does not
    // show up in the log.
    scenes.go("a", QString("again"));
    EXPECT_EQ(taken(), QStringList({"b will hide", "a will show", "b did hide", "a did show"}));
    EXPECT_EQ(shown(), QColor(Qt::red));
    EXPECT_EQ(scenes.previous(), "b");
    EXPECT_EQ(made, (std::map<QString, int>{{"a", 1}, {"b", 1}}));

    // An unknown name changes nothing: no scene is told to hide and the current one stays.
    scenes.go("nowhere");
    EXPECT_TRUE(taken().isEmpty());
    EXPECT_EQ(scenes.current(), "a");
    EXPECT_EQ(scenes.names(), QStringList({"a", "b"}));
}

TEST_F(ScenesTest, ARemovedSceneIsMadeAnewByItsFactory)
{
    scenes.go("a");
    bool late = false;
    // Bound to the view's lifetime, so removing the scene must cancel it before its 100 ms are up.
    clock.after(
        100, [&] { late = true; }, scenes.viewOf("a")->lifetime());
    scenes.go("b");
    taken();

    scenes.remove("a");
    EXPECT_EQ(taken(), QStringList{"a destroyed"});
    EXPECT_FALSE(scenes.find("a"));
    EXPECT_FALSE(scenes.viewOf("a"));
    // Removal drops the scene and its view but keeps the factory, which is why the next go() can
    // make it again.
    EXPECT_TRUE(scenes.has("a"));
    EXPECT_TRUE(runUntilRest());
    EXPECT_FALSE(late);

    scenes.go("a");
    EXPECT_EQ(taken(), QStringList({"b will hide", "a create -", "a will show", "b did hide",
                                    "a did show"}));
    EXPECT_EQ(made["a"], 2);
    EXPECT_EQ(shown(), QColor(Qt::red));
}

TEST_F(ScenesTest, WhatTheScreensShareOutlivesTheViewThatHeldIt)
{
    engine::Group& shared = stage.top().group();
    // Without this the group would be removed along with the view of "a" that holds it further
    // down.
    shared.outliveGroups();
    bool pressed = false;
    shared.button({.at = {20, 20}, .size = {40, 40}, .fill = Qt::green}).onRelease([&] {
        pressed = true;
    });
    int ticks = 0;
    clock.after(
        100, [&] { ++ticks; }, shared.lifetime());

    scenes.go("a");
    scenes.viewOf("a")->insert(shared);
    scenes.go("b");
    scenes.remove("a");
    EXPECT_TRUE(runUntilRest());
    EXPECT_FALSE(shared.isRemoved());
    EXPECT_EQ(ticks, 1) << "what it started goes on";
    // With its holder removed the group belongs to no view, so the blue of "b" shows here until it
    // is inserted again.
    EXPECT_NE(stage.snapshot(1).pixelColor(20, 20), QColor(Qt::green)) << "out of sight meanwhile";

    scenes.viewOf("b")->insert(shared);
    EXPECT_EQ(stage.snapshot(1).pixelColor(20, 20), QColor(Qt::green));
    tap({20, 20});
    EXPECT_TRUE(pressed);
}

/// A screen whose making removes another, as a hub that closes the card it was opened from.
class RemovingScene : public Scene {
public:
    RemovingScene(engine::Scenes& scenes, QString doomed)
        : scenes_(scenes), doomed_(std::move(doomed))
    {}
    void create(engine::Group& view, const std::any&) override
    {
        view.rect({.size = {320, 480}, .anchor = engine::topLeft, .fill = Qt::green});
        // Runs inside create(), while go() is still between the two scenes and the one being left
        // has been told only that it will hide.
        scenes_.remove(doomed_);
    }

private:
    engine::Scenes& scenes_;
    QString doomed_;
};

TEST_F(ScenesTest, TheSceneBeingLeftMayBeRemovedByTheOneBeingMade)
{
    scenes.add("c", [this] { return std::make_unique<RemovingScene>(scenes, "a"); });
    scenes.go("a");
    taken();
    scenes.go("c");
    // No "a did hide" comes between: a scene destroyed halfway through the change gets no further
    // calls.
    EXPECT_EQ(taken(), QStringList({"a will hide", "a destroyed"}));
    EXPECT_EQ(scenes.current(), "c");
    EXPECT_FALSE(scenes.find("a"));
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(shown(), QColor(Qt::green));
}

TEST_F(ScenesTest, AButtonMayLeaveAndRemoveItsOwnScene)
{
    scenes.go("a");
    // The callback removes the view that holds its own button, so the button goes while its
    // release is still being handled. It captures the test, not the scene, and so uses nothing
    // that is removed.
    scenes.viewOf("a")->button({.at = {160, 240}, .size = {100, 40}, .onRelease = [this] {
                                    scenes.go("b");
                                    scenes.remove("a");
                                }});
    taken();

    tap({160, 240});
    // go() finishes the whole change before it returns, so "a" hears that it did hide before it is
    // destroyed.
    EXPECT_EQ(taken(), QStringList({"a will hide", "b create -", "b will show", "a did hide",
                                    "b did show", "a destroyed"}));
    EXPECT_TRUE(runUntilRest());
    EXPECT_EQ(shown(), QColor(Qt::blue));
    EXPECT_EQ(scenes.previous(), "a");
}

} // namespace
} // namespace engine_test
