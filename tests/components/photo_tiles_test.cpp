/*
 * Tests single photo tiles placed at a point, from the request through cache or download and
 * decode to the tile on its page, for several variants of the loader. Most of the tests share one
 * pattern: prepare the cache folder or the server's answer, load a photo, wait with settle() or
 * waitFor(), then look at the tiles, the files and the held downloads. The later ones interrupt a
 * load halfway, by a new generation, a closed screen or a cancelled map, and check what still
 * happens afterwards.
 */
#include "components/tile_slots.h"
#include "engine/shapes.h"
#include "photo_fixture.h"
#include "shell/records.h"

#include <QJsonObject>

namespace {

using components::AtPoint;
using components::PhotoDownloads;
using components::PhotoTiles;
using components::TileVariant;
namespace variants = components::variants;
using namespace testing_support;

using PhotoTilesTest = PhotoFixture;

// One row for each variant. The reference is handed on to the loader, so it has to name an object
// that outlives the table, as those in the variants namespace do.
struct CachedCase {
    const char* what;
    const TileVariant& variant;
    QString tileId;
    QSizeF size;
    bool fades;
};

TEST_F(PhotoTilesTest, ACachedPhotoShowsAtOnceWithoutADownload)
{
    const std::vector<CachedCase> cases = {
        {"race-page strip", variants::racePageStrip, "7", {85, 85}, true},
        {"own photos", variants::ownPhotos, "7", {85, 85}, true},
        {"result page", variants::resultPage, "image7", {90, 90}, true},
        {"profile result page", variants::profileResult, "image7", {90, 90}, false},
    };
    // All the variants read this one file, though their tiles have different ids. The bytes are
    // JPEG under a .png name, so the photo has to be recognised by its content.
    putInCache("image7.png", redPhoto());
    for (const CachedCase& row : cases) {
        SCOPED_TRACE(row.what);
        engine::Group& page = screen.group();
        QStringList tapped;
        PhotoTiles tiles(services, row.variant, [&](const QString& id) { tapped << id; });
        // The fade is timed from the request, and earlier rows have already moved the clock: the
        // second row asks at 30 ms and is opaque at 60.
        const qint64 asked = clock.now();

        tiles.loadPhotoTile(photo(7), AtPoint{page, {160, 310}});
        // Waits in real time only; the clock stands still, so the tile is seen here at the very
        // start of its fade.
        settle();

        const auto shown = tilesIn(page);
        ASSERT_EQ(shown.size(), 1);
        components::PhotoTile& tile = *shown.front();
        EXPECT_EQ(tile.id(), row.tileId);
        EXPECT_EQ(tile.pos(), QPointF(160, 310));
        EXPECT_EQ(tile.size(), row.size);
        // At one pixel to a point the decoded photo has as many pixels as the tile has points.
        EXPECT_EQ(tile.photo().size(), row.size.toSize());
        EXPECT_TRUE(looksLike(colourAt(tile, {0.5, 0.5}), red));
        if (row.fades) {
            // Shown at the animation's frames: transparent until 20 ms, opaque at 30.
            EXPECT_EQ(tile.alpha(), 0);
            clock.advanceTo(asked + 29);
            EXPECT_EQ(tile.alpha(), 0);
            clock.advanceTo(asked + 30);
        }
        EXPECT_EQ(tile.alpha(), 1);

        // Began and Ended at the tile's centre make a tap, and the callback receives the tile's
        // id, not the photo's: "image7" on the result pages.
        stage.touch(engine::Touch::Phase::Began, {160, 310});
        stage.touch(engine::Touch::Phase::Ended, {160, 310});
        EXPECT_EQ(tapped, QStringList{row.tileId});
        // The next row touches the same point, so this row's tile must be out of the way.
        page.remove();
    }
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(PhotoTilesTest, TheTileIsDecodedAtTheScreensPixelsAndTurnedUpright)
{
    stage.setPixelsPerPoint(2);
    // Stored as 200 x 100 with red on the left. Orientation 6 asks for a quarter turn clockwise,
    // which brings the left edge to the top: 100 x 200, red above blue.
    putInCache("image3.png", withOrientation(jpeg(bands({200, 100}, {red, blue})), 6));
    PhotoTiles tiles(services, variants::ownPhotos);

    tiles.loadPhotoTile(photo(3), AtPoint{screen, {57.5, 240}});
    settle();

    ASSERT_EQ(tilesIn(screen).size(), 1);
    const components::PhotoTile& tile = *tilesIn(screen).front();
    EXPECT_EQ(tile.size(), QSizeF(85, 85));
    // 85 points at 2 pixels each make 170; the tile's own size stays in points.
    EXPECT_EQ(tile.photo().size(), QSize(170, 170));
    // Both samples have the same x. Without the turn the bands would stand side by side, and top
    // and bottom would show one colour.
    EXPECT_TRUE(looksLike(colourAt(tile, {0.5, 0.05}), red));
    EXPECT_TRUE(looksLike(colourAt(tile, {0.5, 0.95}), blue));
}

// heldIn is the map where the download's handle is expected, or empty when neither of the two maps
// may hold it.
struct DownloadedCase {
    const char* what;
    const TileVariant& variant;
    QString tileId;
    QSizeF size;
    std::optional<PhotoDownloads::Map> heldIn;
};

TEST_F(PhotoTilesTest, ADownloadFillsTheCacheAndItsTileFadesInOverHalfASecond)
{
    const std::vector<DownloadedCase> cases = {
        {"race-page strip",
         variants::racePageStrip,
         "4",
         {85, 85},
         PhotoDownloads::Map::downloadGroupThing},
        {"result page",
         variants::resultPage,
         "image4",
         {100, 100},
         PhotoDownloads::Map::downloadGroupThing2},
        {"profile result page", variants::profileResult, "image4", {100, 100}, std::nullopt},
    };
    serve("/photo.jpg", redPhoto());
    for (const DownloadedCase& row : cases) {
        SCOPED_TRACE(row.what);
        // Each row starts without the file that the row before downloaded; otherwise it would show
        // the cached photo and send no request.
        QFile::remove(cached("image4.png"));
        engine::Group& page = screen.group();
        PhotoTiles tiles(services, row.variant);

        tiles.loadPhotoTile(photo(4), AtPoint{page, {55, 310}});
        ASSERT_TRUE(waitFor([&] { return !tilesIn(page).isEmpty(); }));

        components::PhotoTile& tile = *tilesIn(page).front();
        EXPECT_EQ(tile.id(), row.tileId);
        EXPECT_EQ(tile.size(), row.size);
        EXPECT_EQ(contentOf("image4.png"), redPhoto());
        // The clock has not moved since the request, so the fade is at its start. The steps below
        // add up: 250 ms, then 499, where it is not yet opaque, then 500, where it is.
        EXPECT_EQ(tile.alpha(), 0);
        clock.advance(250);
        // The alpha changes only at frames, so it may lag behind the exact half. The tolerance of
        // 0.07 is worth 35 ms of the 500.
        EXPECT_NEAR(tile.alpha(), 0.5, 0.07) << "linear, at the last frame";
        clock.advance(249);
        EXPECT_LT(tile.alpha(), 1);
        clock.advance(1);
        EXPECT_EQ(tile.alpha(), 1);
        for (PhotoDownloads::Map map :
             {PhotoDownloads::Map::downloadGroupThing, PhotoDownloads::Map::downloadGroupThing2}) {
            const auto& handles = downloads.map(map).handles();
            // An empty heldIn equals no map, so the profile row expects 0 in both. The others
            // expect 1 although their download has ended: a handle stays in its map until it is
            // cancelled.
            EXPECT_EQ(handles.count(row.tileId), row.heldIn == map ? 1u : 0u);
            // Without this the result page's "image4" would still be in downloadGroupThing2 when
            // the profile row, whose tile has the same id, expects none there.
            downloads.cancelAll(map);
        }
        page.remove();
    }
    EXPECT_EQ(server.requests("/photo.jpg").size(), qsizetype(cases.size()));

    // From the cache from now on.
    PhotoTiles tiles(services, variants::racePageStrip);
    tiles.loadPhotoTile(photo(4), AtPoint{screen, {55, 310}});
    settle();
    EXPECT_EQ(tilesIn(screen).size(), 1);
    EXPECT_EQ(server.requests("/photo.jpg").size(), qsizetype(cases.size()));
}

// The reply is what the server gives to both loaders of the row.
struct FailedCase {
    const char* what;
    demo::Reply reply;
};

TEST_F(PhotoTilesTest, AFailedDownloadLeavesNoFileAndNoTile)
{
    // The error replies carry this valid photo, so only their status can make them fail. The
    // drawing and the animation claim to be JPEG, so the content type alone cannot decide either.
    // The endless reply is ended by the fixture's limit of 4 megabytes.
    const QByteArray good = redPhoto();
    // clang-format off
    const std::vector<FailedCase> cases = {
        {"not found",         {.status = 404, .body = good, .contentType = "image/jpeg"}},
        {"a server error",    {.status = 500, .body = good, .contentType = "image/jpeg"}},
        {"an HTML page",      demo::htmlReply("<html><body>Sign in first</body></html>")},
        {"cut short",         {.body = good, .contentType = "image/jpeg", .cutShort = true}},
        {"30000 x 30000",     {.body = claimingSize(good, {30'000, 30'000}), .contentType = "image/jpeg"}},
        {"a drawing",         {.body = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9"/>)", .contentType = "image/jpeg"}},
        {"an animation",      {.body = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b"), .contentType = "image/jpeg"}},
        {"a photo without end", {.body = good, .contentType = "image/jpeg", .endless = true}},
    };
    // clang-format on
    components::TileSlots grid(screen);
    grid.add(1, screen.rect({.at = {240, 80}, .size = {150, 150}, .fill = Qt::gray}));
    // The event-day loader writes slot 1's photo to this name. A failed download must neither harm
    // the file nor fall back on it: the slot stays without a tile although a good photo lies here.
    putInCache("1.png", bluePhoto());
    for (const FailedCase& row : cases) {
        SCOPED_TRACE(row.what);
        server.answer("/photo.jpg", row.reply);
        PhotoTiles strip(services, variants::racePageStrip);
        PhotoTiles eventDay(services, variants::eventDayGrid);

        strip.loadPhotoTile(photo(9), AtPoint{screen, {55, 310}});
        // Same photo, other file name: the strip would write image9.png after the id, the grid
        // 1.png after the slot.
        eventDay.loadGalleryTile(photo(9), components::InSlot{grid, 1});
        settle();

        EXPECT_TRUE(tilesIn(screen).isEmpty());
        EXPECT_FALSE(QFile::exists(cached("image9.png")));
        EXPECT_EQ(contentOf("1.png"), bluePhoto()) << "the file there before was harmed";
        EXPECT_EQ(filesInFolder(), QStringList{"1.png"}) << "a stray file was left";
    }
}

TEST_F(PhotoTilesTest, APhotoWithoutAWholeNumberIdOrAWebAddressIsNeverFetched)
{
    // Served properly, so that a record with a bad id but a good address would show up as a
    // request if it were let through.
    serve("/photo.jpg", redPhoto());
    const QString photoUrl = server.url() + "/photo.jpg";
    // Cuts off the scheme with its two slashes, so that the "no scheme" and "another scheme" rows
    // differ from the good address in nothing else.
    const QString hostAndPath = photoUrl.mid(photoUrl.indexOf("//") + 2);
    // clang-format off
    const std::vector<std::pair<const char*, QJsonObject>> records = {
        {"a fraction",            {{"id", 7.5}, {"filePath", photoUrl}}},
        {"a text",                {{"id", "7"}, {"filePath", photoUrl}}},
        {"no id",                 {{"filePath", photoUrl}}},
        {"a local file",          {{"id", 7}, {"filePath", "file://" + QDir::rootPath() + "etc/passwd"}}},
        {"no scheme",             {{"id", 7}, {"filePath", hostAndPath}}},
        {"another scheme",        {{"id", 7}, {"filePath", "ftp://" + hostAndPath}}},
        {"no host",               {{"id", 7}, {"filePath", "http:///photo.jpg"}}},
        {"a script",              {{"id", 7}, {"filePath", "javascript:alert(1)"}}},
    };
    // clang-format on
    PhotoTiles tiles(services, variants::resultPage);
    for (const auto& [what, record] : records) {
        SCOPED_TRACE(what);
        // Goes through the decoder of server records, as the ids and addresses must be judged from
        // raw JSON. A record that it cannot use still reaches the loader, which then has to do
        // nothing.
        tiles.loadPhotoTile(shell::decode::raceImage(record), AtPoint{screen, {55, 310}});
        settle();
        EXPECT_TRUE(tilesIn(screen).isEmpty());
        EXPECT_TRUE(downloads.map(PhotoDownloads::Map::downloadGroupThing2).handles().empty());
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(PhotoTilesTest, ARacePageDownloadOfAnEarlierGenerationOnlyFillsTheCache)
{
    serve("/photo.jpg", redPhoto());
    putInCache("image2.png", redPhoto());
    server.hold("/photo.jpg");
    PhotoTiles strip(services, variants::racePageStrip);

    strip.loadPhotoTile(photo(1), AtPoint{screen, {55, 310}});
    strip.loadPhotoTile(photo(2), AtPoint{screen, {160, 310}});
    // The generation may change only once photo 1's download is under way, so that it belongs to
    // the earlier one.
    ASSERT_TRUE(waitFor([&] { return !server.requests("/photo.jpg").isEmpty(); }));
    downloads.nextGeneration(); // another race page asked for its photos
    server.release("/photo.jpg");
    settle();

    // The cached one has no generation test.
    ASSERT_EQ(tilesIn(screen).size(), 1);
    EXPECT_EQ(tilesIn(screen).front()->id(), "2");
    EXPECT_EQ(contentOf("image1.png"), redPhoto());
}

// cached decides what is interrupted: with the file in place the load goes straight to the decode,
// without it the load is caught in the download. Each end uses just one of its three arguments.
struct GoneCase {
    const char* what;
    bool cached;
    std::function<void(std::optional<PhotoTiles>& tiles, engine::Group& page, bool& open)> end;
};

TEST_F(PhotoTilesTest, NothingIsMadeForAScreenThatHasGone)
{
    const auto removePage = [](auto&, engine::Group& page, bool&) { page.remove(); };
    const auto dropLoader = [](std::optional<PhotoTiles>& tiles, auto&, bool&) { tiles.reset(); };
    const auto close = [](auto&, auto&, bool& open) { open = false; };
    const std::vector<GoneCase> cases = {
        {"page removed during the download", false, removePage},
        {"page removed during the decode", true, removePage},
        {"loader destroyed during the download", false, dropLoader},
        {"loader destroyed during the decode", true, dropLoader},
        {"screen closed during the download", false, close},
        {"screen closed during the decode", true, close},
    };
    serve("/photo.jpg", redPhoto());
    for (const GoneCase& row : cases) {
        SCOPED_TRACE(row.what);
        QFile::remove(cached("image5.png"));
        if (row.cached)
            putInCache("image5.png", redPhoto());
        else
            server.hold("/photo.jpg");
        // The loader's last argument reads this flag through a reference whenever it asks whether
        // the screen is open, so the flag stands before the loader and outlives it.
        bool open = true;
        engine::Group& page = screen.group();
        // Optional, so that a row can destroy the loader while its load is still running.
        std::optional<PhotoTiles> tiles;
        tiles.emplace(services, variants::resultPage, PhotoTiles::OnTap{}, [&] { return open; });

        tiles->loadPhotoTile(photo(5), AtPoint{page, {55, 310}});
        // Makes sure that the download has begun before it is interrupted. A cached photo needs no
        // such wait: the end follows the load directly, before settle() lets the decode be handed
        // back.
        if (!row.cached) {
            ASSERT_TRUE(waitFor([&] { return !server.requests("/photo.jpg").isEmpty(); }));
        }
        row.end(tiles, page, open);
        server.release("/photo.jpg");
        settle();
        ASSERT_TRUE(waitFor([&] { return QFile::exists(cached("image5.png")); }))
            << "a finished download fills the cache";

        // A removed page is freed only when the clock next runs.
        EXPECT_TRUE(tilesIn(page).isEmpty());
        // For the rows that removed the page themselves this is a second call. The page still
        // exists then, as the clock has not run since; the step after it lets it be freed.
        page.remove();
        clock.advance(1000);
    }
}

TEST_F(PhotoTilesTest, CancelAllStopsEveryHeldDownloadWhateverItsKey)
{
    serve("/photo.jpg", redPhoto());
    server.hold("/photo.jpg");
    components::TileSlots grid(screen);
    grid.add(1, screen.rect({.at = {57.5, 60}, .size = {85, 85}, .fill = Qt::gray}));
    PhotoTiles strip(services, variants::racePageStrip);
    PhotoTiles result(services, variants::resultPage);
    PhotoTiles gallery(services, variants::gallery);

    strip.loadPhotoTile(photo(1), AtPoint{screen, {55, 310}});
    strip.loadPhotoTile(photo(1), AtPoint{screen, {55, 410}}); // the same photo, twice on its way
    result.loadPhotoTile(photo(2), AtPoint{screen, {160, 310}});
    gallery.loadGalleryTile(photo(3), components::InSlot{grid, 1});
    // The strip and the result page ask at once, but the gallery's slot 1 starts only at 30 ms.
    // Without this step the fourth request would never come.
    clock.advance(30);
    ASSERT_TRUE(waitFor([&] { return server.requests("/photo.jpg").size() == 4; }));

    using Map = PhotoDownloads::Map;
    // Lists the keys with their repeats, in the map's order, so two downloads of one photo appear
    // as two entries.
    const auto keys = [&](Map map) {
        QStringList held;
        for (const auto& [key, download] : downloads.map(map).handles())
            held << key;
        return held;
    };
    EXPECT_EQ(keys(Map::downloadGroupThing), (QStringList{"1", "1"}));
    // The key is the tile's id, so photo 2 on the result page is held as "image2" and the
    // gallery's photo 3 as "3". As text, "3" sorts before "image2".
    EXPECT_EQ(keys(Map::downloadGroupThing2), (QStringList{"3", "image2"}));

    downloads.cancelAll(Map::downloadGroupThing);
    EXPECT_TRUE(keys(Map::downloadGroupThing).isEmpty());
    // The maps are cancelled separately: emptying the first leaves both downloads of the second.
    EXPECT_EQ(keys(Map::downloadGroupThing2).size(), 2);
    downloads.cancelAll(Map::downloadGroupThing2);
    EXPECT_TRUE(keys(Map::downloadGroupThing2).isEmpty());
    server.release("/photo.jpg");

    // A fresh download of another photo ends after the cancelled ones would have.
    PhotoTiles later(services, variants::ownPhotos);
    later.loadPhotoTile(photo(4), AtPoint{screen, {262.5, 310}});
    ASSERT_TRUE(waitFor([&] { return tilesIn(screen).size() == 1; }));
    settle();
    EXPECT_EQ(tilesIn(screen).front()->id(), "4");
    // None of the four cancelled downloads left a file, not even a partial one.
    EXPECT_EQ(filesInFolder(), QStringList{"image4.png"});

    // Cancelling what has ended changes nothing on screen.
    strip.loadPhotoTile(photo(6), AtPoint{screen, {55, 410}});
    ASSERT_TRUE(waitFor([&] { return tilesIn(screen).size() == 2; }));
    downloads.cancelAll(Map::downloadGroupThing);
    EXPECT_EQ(tilesIn(screen).size(), 2);
    EXPECT_TRUE(keys(Map::downloadGroupThing).isEmpty());
}

} // namespace
