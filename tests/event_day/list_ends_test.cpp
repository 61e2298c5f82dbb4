#include "engine/text.h"
#include "event_day/day_schedule.h"
#include "event_day/event_gallery.h"
#include "event_day/find_athlete.h"
#include "event_day/leaderboard.h"
#include "event_day/photo_detail.h"
#include "event_day/photo_grid.h"
#include "event_day/results_view.h"
#include "hub_fixture.h"
#include "support/taps.h"

#include <QRegularExpression>

namespace {

using namespace testing_support;

class ListEnds;

/// A list of the hub that runs on past the screen's foot, and the last thing in it.
struct ListEnd {
    const char* what;
    void (*open)(ListEnds&);
    engine::ScrollView* (*list)(ListEnds&);
    /// The last items, as they are drawn.
    std::vector<const engine::Node*> (*last)(ListEnds&);
    /// Where on the screen the last item that answers a tap is tapped, once scrolled to the end.
    QPointF (*tapAt)(ListEnds&);
    /// Whether that tap opened what the item stands for.
    bool (*opened)(ListEnds&);
};

void PrintTo(const ListEnd& end, std::ostream* out)
{
    *out << end.what;
}

class ListEnds : public HubTest, public ::testing::WithParamInterface<ListEnd> {
public:
    using HubTest::centreOf;
    using HubTest::harness;
    using HubTest::hub;
    using HubTest::legacyRequests;
    using HubTest::openSchedule;
    using HubTest::services;

