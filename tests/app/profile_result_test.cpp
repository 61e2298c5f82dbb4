/*
 * Opens the result page for the demo user's first own result and checks what it asks the server,
 * what it shows and where its taps lead. The fixture signs in, starts in the hub and fetches the
 * results once; open() then makes the page and gathers its new titles. The page fills in two
 * steps, first the looked-up result and then the photo tiles, so the tests wait for the text or
 * tiles they need. Demo servers can change, hold or release a reply, which gives the empty, late
 * and overfull cases.
 */
#include "components/photo_tile.h"
#include "components/profile_result_page.h"
#include "components/result_sheet.h"
#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/text.h"
#include "hub_steps.h"
#include "race_hub/athlete_photo_detail.h"
#include "shell/account.h"
#include "shell/backend.h"
#include "support/taps.h"

namespace {

using namespace hub_steps;
namespace sample = demo::sample;

/// The demo account's results, as the profile gets them.
std::vector<shell::RaceResult> ownResults(AppHarness& harness)
{
    engine::Lifetime owner;
    std::optional<std::vector<shell::RaceResult>> results;
    // The request carries the token, so it has to wait until the account has one.
    harness.until([&] { return harness.services().account.userToken().has_value(); });
    harness.services().backend.GetUserDetailsShort(
        harness.services().account.userToken(), owner,
        [&](const auto& reply) { results = reply.value.results; });
    harness.until([&] { return results.has_value(); });
    // A reply that never came gives an empty list, which the fixture's size check turns into a
    // failure.
    return results.value_or(std::vector<shell::RaceResult>{});
}

// Gives an empty list while the page has no sheet, so it can be polled straight after opening. The
// tiles come in the content's order, not by column.
QList<components::PhotoTile*> tilesOf(components::ProfileResultPage& page)
{
    QList<components::PhotoTile*> tiles;
    if (!page.sheet())
        return tiles;
    for (engine::Node* node : page.sheet()->scroll().content().nodes())
        if (auto* tile = dynamic_cast<components::PhotoTile*>(node))
            tiles << tile;
    return tiles;
}

class ProfileResult : public ::testing::Test {
protected:
    // A fatal check that fails here keeps GoogleTest from running the test's body, so open() can
    // take results.front() without looking.
    void SetUp() override
    {
        signedInBefore(harness);
        ASSERT_TRUE(harness.startInHub());
        harness.settle(3000);
        results = ownResults(harness);
        ASSERT_EQ(results.size(), 3u);
    }

    // The hook is set as soon as the page is made, while the lookup's reply is still to come, so
    // the title that reply brings is caught. Titles add up over the openings of one test.
    components::ProfileResultPage& open()
    {
        components::ProfileResultPage& page = hub(harness).openProfileResult(results.front());
        page.onRetitle([this](const QString& title) { titles << title; });
        return page;
    }

