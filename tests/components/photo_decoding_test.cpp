/*
 * Checks which content is accepted as a photo and how a photo file becomes an image of the size
 * asked for. Images are made in memory, written to a temporary file and decoded from there. That
 * file is called image1.png whatever it holds, so only its content can tell the format. isPhoto()
 * judges bytes and decodePhoto() a path, and the two must agree: what the first refuses, the
 * second returns as a null image, unless Formats::Any is passed.
 */
#include "components/photo_decoding.h"
#include "photo_fixture.h"
#include "platform/files.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using components::decodePhoto;
using components::Fit;
using namespace testing_support;

QByteArray png(const QImage& image)
{
    return demo::encodeImage(image, "PNG");
}

/// Three bands, green, red and blue, in a landscape 300 x 100.
QImage threeBands()
{
    return bands({300, 100}, {green, red, blue});
}

/// Left half red, right half blue: turned a quarter clockwise, red is on top.
QImage halves()
{
    return bands({200, 100}, {red, blue});
}

// One file, the size asked for and what must come out. Fit::Fill returns exactly `pixels`, while
// Fit::Width uses only its width: 300 x 100 asked for at 150 x 150 gives 150 x 50. An empty QColor
// is invalid and leaves that edge unchecked, which the turned rows need: halfway down, their left
// and right edges lie where red meets blue.
struct DecodeCase {
    const char* what;
    QByteArray content;
    QSize pixels;
    Fit fit;
    QSize decoded;
    QColor top, bottom, left, right;
};

// clang-format off
const std::vector<DecodeCase> decodeCases = {
    {"a landscape filling a square keeps its middle",
     jpeg(threeBands()), {50, 50}, Fit::Fill, {50, 50}, red, red, red, red},
    {"a PNG is read by its content too",
     png(threeBands()), {50, 50}, Fit::Fill, {50, 50}, red, red, red, red},
    {"to the width, in its own proportions",
     jpeg(threeBands()), {150, 150}, Fit::Width, {150, 50}, red, red, green, blue},
    {"turned upright by its Exif orientation",
     withOrientation(jpeg(halves()), 6), {50, 50}, Fit::Fill, {50, 50}, red, blue, {}, {}},
    {"turned upright, then to the width",
     withOrientation(jpeg(halves()), 6), {50, 50}, Fit::Width, {50, 100}, red, blue, {}, {}},
    {"unturned without the tag",
     jpeg(halves()), {50, 50}, Fit::Fill, {50, 50}, {}, {}, red, blue},
};
// clang-format on

TEST(PhotoDecoding, DecodesUprightAtTheSizeShownWhateverTheFileIsCalled)
{
    QTemporaryDir folder;
    for (const DecodeCase& row : decodeCases) {
        SCOPED_TRACE(row.what);
        // Cached photos are named ".png" whatever they hold.
        const QString path = folder.filePath("image1.png");
        ASSERT_TRUE(platform::writeBytes(path, row.content));

        // Filling 50 x 50 from 300 x 100 means scaling to 150 x 50 and cutting 50 from each side,
        // which leaves only the red middle band. Turning comes before sizing: the halves, 200 x
        // 100, become 100 x 200 and so 50 x 100 at width 50. Sized first, they would end up 25 x
        // 50.
        const QImage image = decodePhoto(path, row.pixels, row.fit);

        // Asserted, because the samples below are placed by the image's own size and a null image
        // has no pixels to read.
        ASSERT_EQ(image.size(), row.decoded);
        const int w = image.width(), h = image.height();
        const auto check = [&](QColor expected, int x, int y, const char* where) {
            if (expected.isValid()) {
                // JPEG is lossy, so a colour only has to come close to the expected one.
                EXPECT_TRUE(looksLike(image.pixelColor(x, y), expected))
                    << where << ": " << image.pixelColor(x, y).name().toStdString();
            }
        };
        check(row.top, w / 2, 2, "top");
        check(row.bottom, w / 2, h - 3, "bottom");
        check(row.left, 2, h / 2, "left");
        check(row.right, w - 3, h / 2, "right");
    }
}

struct ContentCase {
    const char* what;
    QByteArray content;
    bool photo;
};

TEST(PhotoDecoding, TakesOnlyImagesThatMayBeDecoded)
{
    // The rows with claimed sizes all start from this 64 x 48 JPEG, so the limits are tested
    // without huge files. Both limits are inclusive: 20000 x 5000 is exactly 100 million pixels
    // and passes, while 20000 x 5001 is over. 20001 x 10 has few pixels but too long a side.
    const QByteArray small = jpeg(bands({64, 48}, {red}));
    // clang-format off
    const std::vector<ContentCase> cases = {
        {"a JPEG",                       small,                                          true},
        {"a PNG",                        png(bands({64, 48}, {red})),                    true},
        {"the largest side allowed",     claimingSize(small, {20'000, 5'000}),           true},
        {"an HTML page",                 "<!DOCTYPE html><html><body>Oops</body></html>", false},
        {"nothing",                      "",                                             false},
        {"a JPEG cut inside its header", small.left(20),                                 false},
        {"30000 x 30000",                claimingSize(small, {30'000, 30'000}),          false},
        {"a side over 20000",            claimingSize(small, {20'001, 10}),              false},
        {"over 100 megapixels",          claimingSize(small, {20'000, 5'001}),           false},
    };
    // clang-format on
    QTemporaryDir folder;
    for (const ContentCase& row : cases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(components::isPhoto(row.content), row.photo);

        const QString path = folder.filePath("image1.png");
        ASSERT_TRUE(platform::writeBytes(path, row.content));
        // Only refused content is decoded. An accepted row may merely claim its size, with no such
        // pixels behind it.
        if (!row.photo) {
            EXPECT_TRUE(decodePhoto(path, {85, 85}, Fit::Fill).isNull());
        }
    }
}

const QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="48">)"
                       R"(<circle cx="20" cy="20" r="10" fill="red"/></svg>)";
/// A GIF of one white pixel.
const QByteArray gif = QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000"
                                           "002c00000000010001000002024401003b");

TEST(PhotoDecoding, ARacePhotoIsOnlyAJpegOrAPngWhileTheUsersOwnMayBeAnyImage)
{
    const QImage image = bands({64, 48}, {red});
    // clang-format off
    const std::vector<std::pair<const char*, QByteArray>> others = {
        {"an SVG drawing", svg},
        {"a GIF",          gif},
        {"an icon",        demo::encodeImage(image, "ICO")},
        {"a bitmap",       demo::encodeImage(image, "BMP")},
    };
    // clang-format on
    QTemporaryDir folder;
    const QString path = folder.filePath("image1.png");
    for (const auto& [what, content] : others) {
        SCOPED_TRACE(what);
        // An image format that this Qt cannot write would give empty content, which is refused as
        // well, and the row would pass without having tested its format.
        ASSERT_FALSE(content.isEmpty());
        EXPECT_FALSE(components::isPhoto(content));
        ASSERT_TRUE(platform::writeBytes(path, content));
        // The same file is decoded twice, and only the last argument differs: by default it is
        // refused, with Formats::Any it comes back at 32 x 32.
        EXPECT_TRUE(decodePhoto(path, {32, 32}, Fit::Fill).isNull());
        // The toolkit could read it: the refusal is the format's, not the file's.
        EXPECT_EQ(decodePhoto(path, {32, 32}, Fit::Fill, components::Formats::Any).size(),
                  QSize(32, 32));
    }
}

} // namespace
