/*
 * Plays one table of finger moves against three lists in the hub and checks whether the item under
 * the finger opens. An Opener brings the functions that reach a list, find it, ask whether its
 * item has opened and go back, while the fixture holds the navigation they call. The test opens
 * the list once; then, for each move, it scrolls to the top, plays the move, compares the outcome
 * and goes back, so that each row starts from the same state.
 */
#include "event_day/athlete_gallery.h"
#include "event_day/day_schedule.h"
#include "event_day/event_gallery.h"
#include "event_day/find_athlete.h"
#include "event_day/photo_detail.h"
#include "event_day/photo_grid.h"
#include "hub_fixture.h"
#include "standins/samples.h"

#include <QRegularExpression>

namespace {

using namespace testing_support;

// Declared ahead because the two types need each other: Opener's function pointers take the
// fixture, and the fixture takes Opener as its parameter.
class TapOrDrag;

/// Something in a list that scrolls only up and down, which a tap opens.
struct Opener {
    const char* what;
    void (*open)(TapOrDrag&);
    // To be called only after `open` has succeeded: the runner's row dereferences a grid that may
    // be null before then.
    engine::ScrollView* (*list)(TapOrDrag&);
    QPointF centre;
    bool (*opened)(TapOrDrag&);
    /// Back to the list, from what the tap opened.
    void (*back)(TapOrDrag&);
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const Opener& opener, std::ostream* out)
{
    *out << opener.what;
}

/// A finger on it: where it comes down and where it lifts, from the centre. Only more than 10
/// points up or down is a drag, which the list takes; however far sideways, it is a tap.
struct Move {
    const char* what;
    QPointF down;
    QPointF up;
    bool opens;
};

constexpr Move moves[] = {
    {"a tap", {0, 0}, {0, 0}, true},
    {"ten points down", {0, 0}, {0, 10}, true},
    {"eleven points down", {0, 0}, {0, 11}, false},
    {"eleven points up", {0, 0}, {0, -11}, false},
    {"eighty points up", {0, 40}, {0, -40}, false},
    {"eighteen points sideways", {-9, 0}, {9, 0}, true},
    {"eighty points sideways", {-40, 0}, {40, 0}, true},
};

// The using declarations make these members public, since the lambdas in `openers` stand outside
// the class.
class TapOrDrag : public HubTest, public ::testing::WithParamInterface<Opener> {
public:
    using HubTest::harness;
    using HubTest::hub;
    using HubTest::openSchedule;

    void openFirstGalleryPage()
    {
        openGallery();
        ASSERT_TRUE(untilThumbnails(10));
    }
    void openAthleteGrid()
    {
        harness.tap({160, 165 + 220 + 25});
        harness.pass(200);
        submit(hub().findAthlete().field(), demo::sample::winner.bib);
        ASSERT_TRUE(harness.until([&] { return shows("Found : 3 Pictures"); }));
        harness.tap({270 + 17.5, 410 + 17.5}); // the photos' arrow
        ASSERT_TRUE(harness.until([&] {
            const event_day::PhotoGrid* grid = hub().athleteGallery().grid();
            return grid && grid->thumbnailCount() == 3;
        }));
    }
};

const Opener openers[] = {
    {"the schedule's Friday card", [](TapOrDrag& test) { test.openSchedule(); },
     [](TapOrDrag& test) { return &test.hub().scheduleScrollView(); }, QPointF(160, 60 + 80),
     [](TapOrDrag& test) { return test.hub().schedule().day() != nullptr; },
     [](TapOrDrag& test) {
         test.harness.tap({40, 40});
     }},
    {"the event gallery's first photo", [](TapOrDrag& test) { test.openFirstGalleryPage(); },
     [](TapOrDrag& test) { return test.hub().gallery().grid(); }, QPointF(240, 60 + 80),
     [](TapOrDrag& test) { return test.hub().photoDetail().isOpen(); },
     [](TapOrDrag& test) {
         test.harness.tap({40, 40});
     }},
    {"a runner's first photo", [](TapOrDrag& test) { test.openAthleteGrid(); },
     [](TapOrDrag& test) { return &test.hub().athleteGallery().grid()->view(); },
     QPointF(240, 60 + 80), [](TapOrDrag& test) { return test.hub().photoDetail().isOpen(); },
     // The panel's back button would go to the hub; the page alone goes.
     [](TapOrDrag& test) { test.hub().photoDetail().close(); }},
};

TEST_P(TapOrDrag, OnlyAMoveOfMoreThanTenPointsUpOrDownScrollsTheListInsteadOfOpening)
{
    const Opener& opener = GetParam();
    opener.open(*this);
    // A failed ASSERT returns only from the helper it stands in, so the test has to stop here
    // itself.
    if (HasFatalFailure())
        return;
    engine::ScrollView* list = opener.list(*this);
    ASSERT_TRUE(list);
    for (const Move& move : moves) {
        SCOPED_TRACE(move.what);
        // The centres hold for an unscrolled list; an earlier drag may have moved the item away
        // from under the finger.
        list->scrollToTop();
        harness.settle(1000);
        if (move.down == move.up)
            harness.tap(opener.centre + move.down);
        else
            harness.drag(opener.centre + move.down, opener.centre + move.up, 4);
        harness.pass(300);
        EXPECT_EQ(opener.opened(*this), move.opens);
        // Only the eighty points up get here: -40 - 40 is -80. Eleven points up give -11 and are
        // judged by not opening alone.
        if ((move.up - move.down).y() < -20) {
            EXPECT_GT(list->contentOffset().y(), 0) << "the list took the drag";
        }
        if (opener.opened(*this)) {
            opener.back(*this);
            // If the page stayed open, the remaining moves would land on it and not on the list.
            ASSERT_FALSE(opener.opened(*this));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Hub, TapOrDrag, ::testing::ValuesIn(openers),
                         [](const ::testing::TestParamInfo<Opener>& info) {
                             QString name = info.param.what;
                             // GoogleTest takes only letters, digits and underscores in these
                             // names: "a runner's first photo" becomes "arunnersfirstphoto".
                             name.remove(QRegularExpression("[^A-Za-z]"));
                             return name.toStdString();
                         });

} // namespace
