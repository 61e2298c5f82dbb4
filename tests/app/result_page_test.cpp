/*
 * Opens result pages from the leaderboard and follows them through their photos, the photo detail,
 * sharing and the upload bar. Photos arrive after the page does, so the tests wait until the
 * expected tiles exist before they tap one. A detail lies over its result page, which lies over
 * the leaderboard, and the back arrow takes off one layer per tap. Taps use fixed stage points,
 * which hold only while the page is scrolled to its top and has come to rest.
 */
#include "components/photo_tile.h"
#include "components/result_sheet.h"
#include "components/share_bar.h"
#include "engine/button.h"
#include "engine/text.h"
#include "hub_steps.h"
#include "race_hub/athlete_photo_detail.h"
#include "race_hub/athlete_photos.h"
#include "race_hub/result_page.h"
#include "share_steps.h"
#include "shell/hand_over.h"
#include "support/taps.h"

namespace {

using namespace hub_steps;
namespace sample = demo::sample;

// Looks only at the nodes the group itself lists, without descending into nested groups, and keeps
// their order.
QList<components::PhotoTile*> tilesOn(engine::Group& group)
{
    QList<components::PhotoTile*> tiles;
    for (engine::Node* node : group.nodes())
        if (auto* tile = dynamic_cast<components::PhotoTile*>(node))
            tiles << tile;
    return tiles;
}

/// The result pages' tiles, wherever they are; the race page's strip names its tiles otherwise.
int resultTilesAnywhere(AppHarness& harness)
{
    // Searches the whole stage, so a tile added after its page closed is found too. Tiles marked
    // as removed are left out, since they can still be among the stage's items.
    int tiles = 0;
    for (QGraphicsItem* item : harness.stage().items())
        if (auto* tile = dynamic_cast<components::PhotoTile*>(item);
            tile && !tile->isRemoved() && tile->id().startsWith("image"))
            ++tiles;
    return tiles;
}

TEST(ResultPage, ShowsTheResultOverTheLeaderboardWithTheAthletesPhotos)
{
    AppHarness harness;
    race_hub::ResultPage* page = openResult(harness, sample::winner.bib);
    ASSERT_TRUE(page);
    const shell::RaceResult& result = page->result();
    for (const QString& shown :
         {QString("Bib # 1001"), QString("Imani Kestrel"), QString(sample::bigRace.name),
          QString("Results"), QString("CONGRATULATIONS!"), QString("Overall Rank"),
          result.timeofficialdisplay, *result.timePace, result.splits.front(), QString("1 ")})
        EXPECT_TRUE(shows(harness, shown)) << shown.toStdString();
    ASSERT_TRUE(harness.until([&] { return !targets(harness, "bib=1001").isEmpty(); }));
    EXPECT_EQ(targets(harness, "bib=1001"),
              QByteArrayList{"/marvo-server/raceimages/search?eventId=101&bib=1001"});

    // Two photos: a grey square on each slot at once, a tile over it when its photo is in.
    engine::Group& content = page->sheet().scroll().content();
    ASSERT_TRUE(shows(harness, "View All >"));
    ASSERT_TRUE(harness.until([&] { return tilesOn(content).size() == 2; }));
    // Places are gathered and looked up without regard to order, so the test does not depend on
    // which photo comes in first.
    QList<QPointF> places;
    for (const components::PhotoTile* tile : tilesOn(content)) {
        places << tile->pos();
        EXPECT_TRUE(tile->id().startsWith("image1010")) << tile->id().toStdString();
    }
    EXPECT_TRUE(places.contains(QPointF(57.5, 310)));
    EXPECT_TRUE(places.contains(QPointF(160, 310)));
    // Slot 4 is back at the first x and 100 lower than the two photos, which shows where the grid
    // starts a new row.
    EXPECT_EQ(race_hub::AthletePhotos::slot(4), QPointF(57.5, 410));
}

TEST(ResultPage, ItsFollowToggleWritesTheMarkerAndSwapsItsBareButtons)
{
    AppHarness harness;
    race_hub::ResultPage* page = openResult(harness, sample::winner.bib);
    ASSERT_TRUE(page);
    EXPECT_FALSE(page->followToggle()) << "the page makes no follow button of its own";
    // The toggle exists only once it is asked for, so the test makes it before tapping.
    components::FollowToggle& toggle = page->makeFollowToggle();
    tapFollowToggle(harness, toggle, *board(harness)->overlayGroup());
    EXPECT_EQ(hub(harness).top(), board(harness)) << "the page stays";
}

TEST(ResultPage, ResultsNotInShowNAEverywhereAndStillAskForPhotos)
{
    AppHarness harness;
    openLeaderboard(harness, 3);
    ASSERT_TRUE(alertIs(harness, "Results Not Posted"));
    harness.tap(harness.alerts().buttonCentre(3));
    search(harness, sample::winner.bib);
    ASSERT_TRUE(alertIs(harness, "Results Are Not In Yet!"));
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"OK"});
    harness.tap(harness.alerts().buttonCentre(1));
    EXPECT_EQ(harness.visibleTexts().count("N/A"), 9);
    EXPECT_TRUE(harness.visibleText("CONGRATULATIONS!"));
    // The search for photos does not wait on results: event 103 has none posted, yet its photos
    // are asked for with the same bib.
    EXPECT_TRUE(harness.until(
        [&] { return !targets(harness, "raceimages/search?eventId=103&bib=1001").isEmpty(); }));
}

