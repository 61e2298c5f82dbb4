// A finger that moves on the launch screen's start hub or on the race-page prototype: one rule
// for the slides, the tiles and the prototype's badges and photos. A control opens on a tap, a
// touch that lifts on it no further than ten points from where it came down; anything longer
// opens nothing. The slides keep their swipe, which is no tap either (the start hub's tests).

#include "components/follow_toggle.h"
#include "launch/demo_photo_view.h"
#include "launch/demo_race_page.h"
#include "launch/races2_scene.h"
#include "start_hub_steps.h"
#include "support/taps.h"

#include <QRegularExpression>

namespace {

using start_hub_steps::StartHubHarness;
using testing_support::Spot;

/// Where a finger comes down, on which screen, and how to tell that the control opened.
struct Place {
    const char* what;
    const char* entry;
    QPointF at;
    Spot spot;
    bool (*opened)(StartHubHarness&);
};

launch::DemoRacePage& prototype(StartHubHarness& hub)
{
    return dynamic_cast<launch::Races2Scene&>(*hub.harness.services().scenes.find("races2")).page();
}
bool inPrototype(StartHubHarness& hub)
{
    return hub.harness.services().scenes.current() == "races2";
}
bool searching(StartHubHarness& hub)
{
    return hub.overlay() != nullptr;
}
bool askedToSignIn(StartHubHarness& hub)
{
    return hub.harness.alertTitle() == "Please Login To Spin";
}
bool inTheShop(StartHubHarness& hub)
{
    return !hub.harness.browser.opened.isEmpty();
}
bool photoOpen(StartHubHarness& hub)
{
    return dynamic_cast<launch::DemoPhotoView*>(prototype(hub).top()) != nullptr;
}
bool following(StartHubHarness& hub)
{
    return prototype(hub).followToggle().isFollowing();
}
bool badgeShown(StartHubHarness& hub)
{
    return hub.harness.visibleText("UNLOCK") != nullptr;
}

void PrintTo(const Place& place, std::ostream* out)
{
    *out << place.what;
}

const Place places[] = {
    {"the upper slide", "start-hub-followed", {160, 110}, Spot::Icon, inPrototype},
    {"the lower slide, near its edge", "start-hub-followed", {60, 330}, Spot::Icon, inPrototype},
    {"the track tile's title", "start-hub", {150, 100}, Spot::Label, searching},
    {"the prize tile's empty part", "start-hub", {280, 200}, Spot::Empty, askedToSignIn},
    {"the sponsor tile's label", "start-hub", {160, 451}, Spot::Label, inTheShop},
    {"the prototype's first photo", "races2", {50, 300}, Spot::Icon, photoOpen},
    {"the prototype's first badge", "races2", {60, 170}, Spot::Icon, badgeShown},
    {"the prototype's follow button", "races2", {230, 120}, Spot::Icon, following},
};

/// How the finger moves from where it came down: straight to `to`, or by `via` first.
struct Move {
    const char* what;
    QPointF to;
    bool opens;
    std::optional<QPointF> via{};
};

void PrintTo(const Move& move, std::ostream* out)
{
    *out << move.what;
}

const Move moves[] = {
    {"a tap", {0, 0}, true},
    {"ten points sideways", {10, 0}, true},
    {"ten points up", {0, -10}, true},
    {"twelve points sideways", {12, 0}, false},
    {"thirty-five points sideways", {-35, 0}, false},
    {"forty-five points sideways", {-45, 0}, false},
    {"sixty points sideways", {60, 0}, false},
    {"ninety points down, off the control", {0, 90}, false},
    {"thirty points away and back", {0, 0}, false, QPointF(30, 0)},
};

class LaunchDrags : public ::testing::TestWithParam<std::tuple<Place, Move>> {
protected:
    StartHubHarness hub;
};

TEST_P(LaunchDrags, OpenOnATapAlone)
{
    const auto& [place, move] = GetParam();
    ASSERT_TRUE(hub.harness.startInHub());
    ASSERT_TRUE(hub.harness.services().catalogue.open(place.entry));
    hub.harness.pass(1600); // The first slides have flown in; the back arrow has slid in.
    ASSERT_TRUE(testing_support::liesOn(hub.harness.stage(), place.at, place.spot)) << place.what;
    ASSERT_FALSE(place.opened(hub));

    const QPointF down = place.at;
    if (move.via) {
        engine::Stage& stage = hub.harness.stage();
        stage.touch(engine::Touch::Phase::Began, down);
        for (const QPointF& by : {*move.via / 2, *move.via, *move.via / 2, move.to}) {
            hub.harness.clock().advance(16);
            stage.touch(engine::Touch::Phase::Moved, down + by);
        }
        stage.touch(engine::Touch::Phase::Ended, down + move.to);
    } else if (move.to.isNull()) {
        hub.harness.tap(down);
    } else {
        hub.harness.drag(down, down + move.to, 4);
    }
    hub.harness.clock().advance(0);
    EXPECT_EQ(place.opened(hub), move.opens) << move.what << " on " << place.what;
}

INSTANTIATE_TEST_SUITE_P(
    , LaunchDrags, ::testing::Combine(::testing::ValuesIn(places), ::testing::ValuesIn(moves)),
    [](const auto& info) {
        QString name = QString(std::get<0>(info.param).what) + " " + std::get<1>(info.param).what;
        name.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return name.toStdString();
    });

} // namespace