    AppHarness harness;
    std::vector<shell::RaceResult> results;
    QStringList titles;
};

TEST_F(ProfileResult, LooksTheResultUpByEventNameAndShowsItWithTheFirstThreePhotos)
{
    components::ProfileResultPage& page = open();
    ASSERT_TRUE(shows(harness, "Share Your Results to Win"));
    EXPECT_EQ(targets(harness, "bybib"),
              QByteArrayList{"/marvo-server/raceresults/bybib/Golden%20Bay%20Marathon/1042"});
    EXPECT_EQ(titles, QStringList{"Results"});
    for (const char* shown : {"Alex Rivera", "Bib # 1042", "Golden Bay Marathon"})
        EXPECT_TRUE(harness.visibleText(shown)) << shown;
    for (const char* absent : {"CONGRATULATIONS!", "Overall", "Pace", "Gender Rank"})
        EXPECT_FALSE(harness.visibleText(absent)) << absent;

    ASSERT_TRUE(shows(harness, "3 Photos Of Alex Rivera >"));
    EXPECT_EQ(targets(harness, "bib=1042"),
              QByteArrayList{"/marvo-server/raceimages/search?eventId=101&bib=1042"});
    ASSERT_TRUE(harness.until([&] { return tilesOf(page).size() == 3; }));
    QList<double> columns;
    for (const components::PhotoTile* tile : tilesOf(page)) {
        columns << tile->x();
        EXPECT_EQ(tile->y(), 310);
    }
    // The columns are 105 points apart around the middle at 160. Sorting keeps the check
    // independent of the order in which the content holds the tiles.
    std::sort(columns.begin(), columns.end());
    EXPECT_EQ(columns, QList<double>({55, 160, 265}));
}

TEST_F(ProfileResult, ItsFollowToggleWritesTheMarkerAndSwapsItsBareButtons)
{
    components::ProfileResultPage& page = open();
    ASSERT_TRUE(shows(harness, "Share Your Results to Win"));
    EXPECT_FALSE(page.followToggle()) << "the page makes no follow button of its own";
    components::FollowToggle* toggle = page.makeFollowToggle();
    ASSERT_TRUE(toggle);
    tapFollowToggle(harness, *toggle, page.profileResultsView());
}

TEST_F(ProfileResult, CountsEveryPhotoAndShowsAtMostThree)
{
    struct Row {
        int photos;
        QString line;
        int tiles;
    };
    // The text counts what the server found, while the tiles stop at three: 5 photos give 3 tiles,
    // 0 give none.
    const Row rows[] = {{5, "5 Photos Of Alex Rivera >", 3}, {0, "0 Photos Of Alex Rivera >", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.photos);
        QJsonArray photos;
        for (int number = 1; number <= row.photos; ++number)
            photos << QJsonObject{
                {"id", 101000 + number},
                {"filePath", harness.standIns.photos().url() +
                                 QString("/photos/%1-1042.jpg").arg(101000 + number)}};
        harness.standIns.backend().answer("bib=1042", demo::jsonListReply(photos));
        components::ProfileResultPage& page = open();
        ASSERT_TRUE(shows(harness, row.line));
        harness.until([&] { return tilesOf(page).size() == row.tiles; });
        EXPECT_EQ(tilesOf(page).size(), row.tiles);
    }
}

TEST_F(ProfileResult, ALookupThatFindsNothingLeavesThePageEmptyAndSaysNothing)
{
    harness.standIns.backend().answer("bybib", demo::jsonListReply({}));
    components::ProfileResultPage& page = open();
    ASSERT_TRUE(harness.until([&] { return !targets(harness, "bybib").isEmpty(); }));
    // The request has gone out; this gives its empty reply time to arrive, so that the page is not
    // merely still waiting.
    harness.pass(500);
    EXPECT_TRUE(page.profileResultsView().nodes().isEmpty());
    EXPECT_FALSE(harness.alerts().isShowing());
    EXPECT_TRUE(titles.isEmpty());
}

TEST_F(ProfileResult, ItsUploadBelongsToItsResultsEventNotToTheLastRacePage)
{
    hub(harness).buildRacePage(false, 1); // Another event's page, opened last.
    ASSERT_TRUE(harness.until(
        [&] { return harness.services().handOver.individualResultsVar.has_value(); }));
    harness.tap(backArrow);
    open();
    ASSERT_TRUE(shows(harness, "Share Your Results to Win"));
    harness.tap(uploadBar);
    EXPECT_EQ(harness.services().handOver.uploadRaceId, sample::bigRace.id);
    // Gives the check above its weight: the last race page still names another event, so the
    // upload's id cannot have come from there.
    EXPECT_NE(harness.services().handOver.individualResultsVar->id, sample::bigRace.id);
}

TEST_F(ProfileResult, APhotoOpensLargeOnATapAndNotOnADragOfMoreThanTenPointsEitherWay)
{
    components::ProfileResultPage& page = open();
    ASSERT_TRUE(harness.until([&] { return tilesOf(page).size() == 3; }));
    harness.settle(1000);
    components::PhotoTile* tile = nullptr;
    // Picks the middle tile by its place, as the list is not ordered by column.
    for (components::PhotoTile* shown : tilesOf(page))
        if (shown->pos() == QPointF(160, 310))
            tile = shown;
    ASSERT_TRUE(tile);
    engine::ScrollView& scroll = page.sheet()->scroll();
    for (const testing_support::TileTouch& touch : testing_support::tileTouches) {
        SCOPED_TRACE(touch.what);
        const QPointF centre = tile->sceneBoundingRect().center();
        ASSERT_TRUE(testing_support::liesOn(harness.stage(), centre + touch.down,
                                            testing_support::Spot::Icon));
        testing_support::touchTile(harness, centre, touch);
        if (!touch.opens) {
            EXPECT_FALSE(hub(harness).profilePhoto());
            // Lets a scroll started by the drag run out before going back to the top, so that the
            // next touch finds the tile where this one did.
            harness.settle(1000);
            scroll.scrollToTop();
            continue;
        }
        ASSERT_TRUE(hub(harness).profilePhoto());
        EXPECT_EQ(hub(harness).profilePhoto()->sharePhotoFile(), tile->id() + ".png");
        EXPECT_TRUE(harness.visibleText("Photos"));
        harness.tap({160, 390}); // The photo, over the page beneath: nothing changes.
        EXPECT_TRUE(hub(harness).profilePhoto());
        harness.settle(600); // The arrow slides in.
        harness.tap(backArrow);
        EXPECT_FALSE(hub(harness).profilePhoto());
        EXPECT_EQ(hub(harness).profileResult(), &page) << "the arrow closes the photo alone";
        EXPECT_TRUE(harness.visibleText("Share Your Results to Win"));
    }
}

TEST_F(ProfileResult, APanelThatTakesThePageAwayGetsNoTileLater)
{
    harness.standIns.photos().hold();
    components::ProfileResultPage& page = open();
    ASSERT_TRUE(shows(harness, "3 Photos Of Alex Rivera >"));
    // The downloads are under way but unanswered when the group goes, so a late photo has its
    // chance to add a tile.
    ASSERT_TRUE(harness.until([&] { return harness.standIns.photos().requests().size() >= 3; }));
    page.profileResultsView().remove(); // As a panel's group going takes the page with it.
    harness.standIns.photos().release();
    harness.pass(1000);
    hub(harness).closeProfileResult();
    for (QGraphicsItem* item : harness.stage().items()) {
        auto* tile = dynamic_cast<components::PhotoTile*>(item);
        // A tile marked as removed counts as gone even if the stage still lists it.
        EXPECT_FALSE(tile && !tile->isRemoved());
    }
}

} // namespace