TEST(ResultPage, AnAthleteOnNoPhotoHasNoGrid)
{
    AppHarness harness;
    ASSERT_TRUE(openResult(harness, sample::unphotographed.bib));
    ASSERT_TRUE(shows(harness, "No Photos Found"));
    EXPECT_FALSE(harness.visibleText("View All >"));
}

TEST(ResultPage, APhotoOpensInItsDetailWhoseArrowLeadsBackToThePage)
{
    AppHarness harness;
    race_hub::ResultPage* page = openResult(harness, sample::winner.bib);
    ASSERT_TRUE(page);
    engine::Group& content = page->sheet().scroll().content();
    ASSERT_TRUE(harness.until([&] { return tilesOn(content).size() == 2; }));
    harness.settle(1000);

    // A drag that starts on a tile scrolls the page and opens nothing.
    const QPointF tile{57.5, 105 + 310 - 30};
    harness.drag(tile, tile - QPointF(0, 60));
    harness.settle(1000);
    EXPECT_FALSE(page->photoDetail());
    // The drag has moved the content, so the fixed tap point fits the tile again only from the
    // top.
    page->sheet().scroll().scrollToTop();

    harness.tap(tile);
    ASSERT_TRUE(page->photoDetail());
    // The first slot holds the race's second photo, the winner's first.
    EXPECT_EQ(page->photoDetail()->sharePhotoFile(), "image101002.png");
    EXPECT_TRUE(harness.visibleText("Photos"));
    // Kept to compare addresses: a tap that fell through to the tile beneath and opened another
    // detail would show as a different pointer.
    const race_hub::AthletePhotoDetail* detail = page->photoDetail();
    harness.tap({160, 390}); // Over a tile beneath.
    EXPECT_EQ(page->photoDetail(), detail);
    harness.settle(600); // The arrow slides in.
    harness.tap(backArrow);
    EXPECT_FALSE(page->photoDetail());
    EXPECT_EQ(board(harness)->resultPage(), page) << "the detail's arrow closes the detail alone";
    EXPECT_TRUE(harness.visibleText("Imani Kestrel"));
    harness.tap(backArrow);
    EXPECT_FALSE(board(harness)->resultPage());
}

TEST(ResultPage, AResultTileOpensOnATapAndNotOnADragOfMoreThanTenPointsEitherWay)
{
    AppHarness harness;
    race_hub::ResultPage* page = openResult(harness, sample::winner.bib);
    ASSERT_TRUE(page);
    engine::ScrollView& scroll = page->sheet().scroll();
    ASSERT_TRUE(harness.until([&] { return tilesOn(scroll.content()).size() == 2; }));
    harness.settle(1000);
    components::PhotoTile* tile = nullptr;
    // The tile is picked by its place, because its position in the list is not relied on.
    for (components::PhotoTile* shown : tilesOn(scroll.content()))
        if (shown->pos() == QPointF(160, 310))
            tile = shown;
    ASSERT_TRUE(tile);
    for (const testing_support::TileTouch& touch : testing_support::tileTouches) {
        SCOPED_TRACE(touch.what);
        // Offset and centre are taken anew for each touch, as a drag may scroll the content. The
        // offset is put back at the end of the round, so each touch starts from the same view.
        const QPointF offset = scroll.contentOffset();
        const QPointF centre = tile->sceneBoundingRect().center();
        // The touch must begin on the tile's icon; otherwise a touch that opens nothing would
        // prove nothing about dragging.
        ASSERT_TRUE(testing_support::liesOn(harness.stage(), centre + touch.down,
                                            testing_support::Spot::Icon));
        testing_support::touchTile(harness, centre, touch);
        if (touch.opens) {
            ASSERT_TRUE(page->photoDetail());
            EXPECT_EQ(page->photoDetail()->sharePhotoFile(), tile->id() + ".png");
            harness.settle(1000);
            harness.tap(backArrow);
        }
        // Waiting before the check lets any scrolling end and gives a detail that opened late the
        // time to appear.
        harness.settle(2000);
        ASSERT_FALSE(page->photoDetail());
        ASSERT_EQ(board(harness)->resultPage(), page);
        scroll.scrollTo(offset);
    }
}

