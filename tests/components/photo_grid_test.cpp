/*
 * Tests how photos land in the numbered slots of a grid: when each slot's load starts, what
 * closing or reopening a grid does to loads still on their way, and when a slot's tile is
 * replaced. Each test adds squares to a TileSlots, asks a PhotoTiles loader for photos by slot,
 * then moves the fixture's clock by hand or waits for the loopback server and the decoder. Starts
 * and fades follow that clock, while replies and decodes arrive in real time, so a test may need
 * both kinds of waiting.
 */
#include "components/tile_slots.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "photo_fixture.h"

namespace {

using components::InSlot;
using components::PhotoDownloads;
using components::PhotoTiles;
using components::TileSlots;
namespace variants = components::variants;
using namespace testing_support;

/// A grid of grey squares in three columns, as the gallery lays it out.
class PhotoGridTest : public PhotoFixture {
protected:
    // Declared before the grid, which is built on it; members are initialised in the order they
    // stand.
    engine::Group& gallery = screen.group();
    TileSlots grid{gallery};

    // Slots count from 1, so 1 is taken off before the column and row are worked out. Slot 4 gives
    // column 0 and row 1, hence (57.5, 160); slot 21 gives column 2 and row 6, hence (262.5, 660).
    static QPointF slotCentre(int slot)
    {
        const double columns[] = {57.5, 160, 262.5};
        return {columns[(slot - 1) % 3], 60.0 + 100 * ((slot - 1) / 3)};
    }

