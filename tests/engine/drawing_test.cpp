/*
 * Renders nodes to images and judges the result by its pixels: edges, colours, coverage and
 * transparency. Pictures come from a snapshot of the whole stage, from rendering one node alone,
 * from a real graphics view, or from saved files. Most tests draw small SVG art written by the
 * fixture, and positions in points are multiplied by the scale to find the pixels. The last test
 * stands apart and uses the app's own art folder.
 */
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "stage_fixture.h"

#include <QGraphicsView>
#include <QImageReader>

namespace engine_test {
namespace {

using engine::Group;
using engine::Image;
using engine::topLeft;

/// Black on its left half, clear on its right: its edge shows whether art is drawn sharp.
constexpr auto halfBlack = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
    <rect width="5" height="10" fill="#000"/></svg>)";

class DrawingTest : public StageTest {
protected:
    DrawingTest() { writeArt("half", halfBlack); }

    /// A 40-point square of the art whose edge lies at x = 120 on the stage.
    Image& halfImage()
    {
        return page.image(
            {.image = "half.png", .at = {100, 100}, .size = {40, 40}, .anchor = engine::topLeft});
    }

    /// The pixels on both sides of a vertical edge at `x` pixels: dark then light, with nothing
    /// smeared between them.
    static void expectSharpEdge(const QImage& image, int x, int y)
    {
        // Darkness runs from 0 for blank to 255 for black. Art scaled up from a smaller bitmap
        // would leave middling values beside the edge and miss one of these limits.
        EXPECT_GT(darkness(image, x - 1, y), 230) << "left of the edge at " << x;
        EXPECT_LT(darkness(image, x, y), 25) << "right of the edge at " << x;
    }
};

TEST_F(DrawingTest, ArtIsSharpAtEveryScale)
{
    Image& image = halfImage();
    EXPECT_TRUE(image.isLoaded());
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        // At scale 3, for instance, the edge at point 120 falls at pixel 360.
        expectSharpEdge(stage.snapshot(scale), 120 * scale, 110 * scale);
        // Rendered alone, the image starts at its own corner, so the edge is 20 points in and not
        // 120.
        const QImage alone = stage.render(image, scale);
        EXPECT_EQ(alone.size(), QSize(40, 40) * scale);
        expectSharpEdge(alone, 20 * scale, 10 * scale);
    }
}

