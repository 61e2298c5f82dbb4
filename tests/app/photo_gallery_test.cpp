#include "components/photo_downloads.h"
#include "components/tile_slots.h"
#include "engine/image.h"
#include "photo_pages.h"
#include "platform/files.h"
#include "standins/samples.h"
#include "support/log_capture.h"
#include "support/taps.h"
#include "support/tiles.h"

namespace {

using components::PhotoDownloads;
using testing_support::AppHarness;
using testing_support::liesOn;
using testing_support::PhotoPages;
using testing_support::waitFor;
namespace sample = demo::sample;

// Counts the searches for the big race's photos whatever page they ask for, because the pattern
// stops right after "page=". A count of 2 thus means that one further page was asked for after the
// first.
qsizetype pageRequests(AppHarness& harness)
{
    return harness.standIns.backend()
        .requests(QByteArray("raceimages/search?eventId=") +
                  QByteArray::number(sample::bigRace.id) + "&page=")
        .size();
}

/// A page of `count` photos, each on the photo host.
demo::Reply photoPage(AppHarness& harness, int count)
{
    // Ids start at 901, so a count of 7 gives photos 901 to 907 with paths such as
    // /photos/901-1.jpg. A count of 0 skips the loop and answers with an empty list, which is
    // still a valid page.
    QJsonArray photos;
    for (int number = 1; number <= count; ++number)
        photos.append(QJsonObject{{"id", 900 + number},
                                  {"filePath", harness.standIns.photos().url() +
                                                   QString("/photos/%1-1.jpg").arg(900 + number)}});
    return demo::jsonListReply(photos);
}

// The slot count stays one above the number of photos listed so far: 20 photos give 21, then 41,
// 61 and, with the last ten, 71. The request count rises by one for each page, so it ends at 4.
TEST(PhotoGallery, ViewAllShowsTheEventsPhotosAPageOfTwentyAtATimeAsTheUserScrollsToTheEnd)
{
    AppHarness harness;
    PhotoPages pages{harness};
    ASSERT_TRUE(pages.openBigRace());
    pages.tapViewAll();
    race_hub::PhotoGallery* gallery = pages.gallery();
    ASSERT_TRUE(gallery);
    EXPECT_TRUE(harness.visibleText("Photos"));
    ASSERT_TRUE(harness.until([&] { return testing_support::hasTiles(gallery->grid(), 1, 20); }));
    EXPECT_EQ(gallery->slotCount(), 21);
    EXPECT_FALSE(gallery->grid().tile(21)) << "a grey slot stays behind the last photo";
    EXPECT_EQ(gallery->grid().tile(4)->pos(), QPointF(57.5, 160));
    // The demo numbers its photos as the race id times 1000 plus the photo's place, so this proves
    // that the fourth tile holds the fourth photo and the order of the reply is kept.
    EXPECT_EQ(gallery->grid().tile(4)->id(), QString::number(sample::bigRace.id * 1000 + 4));
    EXPECT_EQ(pageRequests(harness), 1);

    // Reaching the end again while the next page is on its way asks for it once.
    harness.standIns.backend().hold("&page=2");
    pages.flickUp();
    // The second flick means something only once page 2 has been asked for and is being held; the
    // wait makes sure of that before the end is reached again.
    ASSERT_TRUE(waitFor([&] { return pageRequests(harness) == 2; }));
    pages.flickUp();
    EXPECT_EQ(pageRequests(harness), 2);
    EXPECT_EQ(pages.gallery(), gallery) << "a drag that began on a tile opened it";
    harness.standIns.backend().release("&page=2");
    ASSERT_TRUE(harness.until([&] { return gallery->slotCount() == 41; }));

    // 70 photos: two more full pages' worth, then a page of ten ends the grid.
    for (int count : {61, 71}) {
        // One flick is enough for each page, as the wait below lets the new slots come in before
        // the next flick looks for the end.
        pages.flickUp();
        ASSERT_TRUE(harness.until([&] { return gallery->slotCount() == count; })) << count;
    }
    // The fourth page brought ten photos, fewer than a full twenty, so these flicks at the end
    // must not send a fifth request.
    pages.flickUp();
    pages.flickUp();
    EXPECT_EQ(pageRequests(harness), 4);
    EXPECT_EQ(gallery->slotCount(), 71);
    // Slots are counted as soon as the page's reply is in, while a tile appears later, once its
    // photo is there. Tile 70 has to exist before its id and position can be read below.
    ASSERT_TRUE(harness.until([&] { return gallery->grid().tile(70) != nullptr; }));
    EXPECT_FALSE(gallery->grid().tile(71));
    EXPECT_EQ(gallery->grid().tile(70)->id(), QString::number(sample::bigRace.id * 1000 + 70));
    // The last row can be brought above the upload banner.
    const QRectF last = gallery->grid().tile(70)->sceneBoundingRect();
    // The whole tile has to fit between y = 60 and y = 417.5, so both edges are checked.
    EXPECT_LE(last.bottom(), 480 - 62.5);
    EXPECT_GE(last.top(), 60);
}

// Plays each of the shared touches on one tile and compares the outcome with what the touch's row
// says. The same tile serves them all, so it must survive both the scrolling and the visits to its
// photo.
TEST(PhotoGallery, AGalleryTileOpensOnATapAndNotOnADragOfMoreThanTenPointsEitherWay)
{
    AppHarness harness;
    PhotoPages pages{harness};
    ASSERT_TRUE(pages.openBigRace());
    pages.tapViewAll();
    race_hub::PhotoGallery* gallery = pages.gallery();
    ASSERT_TRUE(gallery);
    ASSERT_TRUE(harness.until([&] { return testing_support::hasTiles(gallery->grid(), 1, 20); }));
    harness.settle(1000);
    components::PhotoTile* tile = gallery->grid().tile(5); // Mid-row, clear of the edges.
    for (const testing_support::TileTouch& touch : testing_support::tileTouches) {
        SCOPED_TRACE(touch.what);
        // A drag scrolls the grid, so the offset is noted here and restored at the end of the
        // round. Otherwise the next touch would start from wherever the last one left the tile.
        const QPointF offset = gallery->galleryScroll().contentOffset();
        const QPointF centre = PhotoPages::onScreen(*tile);
        // A touch that missed the tile would open nothing either, and a drag's row would then pass
        // without testing anything.
        ASSERT_TRUE(liesOn(harness.stage(), centre + touch.down, testing_support::Spot::Icon));
        testing_support::touchTile(harness, centre, touch);
        if (touch.opens) {
            ASSERT_TRUE(pages.detail());
            EXPECT_EQ(pages.detail()->sharePhotoFile(), "image" + tile->id() + ".png");
            harness.settle(1000);
            pages.back();
        }
        harness.settle(2000);
        // Covers both outcomes: after a tap, Back has returned to this same gallery; after a drag,
        // no photo has opened over it, even after the time just allowed.
        ASSERT_EQ(pages.gallery(), gallery);
        gallery->galleryScroll().scrollTo(offset);
    }
}

// The same touches as on the gallery's tiles, here on the race page's strip. What scrolls is the
// race page itself, so its offset is the one saved and restored.
TEST(PhotoGallery, AStripTileOpensOnATapAndNotOnADragOfMoreThanTenPointsEitherWay)
{
    AppHarness harness;
    PhotoPages pages{harness};
    ASSERT_TRUE(pages.openBigRace());
    components::PhotoTile* tile = pages.stripTile();
    ASSERT_TRUE(tile);
    harness.settle(1000);
    engine::ScrollView& page = pages.hub().racePage()->racePageScroll();
    for (const testing_support::TileTouch& touch : testing_support::tileTouches) {
        SCOPED_TRACE(touch.what);
        const QPointF offset = page.contentOffset();
        const QPointF centre = PhotoPages::onScreen(*tile);
        ASSERT_TRUE(liesOn(harness.stage(), centre + touch.down, testing_support::Spot::Icon));
        testing_support::touchTile(harness, centre, touch);
        if (touch.opens) {
            ASSERT_TRUE(pages.detail());
            EXPECT_EQ(pages.detail()->sharePhotoFile(), "image" + tile->id() + ".png");
            harness.settle(1000);
            pages.back();
        } else {
            EXPECT_FALSE(pages.detail());
        }
        harness.settle(2000);
        // With nothing on top of the race page, the next touch reaches the strip again.
        ASSERT_FALSE(pages.hub().top());
        page.scrollTo(offset);
    }
}

// A page with fewer than twenty photos ends the grid at once, while a full one leads to a request
// for the next. Seven photos give 8 slots and 1 request; 25 are cut to 20, which counts as full,
// so page 2 is asked for and its empty reply leaves 21 slots after 2 requests.
TEST(PhotoGallery, AShortOrUnreadablePageEndsTheGrid)
{
    struct Row {
        const char* what;
        int firstPage; ///< Photos on page 1; the demo's own when negative.
        std::optional<demo::Reply> secondPage;
        int slotCount;
        qsizetype requests;
    };
    const auto unreadable = demo::htmlReply("<p>Down for maintenance</p>", 503);
    const Row rows[] = {
        {"seven photos", 7, std::nullopt, 8, 1},
        {"no photos", 0, std::nullopt, 1, 1},
        {"25 photos, of which 20 show", 25, demo::jsonListReply({}), 21, 2},
        {"an empty second page", -1, demo::jsonListReply({}), 21, 2},
        {"a second page that is no JSON", -1, unreadable, 21, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Built anew for each row, so that replaced replies and request counts do not carry over
        // to the next.
        AppHarness harness;
        PhotoPages pages{harness};
        if (row.firstPage >= 0)
            harness.standIns.backend().answer("&page=1", photoPage(harness, row.firstPage));
        if (row.secondPage)
            harness.standIns.backend().answer("&page=2", *row.secondPage);
        ASSERT_TRUE(pages.openBigRace());
        pages.tapViewAll();
        race_hub::PhotoGallery* gallery = pages.gallery();
        // Even an empty first page yields one slot, so a count of 0 can only mean that the reply
        // has not been handled yet.
        ASSERT_TRUE(harness.until([&] { return gallery->slotCount() > 0; }));
        for (int flick = 0; flick < 3; ++flick)
            pages.flickUp();
        EXPECT_TRUE(waitFor([&] { return pageRequests(harness) == row.requests; }));
        // The wait above ends as soon as the expected count is reached. This extra time lets a
        // surplus request show up before the exact checks.
        harness.pass(500);
        EXPECT_EQ(gallery->slotCount(), row.slotCount);
        EXPECT_EQ(pageRequests(harness), row.requests);
        // The photos expected on screen: -1 stands for the demo's full page and gives 20, 25 is
        // capped at 20, and 7 and 0 stay as they are.
        const int photos = std::min(row.firstPage < 0 ? 20 : row.firstPage, 20);
        // Tiles are numbered from 1, so with no photos there is no last tile to wait for.
        if (photos > 0) {
            EXPECT_TRUE(harness.until([&] { return gallery->grid().tile(photos) != nullptr; }));
        }
        EXPECT_FALSE(gallery->grid().tile(photos + 1));
    }
}

// Unlike an empty list, which still leaves one slot, these replies leave the slot count at 0, and
// flicking the empty gallery must not ask again.
TEST(PhotoGallery, AFirstPageThatSaysNothingShowsNoSlotAndAsksForNoMore)
{
    for (const char* body : {"null", R"("")"}) {
        SCOPED_TRACE(body);
        // Declared before the harness, so it listens from the app's start and is destroyed only
        // after the app is gone.
        testing_support::LogCapture log;
        AppHarness harness;
        PhotoPages pages{harness};
        harness.standIns.backend().answer("&page=1", {.body = body});
        ASSERT_TRUE(pages.openBigRace());
        pages.tapViewAll();
        race_hub::PhotoGallery* gallery = pages.gallery();
        ASSERT_TRUE(gallery);
        // No slot will ever appear to wait for, so the log line marks the moment the reply was
        // handled. Checking for zero slots any earlier would prove nothing.
        ASSERT_TRUE(harness.until([&] { return log.contains("photos did not come"); }));
        harness.pass(500);
        pages.flickUp();
        harness.pass(500);
        EXPECT_EQ(gallery->slotCount(), 0);
        EXPECT_FALSE(gallery->grid().centre(1));
        EXPECT_EQ(pageRequests(harness), 1);
        EXPECT_TRUE(harness.visibleText("Photos")) << "the gallery stays open, empty";
    }
}

// Downloads in flight are counted through the hub's two maps: the first holds the strip's, the
// second the gallery's. Opening the gallery has to empty the first, and closing it the second.
TEST(PhotoGallery, ItStopsTheStripsDownloadsAndItsOwnAsItClosesAndReopensFromTheCache)
{
    AppHarness harness;
    PhotoPages pages{harness};
    // Held before the race opens, so no photo can finish and drop out of the counts below.
    harness.standIns.photos().hold("/photos/");
    ASSERT_TRUE(pages.openBigRace());
    const auto held = [&](PhotoDownloads::Map map) {
        return pages.hub().photoDownloads().map(map).handles().size();
    };
    ASSERT_TRUE(harness.until([&] { return held(PhotoDownloads::Map::downloadGroupThing) == 6; }));
    pages.tapViewAll();
    // Checked without waiting: the strip's downloads have to be gone by the time the tap returns.
    EXPECT_EQ(held(PhotoDownloads::Map::downloadGroupThing), 0u);
    ASSERT_TRUE(
        harness.until([&] { return held(PhotoDownloads::Map::downloadGroupThing2) == 20; }));

    pages.back();
    EXPECT_FALSE(pages.gallery());
    EXPECT_EQ(held(PhotoDownloads::Map::downloadGroupThing2), 0u);
    // Letting the replies go now gives a download that was not really stopped the chance to write
    // its file, so the missing file below is real evidence.
    harness.standIns.photos().release("/photos/");
    harness.pass(1000);
    const QString firstPhoto = harness.services().folders.temporary(
        QString("image%1.png").arg(sample::bigRace.id * 1000 + 1));
    EXPECT_FALSE(platform::fileExists(firstPhoto)) << "a stopped download left a file";

    const auto allTwenty = [&] {
        // Looks the gallery up on each call, since the one from before Back no longer exists when
        // the test opens it again.
        for (int slot = 1; slot <= 20; ++slot)
            if (!pages.gallery()->grid().tile(slot))
                return false;
        return true;
    };
    pages.tapViewAll();
    ASSERT_TRUE(harness.until(allTwenty));
    // Taken once all twenty tiles show, so any request beyond this number would come from the
    // reopening.
    const qsizetype downloads = harness.standIns.photos().requests("/photos/").size();
    pages.back();
    pages.tapViewAll();
    ASSERT_TRUE(harness.until(allTwenty));
    EXPECT_EQ(harness.standIns.photos().requests("/photos/").size(), downloads);
}

// Walks the back path twice, from the strip and from a scrolled gallery. Comparing pointers and
// the scroll offset shows that the pages beneath were kept and not built again.
TEST(PhotoGallery, BackGoesFromAPhotoToWhereItWasOpenedAndOnToTheList)
{
    AppHarness harness;
    PhotoPages pages{harness};
    ASSERT_TRUE(pages.openBigRace());
    race_hub::RacePage* racePage = pages.hub().racePage();

    // From the strip: the photo, then the race page.
    components::PhotoTile* strip = pages.stripTile();
    ASSERT_TRUE(strip);
    const QString stripPhoto = strip->id();
    harness.tap(PhotoPages::onScreen(*strip));
    ASSERT_TRUE(pages.detail());
    EXPECT_EQ(pages.detail()->sharePhotoFile(), "image" + stripPhoto + ".png");
    // The race page is hidden by its alpha while the photo shows, and Back restores it to 1.
    EXPECT_EQ(racePage->racePageGroup().alpha(), 0);
    pages.back();
    EXPECT_FALSE(pages.hub().top());
    EXPECT_EQ(racePage->racePageGroup().alpha(), 1);

    // From the gallery, scrolled: the photo, the gallery as it was, the race page, the list.
    pages.tapViewAll();
    race_hub::PhotoGallery* gallery = pages.gallery();
    ASSERT_TRUE(harness.until([&] { return testing_support::hasTiles(gallery->grid(), 1, 20); }));
    harness.drag({160, 400}, {160, 250}, 20);
    // Lets the scrolling come to rest; an offset read while the grid still moved could not be
    // compared after the return.
    harness.pass(2500);
    const QPointF offset = gallery->galleryScroll().contentOffset();
    // Makes sure the grid is well away from the top, so a gallery that came back unscrolled would
    // be noticed.
    ASSERT_GT(offset.y(), 100);
    components::PhotoTile* tile = gallery->grid().tile(8);
    harness.tap(PhotoPages::onScreen(*tile));
    race_hub::PhotoDetail* detail = pages.detail();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->sharePhotoFile(), "image" + tile->id() + ".png");
    ASSERT_TRUE(harness.until([&] { return detail->detailPhoto().isLoaded(); }));
    // The photo and its backdrop lie over the grid: a tap there opens nothing beneath.
    harness.tap({160, 230});
    harness.tap({57.5, 380});
    EXPECT_EQ(pages.detail(), detail);

    pages.back();
    EXPECT_EQ(pages.gallery(), gallery);
    EXPECT_EQ(gallery->galleryScroll().contentOffset(), offset);
    EXPECT_EQ(gallery->slotCount(), 21);
    EXPECT_FALSE(harness.visibleText("Share"));
    pages.back();
    EXPECT_FALSE(pages.hub().top());
    EXPECT_EQ(pages.hub().racePage(), racePage);
    EXPECT_EQ(racePage->racePageGroup().alpha(), 1);
    pages.back();
    EXPECT_FALSE(pages.hub().racePage());
    EXPECT_EQ(pages.hub().listGroup().alpha(), 1);
}

// The counterpart to stopping downloads in flight: those whose start is still to come when the
// gallery closes do run, and put their files in the cache without showing a tile.
TEST(PhotoGallery, DownloadsDueAfterTheGalleryClosedStillFillTheCache)
{
    AppHarness harness;
    PhotoPages pages{harness};
    ASSERT_TRUE(pages.openBigRace());
    pages.tapViewAll();
    ASSERT_TRUE(harness.until([&] { return pages.gallery()->slotCount() == 21; }));
    // Slot n starts 30 n ms after the reply: most are still due as the user leaves.
    const auto started = [&] { return harness.standIns.photos().requests("/photos/").size(); };
    const qsizetype before = started();
    pages.back();
    ASSERT_FALSE(pages.gallery());
    // Guards the premise: if all twenty had already started, nothing would be left to fall due
    // after the closing.
    ASSERT_LT(started(), before + 20) << "every download had started already";
    const QString lastPhoto = harness.services().folders.temporary(
        QString("image%1.png").arg(sample::bigRace.id * 1000 + 20));
    ASSERT_FALSE(platform::fileExists(lastPhoto));

    // Slot 20 is due 600 ms after the reply, so 700 ms is enough for the last download to start.
    harness.pass(700);
    EXPECT_TRUE(harness.until([&] { return platform::fileExists(lastPhoto); }));
    EXPECT_GE(started(), before + 1);
    // No tile anywhere: the race page shows as it was, and nothing new lies in the hub's view.
    EXPECT_EQ(pages.hub().racePage()->racePageGroup().alpha(), 1);
    EXPECT_FALSE(pages.hub().top());

    // Opened again, the gallery shows that photo from the cache.
    pages.tapViewAll();
    ASSERT_TRUE(harness.until([&] { return pages.gallery()->grid().tile(20) != nullptr; }));
    // The dash closes the id, so a longer number that begins with the same digits does not match.
    // A single request means the reopened gallery fetched nothing for this photo.
    EXPECT_EQ(harness.standIns.photos()
                  .requests(QByteArray::number(sample::bigRace.id * 1000 + 20) + "-")
                  .size(),
              1);
}

// Goes through the ways a pick can end: no camera, a cancel, a chosen file and a shot. The first
// two must leave the grid visible, the others open the photo's page above it.
TEST(PhotoGallery, APhotoFromTheCameraOrLibraryShowsOverTheGridWithItsOwnShareBar)
{
    AppHarness harness;
    PhotoPages pages{harness};
    ASSERT_TRUE(pages.openBigRace());
    pages.tapViewAll();
    race_hub::PhotoGallery* gallery = pages.gallery();
    ASSERT_TRUE(harness.until([&] { return gallery->grid().tile(20) != nullptr; }));

    // No control offers these: the gallery's handler stands for buttons that would.
    gallery->pickerListener("photo"); // A device without a camera says so.
    ASSERT_TRUE(harness.alerts().isShowing());
    EXPECT_EQ(harness.alerts().current()->message, "This device does not have a camera.");
    harness.tap(harness.alerts().buttonCentre(1));
    EXPECT_EQ(pages.gallery(), gallery);
    EXPECT_TRUE(gallery->galleryScroll().isVisible()) << "the grid stays after the alert";
    gallery->pickerListener("gallery");
    ASSERT_TRUE(harness.photos.isOpen());
    harness.photos.cancel();
    EXPECT_EQ(pages.gallery(), gallery);
    EXPECT_TRUE(gallery->galleryScroll().isVisible()) << "the grid stays after a cancel";

    // Only 64 points wide, so the width of 320 checked below shows that the picture is scaled up
    // to fill the screen.
    QImage taken(64, 48, QImage::Format_RGB32);
    taken.fill(Qt::red);
    const QString file = harness.data.filePath("shot.png");
    ASSERT_TRUE(taken.save(file));
    gallery->pickerListener("gallery");
    ASSERT_TRUE(harness.photos.choose(file));
    ASSERT_TRUE(harness.until([&] { return pages.detail() != nullptr; }));
    race_hub::PhotoDetail* shown = pages.detail();
    EXPECT_TRUE(shown->detailPhoto().isLoaded());
    EXPECT_EQ(shown->detailPhoto().size().width(), 320) << "full width";
    EXPECT_TRUE(harness.visibleText("Share"));
    const QString kept = harness.services().folders.temporary(race_hub::PhotoGallery::pickedFile);
    // Comparing the bytes shows that the picked file is copied as it is and not encoded again.
    EXPECT_EQ(platform::readBytes(kept), platform::readBytes(file)) << "the share posts this";
    EXPECT_EQ(shown->sharePhotoFile(), race_hub::PhotoGallery::pickedFile);

    // Back shows the gallery as it was; the camera's photo then shows in the same way.
    pages.back();
    EXPECT_EQ(pages.gallery(), gallery);
    harness.camera.present = true;
    gallery->pickerListener("photo");
    ASSERT_TRUE(harness.camera.shoot(file));
    ASSERT_TRUE(harness.until([&] { return pages.detail() != nullptr; }));
    // The first Back closes the photo, the second the gallery, which leaves the race page.
    pages.back();
    pages.back();
    EXPECT_FALSE(pages.hub().top());
    EXPECT_EQ(pages.hub().racePage()->racePageGroup().alpha(), 1);
}

// Calls the arrow's handler directly with the id "confirmResults", first over the bare race page
// and then twice over the gallery. The alert comes each time, but the share bar is made only when
// an overlay is open, and the second call has to keep the first bar.
TEST(BackArrow, ItsPointsRuleAlertsAndPutsTogglesOnTheOpenOverlayOnce)
{
    AppHarness harness;
    PhotoPages pages{harness};
    ASSERT_TRUE(pages.openBigRace());
    const auto confirm = [&] {
        pages.hub().backButtonListener("confirmResults");
        ASSERT_TRUE(harness.alerts().isShowing());
        EXPECT_EQ(harness.alerts().current()->title, "Congrats you earned 100 points!");
        EXPECT_EQ(harness.alerts().current()->message,
                  "Finish other race challenges to earn more!");
        EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"OK!"});
        // Closes the alert, so the next call starts with none showing and cannot pass on an old
        // one.
        harness.tap(harness.alerts().buttonCentre(1));
    };
    // Over the race page no overlay is open: only the alert, whose choice changes nothing.
    confirm();
    EXPECT_FALSE(pages.hub().top());
    EXPECT_EQ(pages.hub().racePage()->racePageGroup().alpha(), 1);

    pages.tapViewAll();
    race_hub::PhotoGallery* gallery = pages.gallery();
    ASSERT_TRUE(gallery);
    confirm();
    ASSERT_TRUE(gallery->pointsShareBar);
    components::ShareBar* bar = gallery->pointsShareBar.get();
    EXPECT_FALSE(bar->facebookIsOn());
    confirm();
    EXPECT_EQ(gallery->pointsShareBar.get(), bar) << "made once";
    EXPECT_FALSE(harness.visibleText("Share")) << "a bar without a send button";
    // It goes with the gallery.
    pages.back();
    EXPECT_FALSE(pages.hub().top());
    EXPECT_EQ(pages.hub().racePage()->racePageGroup().alpha(), 1);
}

// While the list shows, the arrow ignores taps, yet its handler called without an id still leads
// to "view1".
TEST(BackArrow, FromTheListItsHiddenRuleLeavesForTheLaunchScreen)
{
    AppHarness harness;
    PhotoPages pages{harness};
    ASSERT_TRUE(harness.startInHub());
    harness.settle(7000);
    harness.tap(PhotoPages::backArrow);
    EXPECT_EQ(harness.services().scenes.current(), "races") << "the hidden arrow took a tap";
    pages.hub().backButtonListener();
    EXPECT_EQ(harness.services().scenes.current(), "view1");
    // A control of another id leads nowhere.
    harness.services().scenes.go("races");
    pages.hub().backButtonListener("elsewhere");
    EXPECT_EQ(harness.services().scenes.current(), "races");
}

} // namespace
