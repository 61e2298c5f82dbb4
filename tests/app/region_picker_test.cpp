#include "account_steps.h"
#include "engine/button.h"
#include "engine/shapes.h"
#include "race_hub/event_list.h"
#include "race_hub/race_hub.h"
#include "race_hub/race_page.h"
#include "race_hub/region_picker.h"
#include "shell/settings.h"
#include "standins/samples.h"
#include "support/app_harness.h"
#include "support/race_hub_scene.h"

namespace {

using testing_support::AppHarness;
namespace sample = demo::sample;

// Numbers count from 1. Button 1 sits at y 120, off the even spacing that starts at 115: button 2
// is at 162.5, button 7 at 400 and button 8 at 447.5.
QPointF regionButton(int number)
{
    return {160, number == 1 ? 120 : 115 + 47.5 * (number - 1)};
}
/// Rows of the region's list, whose view starts at y 90.
QPointF regionRow(int number)
{
    // Rows are 80 apart, so row 1 is tapped at y 140 and row 2 at 220. The points are fixed on the
    // stage and fit only a list that has not been scrolled.
    return {160, 90 + 20 + 30 + 80.0 * (number - 1)};
}

// The same point serves while the picker is open and while it is closed, so a tap here toggles it.
const QPointF selectButton{160, 75};

// Opens the picker through its listener, not by a tap, once the hub has had time to come to rest.
// A failed ASSERT_TRUE returns from this helper alone; the calling test carries on.
void openPicker(AppHarness& harness)
{
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    hub(harness).regionPicker().regionPickerListener();
}

TEST(RegionPicker, EachButtonShowsTheRegionItNamesInItsColour)
{
    struct Row {
        int button;
        const char* label;
        const char* request;
        QColor colour;
        sample::Event firstEvent;
    };
    // The button number is a place in the picker, not the id that is sent: button 1 asks for
    // region 6, button 7 for region 1 and button 8 for region 3.
    const Row rows[] = {
        {1, "Atlanta", "events/region/6", engine::rgb(109, 154, 190), {106, "Peach Blossom Half"}},
        {7, "San Francisco", "events/region/1", engine::rgb(55, 110, 171), sample::bigRace},
        {8, "Seattle", "events/region/3", engine::rgb(122, 165, 104), sample::unpostedRace},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        AppHarness harness;
        openPicker(harness);
        ASSERT_TRUE(harness.visibleText(row.label));
        // Starting from the past list gives the later showsPast check its meaning: the pick itself
        // has to bring the upcoming list back.
        hub(harness).eventList().switchList(); // The past list shows beneath.
        harness.tap(regionButton(row.button));
        // The colour is read before any wait, so it has to change with the tap and not with the
        // reply.
        EXPECT_EQ(hub(harness).eventList().regionRectangle().fill(), row.colour);
        ASSERT_TRUE(harness.until([&] { return !hub(harness).regionPicker().isOpen(); }));
        EXPECT_TRUE(harness.until([&] { return harness.visibleText(row.firstEvent.name); }));
        EXPECT_EQ(harness.standIns.backend().requests("region/").value(0).target,
                  QByteArray("/marvo-server/") + row.request);
        // Portland stands on a picker button and is picked in none of the rows, so its absence
        // shows that the buttons have gone. The picked region's own name would not do, as it stays
        // on show.
        EXPECT_FALSE(harness.visibleText("Portland"));

        // The region's events are the upcoming list, and a row opens its event.
        EXPECT_FALSE(hub(harness).eventList().showsPast());
        harness.tap(regionRow(1));
        ASSERT_TRUE(hub(harness).racePage());
        EXPECT_EQ(hub(harness).racePage()->event().id, row.firstEvent.id);
    }
}

TEST(RegionPicker, ARegionWithoutEventsInvitesEventDirectors)
{
    AppHarness harness;
    openPicker(harness);
    harness.tap(regionButton(2));
    ASSERT_TRUE(harness.until([&] { return !hub(harness).regionPicker().isOpen(); }));
    // The invitation is not there yet when the picker closes; it has to come up within the 500
    // that follow.
    EXPECT_FALSE(harness.visibleText("Events Coming Soon"));
    harness.pass(500);
    engine::Text* soon = harness.visibleText("Events Coming Soon");
    ASSERT_TRUE(soon);
    EXPECT_EQ(soon->colour(), engine::rgb(89, 87, 151));
    harness.tap({160, 90 + 20 + 140});
    ASSERT_EQ(harness.browser.opened.size(), 1);
    EXPECT_EQ(harness.browser.opened[0].toString(),
              harness.services().settings.eventDirectorSignUpURL);

    // Another region's events take the invitation's place.
    hub(harness).regionPicker().regionPickerListener();
    harness.tap(regionButton(7));
    ASSERT_TRUE(harness.until([&] { return harness.visibleText(sample::bigRace.name); }));
    // Waits longer than the 500 the invitation was given above, so one that came up late over the
    // new rows would still be caught.
    harness.pass(1000);
    EXPECT_FALSE(harness.visibleText("Events Coming Soon"));
}

TEST(RegionPicker, ThePastListShowsNoneOfTheRegionsChoice)
{
    AppHarness harness;
    openPicker(harness);
    race_hub::EventList& list = hub(harness).eventList();
    // Read before any region is picked, this is the colour the past list has to return to.
    const QColor brand = list.regionRectangle().fill();
    harness.tap(regionButton(2)); // Austin, which has no events.
    ASSERT_TRUE(harness.until([&] { return harness.visibleText("Events Coming Soon"); }));
    const QPointF addEvent{160, 90 + 20 + 140};
    const QColor austin = engine::rgb(89, 87, 151);

    // Side-menu row 1, as a person picks "Past Events", and back.
    const auto switchByMenu = [&] {
        harness.tap(account_steps::menuButton);
        harness.pass(600);
        harness.tap(account_steps::row(1));
        harness.pass(1000);
    };
    switchByMenu();
    ASSERT_TRUE(list.showsPast());
    EXPECT_TRUE(harness.visibleText("Past Events"));
    for (const char* gone : {"Events Coming Soon", "Add Event", "Austin"})
        EXPECT_FALSE(harness.visibleText(gone)) << gone;
    EXPECT_EQ(list.regionRectangle().fill(), brand);
    // The same point is tapped in both lists: it must do nothing here and open the sign-up page
    // once the region's list is back.
    harness.tap(addEvent);
    EXPECT_TRUE(harness.browser.opened.empty()) << "the invitation answered under the past rows";

    switchByMenu();
    ASSERT_FALSE(list.showsPast());
    for (const char* back : {"Events Coming Soon", "Add Event", "Austin"})
        EXPECT_TRUE(harness.visibleText(back)) << back;
    EXPECT_EQ(list.regionRectangle().fill(), austin);
    harness.tap(addEvent);
    // A count of one, not two, also confirms that the earlier tap under the past rows opened
    // nothing, even late.
    EXPECT_EQ(harness.browser.opened.size(), 1u);

    // A past row sits where the first region row did, and opens its race.
    switchByMenu();
    harness.tap(regionRow(1));
    ASSERT_TRUE(hub(harness).racePage());
    EXPECT_EQ(hub(harness).racePage()->event().id, list.raceDataTableDL2()->front().id);
}

TEST(RegionPicker, TheSelectButtonOpensAndClosesIt)
{
    AppHarness harness;
    openPicker(harness);
    race_hub::RegionPicker& picker = hub(harness).regionPicker();
    EXPECT_TRUE(picker.isOpen());
    for (const char* name : {"Atlanta", "Austin", "Boston", "Charlotte", "New York", "Portland",
                             "San Francisco", "Seattle"})
        EXPECT_TRUE(harness.visibleText(name)) << name;
    // Its own button lies above it: a tap there closes it without a choice.
    ASSERT_TRUE(harness.visibleText("Choose A Region"));
    harness.tap(selectButton);
    EXPECT_FALSE(picker.isOpen());
    EXPECT_FALSE(harness.visibleText("Atlanta"));
    EXPECT_FALSE(harness.visibleText("Choose A Region")) << "the list is as it was";
    // Closing by the select button is no choice, so the server must not have been asked for a
    // region.
    EXPECT_EQ(harness.standIns.backend().requests("region/").size(), 0);
    // The list takes touches again.
    harness.tap(testing_support::eventRow(1));
    EXPECT_TRUE(hub(harness).racePage());
}

TEST(RegionPicker, ItsButtonNamesThePickedRegionAndOpensThePickerAgain)
{
    AppHarness harness;
    openPicker(harness);
    race_hub::RegionPicker& picker = hub(harness).regionPicker();
    harness.tap(regionButton(3));
    ASSERT_TRUE(harness.until([&] { return !picker.isOpen(); }));
    // After a pick the button outlives the closed picker and carries the region's name, unlike a
    // picker closed with no region chosen, whose label goes with it.
    ASSERT_TRUE(picker.raceSelectWidgetButton());
    EXPECT_EQ(picker.raceSelectWidgetButton()->label(), "Boston");
    harness.tap(selectButton);
    EXPECT_TRUE(picker.isOpen());
    harness.tap(selectButton);
    EXPECT_FALSE(picker.isOpen());
    ASSERT_TRUE(picker.raceSelectWidgetButton()) << "the region on show keeps its button";
    EXPECT_EQ(picker.raceSelectWidgetButton()->label(), "Boston");
}

} // namespace