    void openMaps()
    {
        harness.tap({255, 160});
        harness.pass(700);
        harness.tap({255, 290});
        harness.pass(500);
    }
    /// The gallery with its first two pages, twenty photos in ten rows: more than the grid's
    /// first 1200 points.
    void openTwoGalleryPages()
    {
        openGallery();
        ASSERT_TRUE(untilThumbnails(10));
        legacy().hold("page=4");
        harness.drag({160, 400}, {160, 150}, 8);
        harness.drag({160, 400}, {160, 150}, 8);
        ASSERT_TRUE(untilThumbnails(20));
    }
    /// Twelve runners in the 5k: more texts than the ten rows that answer taps.
    void openLeaderboard()
    {
        harness.drag({250, 300}, {170, 300}, 6);
        harness.pass(1000);
        QStringList bibs, times, places;
        for (int runner = 1; runner <= 12; ++runner) {
            bibs << QString::number(2000 + runner);
            times << QString("0:%1:00").arg(40 + runner);
            places << QString::number(runner);
        }
        leaderboard.next.fiveK = {bibs, times, places};
        harness.tap({160, 140 + 230 + 21}); // reload
        leaderboard.deliver();
        harness.pass(1100);
        ASSERT_TRUE(hub().leaderboard().isBuilt());
    }
    /// Fourteen runners of one name: more rows than the chooser's first 600 points hold.
    void openChooser()
    {
        harness.tap({160, 165 + 220 + 25});
        harness.pass(200);
        QJsonArray runners;
        for (int runner = 1; runner <= 14; ++runner)
            runners.append(QJsonObject{{"firstname", "Kenji"},
                                       {"lastname", "S"},
                                       {"bib", QString::number(3000 + runner)},
                                       {"city", QString("Town%1").arg(runner)}});
        legacy().answer("byname", demo::jsonListReply(runners));
        submit(hub().findAthlete().field(), "Kenji S");
        ASSERT_TRUE(harness.until([&] { return shows("Multiple Runners Found - Choose One"); }));
    }
    static constexpr const char* lastRunner = "Kenji  S   Bib #:  3014";
    /// The scroll view that holds `node`.
    static engine::ScrollView* scrollOf(const engine::Node* node)
    {
        for (QGraphicsItem* item = node ? node->parentItem() : nullptr; item;
             item = item->parentItem())
            if (auto* scroll = dynamic_cast<engine::ScrollView*>(item))
                return scroll;
        return nullptr;
    }
    const engine::Node* inList(const QString& id) { return withId(*GetParam().list(*this), id); }
    std::vector<const engine::Node*> ends(const QString& id) { return {inList(id)}; }
    /// A point in the lower part of `node`, which the screen's foot cut off.
    static QPointF lowerPart(const engine::Node& node)
    {
        const QRectF box = node.sceneBoundingRect();
        return {box.center().x(), box.bottom() - 12};
    }
};

const ListEnd listEnds[] = {
    {"the schedule's Sunday card", [](ListEnds& test) { test.openSchedule(); },
     [](ListEnds& test) { return &test.hub().scheduleScrollView(); },
     [](ListEnds& test) { return test.ends("sunday"); },
     [](ListEnds& test) { return ListEnds::lowerPart(*test.inList("sunday")); },
     [](ListEnds& test) {
         return test.hub().schedule().day() && test.services().titleBar.nameText.text() == "Sunday";
     }},
    {"the last course map", [](ListEnds& test) { test.openMaps(); },
     [](ListEnds& test) { return &test.hub().courseMapScrollView(); },
     [](ListEnds& test) { return test.ends("mapImg5"); },
     [](ListEnds& test) { return ListEnds::lowerPart(*test.inList("mapImg5")); },
     [](ListEnds& test) {
         const QStringList addresses = test.services().settings.courseMapAddresses.split(' ');
         return test.harness.browser.opened.size() == 1 &&
                test.harness.browser.opened.front().toString() == addresses[4];
     }},
    {"the event gallery's last row", [](ListEnds& test) { test.openTwoGalleryPages(); },
     [](ListEnds& test) { return test.hub().gallery().grid(); },
     [](ListEnds& test) { return test.ends("20.png"); },
     [](ListEnds& test) { return ListEnds::lowerPart(*test.inList("20.png")); },
     [](ListEnds& test) {
         return test.hub().photoDetail().isOpen() &&
                test.hub().photoDetail().selectedPhotoFile() == "20.png";
     }},
    {"the leaderboard's last row", [](ListEnds& test) { test.openLeaderboard(); },
     [](ListEnds& test) { return &test.hub().resultsScrollView(); },
     // The bibs of the last two rows, past the ten that answer taps.
     [](ListEnds& test) -> std::vector<const engine::Node*> {
         return {test.harness.visibleText("2011"), test.harness.visibleText("2012")};
     },
     // Only the first ten rows answer: the tenth, on its bib.
     [](ListEnds& test) { return test.harness.visibleText("2010")->sceneBoundingRect().center(); },
     [](ListEnds& test) {
         const QList<demo::Request> asked = test.legacyRequests("raceresults");
         return !asked.isEmpty() && asked.back().target.endsWith("/2010");
     }},
    {"the runner chooser's last row", [](ListEnds& test) { test.openChooser(); },
     [](ListEnds& test) {
         return ListEnds::scrollOf(test.harness.visibleText(ListEnds::lastRunner));
     },
     [](ListEnds& test) -> std::vector<const engine::Node*> {
         return {test.harness.visibleText(ListEnds::lastRunner)};
     },
     [](ListEnds& test) {
         return ListEnds::centreOf(*test.harness.visibleText(ListEnds::lastRunner));
     },
     [](ListEnds& test) { return test.harness.visibleText("Town14") != nullptr; }},
};

TEST_P(ListEnds, ScrolledToItsEndTheLastItemLiesWithinTheScreenUncoveredAndOpens)
{
    const ListEnd& list = GetParam();
    list.open(*this);
    if (HasFatalFailure())
        return;
    engine::ScrollView* view = list.list(*this);
    ASSERT_TRUE(view);
    // As far as a finger can take it: flick after flick.
    for (int flick = 0; flick < 12; ++flick) {
        harness.drag({160, 440}, {160, 100}, 5);
        harness.settle(3000);
    }
    for (const engine::Node* last : list.last(*this)) {
        ASSERT_TRUE(last);
        const QRectF shown = last->sceneBoundingRect();
        EXPECT_LE(shown.bottom(), engine::Stage::height) << "cut at the screen's foot";
        EXPECT_GE(shown.top(), 60) << "under the title bar";
        // Nothing drawn over its lower part: no end marker, no bar.
        const QGraphicsItem* seen = seenAt(harness.stage(), lowerPart(*last));
        EXPECT_TRUE(seen == last || last->isAncestorOf(seen)) << "covered";
    }

    harness.tap(list.tapAt(*this));
    EXPECT_TRUE(harness.until([&] { return list.opened(*this); }));
}

INSTANTIATE_TEST_SUITE_P(Hub, ListEnds, ::testing::ValuesIn(listEnds),
                         [](const ::testing::TestParamInfo<ListEnd>& info) {
                             QString name = info.param.what;
                             name.remove(QRegularExpression("[^A-Za-z]"));
                             return name.toStdString();
                         });

} // namespace