TEST(ResultPage, TheAthletesPhotoIsSharedFromItsDetailAndEachOpeningStartsOff)
{
    AppHarness harness;
    ASSERT_TRUE(share_steps::twitterAuthorisedBefore(harness));
    race_hub::ResultPage* page = openResult(harness, sample::winner.bib);
    ASSERT_TRUE(page);
    ASSERT_TRUE(
        harness.until([&] { return tilesOn(page->sheet().scroll().content()).size() == 2; }));
    harness.settle(1000);
    const QPointF tile{57.5, 105 + 310 - 30};
    harness.tap(tile);
    ASSERT_TRUE(page->photoDetail());
    EXPECT_TRUE(harness.visibleText("Share"));

    harness.tap(share_steps::twitterToggle);
    ASSERT_TRUE(page->photoDetail()->shareBar().twitterIsOn());
    EXPECT_FALSE(page->photoDetail()->shareBar().facebookIsOn());
    harness.tap(share_steps::sendButton);
    ASSERT_TRUE(harness.until([&] { return harness.alerts().isShowing(); }));
    EXPECT_EQ(harness.alerts().current()->title, "Success1");
    // The photo sent must be, byte for byte, the file the detail shows. An unreadable file is read
    // as "none", so a missing file and an empty upload cannot pass as equal.
    const QString shown =
        harness.services().folders.temporary(page->photoDetail()->sharePhotoFile());
    EXPECT_EQ(share_steps::tweetedPhoto(harness), platform::readBytes(shown).value_or("none"));
    harness.tap(harness.alerts().buttonCentre(1));

    harness.settle(600);
    harness.tap(backArrow);
    // The same tile is opened a second time with the toggle left on before, so a detail that kept
    // its state would be caught.
    harness.tap(tile);
    ASSERT_TRUE(page->photoDetail());
    EXPECT_FALSE(page->photoDetail()->shareBar().twitterIsOn()) << "a new detail starts off";
}

TEST(ResultPage, ClosedBeforeItsPhotosCameItMakesNoTile)
{
    AppHarness harness;
    openLeaderboard(harness);
    // The race page's strip first, so that its downloads are over.
    using Map = components::PhotoDownloads::Map;
    // The size is checked first because none_of is true for an empty map, which would end the wait
    // before a single download had begun.
    ASSERT_TRUE(harness.until([&] {
        const auto& strip = hub(harness).photoDownloads().map(Map::downloadGroupThing).handles();
        return strip.size() == 6 && std::none_of(strip.begin(), strip.end(), [](const auto& held) {
                   return held.second.isPending();
               });
    }));
    // Held only now, after the strip's downloads are over, so that the hold affects the result
    // page's photos alone.
    harness.standIns.photos().hold();
    search(harness, "1050"); // On two photos of the race, neither of them in the strip.
    ASSERT_TRUE(harness.until([&] { return board(harness)->resultPage() != nullptr; }));
    // Six requests came from the strip and two come from this page, so at eight both of its
    // downloads are under way and still unanswered when the arrow is tapped.
    ASSERT_TRUE(harness.until([&] { return harness.standIns.photos().requests().size() == 8; }));
    harness.tap(backArrow);
    // Letting the photos go after the page has closed gives a download that was not stopped the
    // chance to leave a tile or a file behind.
    harness.standIns.photos().release();
    harness.pass(1000);
    EXPECT_EQ(resultTilesAnywhere(harness), 0);
    EXPECT_FALSE(QFile::exists(harness.data.path() + "/temporary/image101007.png"))
        << "the downloads were stopped";
}

TEST(ResultPage, EveryUploadBarHandsItsOwnEvent)
{
    AppHarness harness;
    // The third argument chooses the event, and the small race is used so that a bar handing over
    // some other event's id would be noticed.
    ASSERT_TRUE(openResult(harness, sample::winner.bib, 2));
    harness.tap(uploadBar);
    EXPECT_EQ(harness.services().handOver.uploadRaceId, sample::smallRace.id);
    ASSERT_EQ(harness.services().scenes.current(), "photoUpload");
    harness.tap(backArrow); // Out of the upload screen, back on the result page.
    ASSERT_TRUE(harness.until([&] { return harness.services().scenes.current() == "races"; }));
    // The first tap closes the result page and the second the leaderboard, which leads to the race
    // page and its own upload bar.
    harness.tap(backArrow);
    harness.tap(backArrow);
    // Cleared so that the last check cannot pass on the id left behind by the result page's bar.
    harness.services().handOver.uploadRaceId.reset();
    ASSERT_TRUE(shows(harness, "Upload Photos!"));
    harness.tap({160, 115 + 120});
    EXPECT_EQ(harness.services().handOver.uploadRaceId, sample::smallRace.id);
}

} // namespace