    void addSquares(int count)
    {
        for (int slot = 1; slot <= count; ++slot)
            grid.add(slot, gallery.rect({.at = slotCentre(slot),
                                         .size = {85, 85},
                                         .fill = engine::rgb(128, 128, 128)}));
    }
};

TEST_F(PhotoGridTest, GallerySlotsStartThirtyMillisecondsApart)
{
    addSquares(21);
    serve("/photo.jpg", redPhoto());
    // With the replies held back, no downloaded tile can land while the clock is stepped through
    // the starts.
    server.hold("/photo.jpg");
    // Only slot 21 finds its photo in the cache, so it adds no download and the count below ends
    // at 20.
    putInCache("image21.png", redPhoto());
    PhotoTiles tiles(services, variants::gallery);
    for (int slot = 1; slot <= 21; ++slot)
        tiles.loadGalleryTile(photo(slot), InSlot{grid, slot});
    const auto started = [&] {
        return downloads.map(PhotoDownloads::Map::downloadGroupThing2).handles().size();
    };

    // Slot n starts at n times 30 ms: the first at 30, not at 0, the 19th at 570 and the 20th at
    // 600. Each pair of checks brackets one of these moments by a millisecond.
    clock.advanceTo(29);
    EXPECT_EQ(started(), 0u);
    clock.advanceTo(30);
    EXPECT_EQ(started(), 1u);
    EXPECT_EQ(downloads.map(PhotoDownloads::Map::downloadGroupThing2).handles().count("1"), 1u);
    clock.advanceTo(599);
    EXPECT_EQ(started(), 19u);
    clock.advanceTo(600);
    EXPECT_EQ(started(), 20u);

    // A cached photo waits for its slot's turn as well.
    EXPECT_EQ(decoder.pending(), 0);
    clock.advanceTo(630);
    // The decode ends in real time while the clock stays at 630, so the tile is still fully
    // transparent when it is first looked at.
    ASSERT_TRUE(waitFor([&] { return grid.tile(21) != nullptr; }));
    EXPECT_EQ(grid.tile(21)->pos(), slotCentre(21));
    EXPECT_EQ(grid.tile(21)->alpha(), 0);
    clock.advanceTo(660);
    EXPECT_EQ(grid.tile(21)->alpha(), 1);

    server.release("/photo.jpg");
    settle();
    for (int slot = 1; slot <= 21; ++slot)
        EXPECT_EQ(grid.tile(slot)->pos(), slotCentre(slot)) << slot;
}

TEST_F(PhotoGridTest, ASlotWhoseTurnComesAfterTheGalleryClosedStillFillsTheCache)
{
    // The gallery closes at 45 ms, between slot 1's start and slot 2's; its loader stays, or
    // goes with it and leaves the starts to a longer-lived keeper.
    for (const bool loaderGoes : {false, true}) {
        SCOPED_TRACE(loaderGoes ? "the loader goes" : "the loader stays");
        engine::Group& shown = screen.group();
        TileSlots squares{shown};
        for (int slot = 1; slot <= 3; ++slot)
            squares.add(slot, shown.rect({.at = slotCentre(slot), .size = {85, 85}}));
        // The second pass needs an empty folder: photos left by the first would be found in the
        // cache, and slots 2 and 3 would start no download to count.
        for (const QString& file : filesInFolder())
            QFile::remove(cached(file));
        serve("/photo.jpg", redPhoto());
        server.hold("/photo.jpg");
        // The loader is given only a pointer to the keeper, which therefore stands before it and
        // is destroyed after it. The services are copied so that the fixture's own keep their
        // keeper setting.
        engine::Lifetime keeper;
        components::PhotoServices kept = services;
        kept.keeper = &keeper;
        auto tiles = std::make_unique<PhotoTiles>(kept, variants::gallery);
        for (int slot = 1; slot <= 3; ++slot)
            tiles->loadGalleryTile(photo(slot), InSlot{squares, slot});

        // Relative to now, because the second pass begins with the clock already at 1045 ms.
        clock.advanceTo(clock.now() + 45);
        shown.remove();
        // Only slot 1 has started by now, so this reaches its download alone. Slots 2 and 3 enter
        // the map afterwards, which is why it holds two below.
        downloads.cancelAll(PhotoDownloads::Map::downloadGroupThing2);
        if (loaderGoes)
            tiles.reset();
        clock.advanceTo(clock.now() + 1000);

        EXPECT_EQ(downloads.map(PhotoDownloads::Map::downloadGroupThing2).handles().size(), 2u)
            << "slots 2 and 3 start, and the next cancelling reaches them";
        server.release("/photo.jpg");
        settle();
        EXPECT_FALSE(platform::fileExists(cached("image1.png"))) << "stopped as it closed";
        EXPECT_TRUE(platform::fileExists(cached("image2.png")));
        EXPECT_TRUE(platform::fileExists(cached("image3.png")));
        EXPECT_TRUE(tilesIn(screen).isEmpty()) << "no tile, anywhere";
        // Empties the map, so that the second pass counts its own downloads only.
        downloads.cancelAll(PhotoDownloads::Map::downloadGroupThing2);
    }
}

TEST_F(PhotoGridTest, ASlotKeepsOneTileOnItsSquareAbovePhotosThatFailed)
{
    addSquares(3);
    serve("/photo.jpg", redPhoto());
    serve("/new.jpg", bluePhoto());
    putInCache("image1.png", redPhoto());
    // clang-format off
    const std::vector<std::pair<const char*, QByteArray>> bad = {
        {"not an image",                       "<html>gone</html>"},
        {"an empty file",                      ""},
        {"a header that claims 30000 x 30000", claimingSize(redPhoto(), {30'000, 30'000})},
    };
    // clang-format on
    PhotoTiles tiles(services, variants::ownPhotos);
    // Asked for twice on purpose: the slot must still end with a single tile, as the count of one
    // below shows.
    tiles.loadGalleryTile(photo(1), InSlot{grid, 1});
    tiles.loadGalleryTile(photo(1), InSlot{grid, 1});
    for (const auto& [what, content] : bad) {
        SCOPED_TRACE(what);
        putInCache("image2.png", content);
        tiles.loadGalleryTile(photo(2), InSlot{grid, 2});
        settle();
        EXPECT_EQ(grid.tile(2), nullptr);
        EXPECT_EQ(contentOf("image2.png"), content) << "a cached file is never fetched again";
    }
    // Neither the good cached photo nor the three bad files led to a request; an unreadable file
    // in the cache is no reason to download.
    EXPECT_TRUE(server.requests().isEmpty());

    ASSERT_EQ(tilesIn(gallery).size(), 1);
    components::PhotoTile* first = grid.tile(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pos(), slotCentre(1));
    EXPECT_EQ(gallery.nodes().last(), first) << "a tile lies above the squares";

    // A download brings the slot its photo anew.
    QFile::remove(cached("image1.png"));
    // With its file gone from the cache, slot 1 has to download. The old tile stays until the new
    // one takes its place, so the wait looks for a different pointer, not just for any tile.
    tiles.loadGalleryTile({.id = 1, .filePath = server.url() + "/new.jpg"}, InSlot{grid, 1});
    ASSERT_TRUE(waitFor([&] { return grid.tile(1) && grid.tile(1) != first; }));
    ASSERT_EQ(tilesIn(gallery).size(), 1);
    EXPECT_TRUE(looksLike(colourAt(*grid.tile(1), {0.5, 0.5}), blue));
}

TEST_F(PhotoGridTest, OpeningAnEventDayGridStopsTheDownloadsOfTheOneBefore)
{
    serve("/a1.jpg", redPhoto());
    serve("/a2.jpg", redPhoto());
    serve("/b1.jpg", bluePhoto());
    // Holds both photos of the first grid, whose paths begin with "/a", while "/b1.jpg" is
    // answered freely.
    server.hold("/a");
    const auto square = [](engine::Group& group, QPointF at) -> engine::Node& {
        return group.image({.image = "place_holder.png", .at = at, .size = {150, 150}});
    };

    engine::Group& first = screen.group();
    TileSlots firstGrid(first);
    firstGrid.add(1, square(first, {240, 80}));
    firstGrid.add(2, square(first, {80, 80}));
    PhotoTiles firstTiles(services, variants::eventDayGrid);
    firstTiles.loadGalleryTile({.filePath = server.url() + "/a1.jpg"}, InSlot{firstGrid, 1});
    firstTiles.loadGalleryTile({.filePath = server.url() + "/a2.jpg"}, InSlot{firstGrid, 2});
    // Both requests must have reached the server, or the cancelling would not be tested on
    // downloads under way.
    ASSERT_TRUE(waitFor([&] { return server.requests("/a").size() == 2; }));

    // The next opening removes the grid and stops its downloads.
    first.remove();
    downloads.cancelAll(PhotoDownloads::Map::EventDay);
    engine::Group& second = screen.group();
    TileSlots secondGrid(second);
    secondGrid.add(1, square(second, {240, 80}));
    PhotoTiles secondTiles(services, variants::eventDayGrid);
    secondTiles.loadGalleryTile({.filePath = server.url() + "/b1.jpg"}, InSlot{secondGrid, 1});
    // Any first download still alive would now finish and write red over 1.png. These records have
    // no id and the files are named by slot, so both grids share that name.
    server.release("/a");
    settle();

    components::PhotoTile* tile = secondGrid.tile(1);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->id(), "1.png");
    EXPECT_EQ(tile->pos(), QPointF(240, 80));
    // The photo is 120 x 90, so a width of 160 gives a height of 90 * 160 / 120 = 120.
    EXPECT_EQ(tile->size(), QSizeF(160, 120)) << "half the screen wide, in the photo's proportions";
    EXPECT_EQ(tile->alpha(), 1);
    EXPECT_TRUE(looksLike(colourAt(*tile, {0.5, 0.5}), blue));
    EXPECT_EQ(contentOf("1.png"), bluePhoto());
    EXPECT_FALSE(QFile::exists(cached("2.png")));

    // Each opening downloads its photos again, over the files of the one before.
    server.forget("/b1.jpg");
    serve("/b1.jpg", redPhoto());
    engine::Group& third = screen.group();
    TileSlots thirdGrid(third);
    thirdGrid.add(1, square(third, {240, 80}));
    secondTiles.loadGalleryTile({.filePath = server.url() + "/b1.jpg"}, InSlot{thirdGrid, 1});
    ASSERT_TRUE(waitFor([&] { return thirdGrid.tile(1) != nullptr; }));
    EXPECT_TRUE(looksLike(colourAt(*thirdGrid.tile(1), {0.5, 0.5}), red));
}

} // namespace