TEST_F(DrawingTest, AWindowAtTwiceTheSizeShowsTheArtSharp)
{
    halfImage();
    struct Case {
        const char* name;
        double zoom;        ///< The view's own scale, as a window of 640 x 960 pixels has it.
        double deviceRatio; ///< A screen's pixels per logical pixel.
    };
    for (const Case& c : {Case{"zoomed window", 2, 1}, Case{"dense screen", 1, 2},
                          Case{"zoomed on a dense screen", 1.5, 2}}) {
        SCOPED_TRACE(c.name);
        QGraphicsView view(&stage);
        // A frame or scroll bars would take room from the viewport and shift the edge away from
        // its expected pixel.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setTransform(QTransform::fromScale(c.zoom, c.zoom));
        view.resize(QSize(320, 480) * c.zoom);
        view.show();
        // Both factors add pixels: a zoom of 1.5 at 2 pixels per logical pixel makes 3 per point,
        // an image of 960 x 1440.
        const double scale = c.zoom * c.deviceRatio;
        QImage shown(QSize(320, 480) * scale, QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(c.deviceRatio);
        // A new QImage holds undefined pixels, so it needs a ground before it is painted on.
        shown.fill(Qt::white);
        // QGraphicsView has a render of its own, which draws the scene and hides the widget's; the
        // cast selects the one that paints the widget.
        static_cast<QWidget&>(view).render(&shown); // As the window paints it.
        expectSharpEdge(shown, qRound(120 * scale), qRound(110 * scale));
    }
}

TEST_F(DrawingTest, TextIsDrawnSharp)
{
    auto& text = page.text({.text = "HHH",
                            .at = {100, 200},
                            .font = {"DejaVu Sans", 20, 700},
                            .anchor = engine::topLeft});
    EXPECT_GT(text.width(), 40);
    const QImage image = stage.render(text, 3);
    // The letter H has upright stems, so a row across the middle meets vertical edges.
    const int row = image.height() / 2;
    int darkest = 0;
    bool sharp = false;
    for (int x = 1; x < image.width(); ++x) {
        darkest = std::max(darkest, darkness(image, x, row));
        // One pair of neighbours going straight from dark to light, or back, is enough; blurred
        // text would have grey between them.
        sharp = sharp || (darkness(image, x - 1, row) > 200 && darkness(image, x, row) < 55) ||
                (darkness(image, x - 1, row) < 55 && darkness(image, x, row) > 200);
    }
    EXPECT_GT(darkest, 240);
    EXPECT_TRUE(sharp);
}

TEST_F(DrawingTest, AMillionCharacterTextIsMeasuredAndDrawnByWhatCanShow)
{
    const QString huge = QString("Ann Smith ").repeated(100'000);
    const engine::Font font{"DejaVu Sans", 12, 400};
    // The screen with a line and a box of texts, and the line's size.
    const auto screenWith = [&](const QString& lineText, const QString& boxText) {
        Group& shown = page.group();
        auto& line = shown.text({.text = lineText, .at = {0, 40}, .font = font, .anchor = topLeft});
        auto& box = shown.text({.text = boxText,
                                .at = {10, 100},
                                .font = font,
                                .anchor = topLeft,
                                .box = QSizeF(300, 90)});
        // Only measuring and drawing may be cut short: the node still returns the full text.
        EXPECT_EQ(line.text(), lineText);
        EXPECT_EQ(box.size(), QSizeF(300, 90));
        const QImage image = stage.snapshot(2);
        // Taken before the removal, since the line goes with its group.
        const QSizeF lineSize = line.size();
        shown.remove();
        clock.advance(0);
        return std::pair{image, lineSize};
    };
    const auto [hugeScreen, hugeLine] = screenWith(huge, huge);
    // Sixty characters of the line already run past the screen's edge; six lines of the box
    // hold a few hundred.
    const auto [shortScreen, shortLine] = screenWith(huge.left(60), huge.left(2000));
    EXPECT_EQ(hugeScreen, shortScreen) << "the same shows";
    EXPECT_GT(hugeLine.width(), engine::Stage::width) << "past the screen's edge";
    // The measured width stays below the longest line's character count times the font size of 12,
    // however long the text is.
    EXPECT_LT(hugeLine.width(), double(engine::longestLine) * font.size) << "yet bounded";
    EXPECT_EQ(hugeLine.height(), shortLine.height());
}

TEST_F(DrawingTest, ALineOfLettersUnderManyMarksIsDrawnWholeWhenItFits)
{
    // Twenty letters, each with fifteen marks over it: 320 units of text, some 200 points wide.
    QString marked;
    // The accent is a combining mark: it takes up a unit of the string but no width of its own. A
    // cut made by counting units would lose letters that fit.
    for (int letter = 0; letter < 20; ++letter)
        marked += QChar('H') + QString(15, QChar(0x0301));
    const engine::Font font{"DejaVu Sans", 14, 400};
    for (const bool boxed : {false, true}) {
        SCOPED_TRACE(boxed ? "in a box" : "a line");
        Group& shown = page.group();
        shown.text({.text = marked,
                    .at = {10, 300},
                    .font = font,
                    .anchor = topLeft,
                    .box = boxed ? std::optional(QSizeF(300, 100)) : std::nullopt});
        const double width = engine::textWidth(marked, font);
        // Keeps the test meaningful: the line is long, yet from x = 10 it ends before 290, inside
        // both the screen and the box of 300.
        ASSERT_GT(width, 120);
        ASSERT_LT(width, 280);
        const QImage image = stage.snapshot(1);
        // Finds the rightmost column with ink. If letters were dropped at the end it would fall
        // short of the measured width; four points are allowed for the space beside the last
        // letter.
        int inkRight = 0;
        for (int y = 300; y < 400; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (darkness(image, x, y) > 100)
                    inkRight = std::max(inkRight, x);
        EXPECT_GT(inkRight, 10 + width - 4) << "the last letter is drawn";
        EXPECT_LT(inkRight, 10 + width + 4);
        shown.remove();
        clock.advance(0);
    }
}

TEST_F(DrawingTest, AnAnchorPlacesTheBoxAroundItsPosition)
{
    struct Case {
        engine::Anchor anchor;
        QRect covered; ///< In points, for a box of 40 x 20 at (100, 100).
    };
    // An anchor is the fraction of the box that lies before the position: {1, 1} puts the far
    // corner at (100, 100), so the box starts at 100 - 40 = 60 and 100 - 20 = 80.
    for (const Case& c :
         {Case{engine::topLeft, {100, 100, 40, 20}}, Case{engine::centre, {80, 90, 40, 20}},
          Case{engine::leftMiddle, {100, 90, 40, 20}}, Case{{1, 1}, {60, 80, 40, 20}}}) {
        SCOPED_TRACE(c.covered.x());
        page.clear();
        page.rect({.at = {100, 100}, .size = {40, 20}, .anchor = c.anchor, .fill = Qt::black});
        const QImage shown = stage.snapshot(1);
        EXPECT_EQ(darkness(shown, c.covered.left(), c.covered.top()), 255);
        // QRect's right and bottom are the last pixels covered, not the ones after them, so one
        // further must already be blank.
        EXPECT_EQ(darkness(shown, c.covered.right(), c.covered.bottom()), 255);
        EXPECT_EQ(darkness(shown, c.covered.left() - 1, c.covered.top()), 0);
        EXPECT_EQ(darkness(shown, c.covered.right() + 1, c.covered.bottom()), 0);
        EXPECT_EQ(darkness(shown, c.covered.left(), c.covered.bottom() + 1), 0);
    }
}

TEST_F(DrawingTest, AMaskHidesWhatLiesOutsideItsLightPart)
{
    // A red square with a clear hole in the middle, under a mask that is light in a circle.
    writeArt("holed", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <path fill="#f00" fill-rule="evenodd" d="M0 0h10v10h-10z M4 4h2v2h-2z"/></svg>)");
    writeArt("circle", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">
        <rect width="10" height="10" fill="#000"/><circle cx="5" cy="5" r="5" fill="#fff"/></svg>)");
    // The square covers 110 to 210 across and 190 to 290 down, with its hole from 150 to 170 and
    // from 230 to 250.
    Image& image = page.image({.image = "holed.png", .at = {160, 240}, .size = {100, 100}});
    const auto redAt = [&](const QImage& shown, int scale, QPointF at) {
        // Asking for little green as well keeps the white ground from passing as red.
        const QColor pixel = shown.pixelColor((at * scale).toPoint());
        return pixel.red() > 200 && pixel.green() < 60;
    };
    // Without the mask this corner is red, so its absence below is the mask's doing.
    EXPECT_TRUE(redAt(stage.snapshot(1), 1, {115, 195}));

    image.setMask("circle.png", {100, 100});
    for (const int scale : {1, 3}) {
        SCOPED_TRACE(scale);
        const QImage shown = stage.snapshot(scale);
        // The corner is 45 points from the middle both ways, about 64 in all, beyond the circle's
        // radius of 50. The two points expected to be red are 40 and 45 away.
        EXPECT_FALSE(redAt(shown, scale, {115, 195})) << "a corner, outside the circle";
        // The mask is light here, but it may only hide: it must not fill in what the art leaves
        // clear.
        EXPECT_FALSE(redAt(shown, scale, {160, 240})) << "the hole stays clear";
        EXPECT_TRUE(redAt(shown, scale, {160, 200})) << "inside the circle";
        EXPECT_TRUE(redAt(shown, scale, {115, 240})) << "inside the circle, near its edge";
    }
}

TEST_F(DrawingTest, SavesANodeAtTheWindowsResolution)
{
    auto& card = page.group({.at = {50, 50}});
    card.rect({.size = {30, 20}, .anchor = engine::topLeft, .fill = Qt::blue});
    // Wholly transparent, yet it counts towards the card's size: 60 x 20 points, saved at 2 pixels
    // per point as 120 x 40.
    card.rect(
        {.at = {30, 0}, .size = {30, 20}, .anchor = engine::topLeft, .fill = Qt::red, .alpha = 0});
    stage.setPixelsPerPoint(2);
    const QString folder = artFolder_.path();

    ASSERT_TRUE(stage.save(card, folder + "/card.png"));
    const QImage png(folder + "/card.png");
    ASSERT_EQ(png.size(), QSize(120, 40));
    EXPECT_EQ(png.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(png.pixelColor(100, 10).alpha(), 0);

    ASSERT_TRUE(stage.save(card, folder + "/card.jpg"));
    EXPECT_EQ(QImageReader(folder + "/card.jpg").format(), "jpeg");
    const QImage jpeg(folder + "/card.jpg");
    // JPEG has no transparency and is lossy, so the test asks for nearly white rather than pure
    // white.
    EXPECT_GT(qGray(jpeg.pixel(100, 10)), 240) << "clear parts become white";

    // A format that cannot be written must fail without leaving a file behind; a folder that does
    // not exist fails too.
    EXPECT_FALSE(stage.save(card, folder + "/card.unknown"));
    EXPECT_FALSE(QFile::exists(folder + "/card.unknown"));
    EXPECT_FALSE(stage.save(card, folder + "/missing/card.png"));
}

TEST(AppArtTest, DrawsTheAppsArtByItsNames)
{
    engine::Clock clock;
    // The environment variable has to name the assets folder, as this art is read from disk and
    // not written by a fixture.
    const engine::Art art(qEnvironmentVariable("RACEAPP_ASSETS") + "/images");
    engine::Stage stage(clock, art, Qt::white);
    // Art is asked for under .png names but drawn from .svg files, and a leading "images/" is
    // dropped, so both ways of naming lead to the same folder.
    EXPECT_EQ(art.sourceOf("smile.png"), art.folder() + "/smile.svg");
    EXPECT_EQ(art.sourceOf("images/arrow/arrow_left2.png"),
              art.folder() + "/arrow/arrow_left2.svg");
    EXPECT_FALSE(art.has("no such art.png"));

    auto& smile = stage.scenes().image({.image = "images/smile.png", .size = {60, 60}});
    // Art that does not exist still yields a node; it merely reports that nothing was loaded.
    auto& missing = stage.scenes().image({.image = "no such art.png", .size = {60, 60}});
    EXPECT_TRUE(smile.isLoaded());
    EXPECT_FALSE(missing.isLoaded());
    const QImage drawn = stage.render(smile, 3);
    // At scale 3 the 60 points become 180 pixels, which puts the middle at (90, 90).
    EXPECT_GT(drawn.pixelColor(90, 90).alpha(), 200) << "the middle of the face";
    EXPECT_EQ(drawn.pixelColor(2, 2).alpha(), 0) << "a corner, outside the face";
}

} // namespace
} // namespace engine_test
