// The inputs the fuzzers kept, replayed through every decoder of outside input: none may crash,
// hang or (under the sanitizers) touch memory it should not. Beside them, hostile inputs of a
// megabyte, too long to keep: a pass that is quadratic in them takes hours, and the test's
// timeout fails it.

#include "components/photo_decoding.h"
#include "decoders.h"
#include "engine/text.h"
#include "event_day/legacy_records.h"
#include "event_day/standing.h"
#include "photo_upload/bucket_listing.h"
#include "shell/helper_text.h"

#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

namespace {

constexpr qsizetype megabyte = 1 << 20;

// Feeds each file of one corpus directory to `decode`, whose result nobody looks at: getting
// through all of them is the test.
void replay(const QString& corpus, void (*decode)(const QByteArray&))
{
    int inputs = 0;
    QDirIterator files(QStringLiteral(RACEAPP_SOURCE_DIR "/fuzz/corpus/") + corpus, QDir::Files);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        decode(file.readAll());
        ++inputs;
    }
    // An empty or misnamed directory would otherwise pass without having decoded anything.
    EXPECT_GT(inputs, 0) << corpus.toStdString();
}

/// `piece` again and again, to a megabyte.
QString repeated(const QString& piece)
{
    // The division rounds down, so the text may fall a little short: "Marathon " fits 116,508
    // times, which makes 1,048,572 characters. `piece` must not be empty, or this divides by zero.
    return piece.repeated(megabyte / piece.size());
}

TEST(FuzzCorpus, BackendRepliesDecode)
{
    replay("backend_reply", fuzz::backendReply);
}
TEST(FuzzCorpus, StoreListingsDecode)
{
    replay("store_listing", fuzz::storeListing);
}
TEST(FuzzCorpus, LegacyRepliesDecode)
{
    replay("legacy_reply", fuzz::legacyReply);
}
TEST(FuzzCorpus, WebPagesBecomeText)
{
    replay("html_text", fuzz::htmlText);
}

TEST(FuzzCorpus, PhotoContentsAreJudged)
{
    replay("photo_content", fuzz::photoContent);
}

// The third content puts the two bytes that open a JPEG before the drawing, so a check of those
// bytes alone would take it for a photo.
TEST(FuzzCorpus, AMegabyteDrawingOrAnimationIsNoPhoto)
{
    QByteArray svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="9000" height="9000">)";
    while (svg.size() < megabyte)
        svg += R"(<circle cx="50" cy="50" r="40"/>)";
    const QByteArray gif = "GIF89a" + QByteArray(megabyte, '\x01');
    for (const QByteArray& content : {svg + "</svg>", gif, QByteArray("\xff\xd8") + svg}) {
        EXPECT_FALSE(components::isPhoto(content));
        EXPECT_TRUE(components::photoFormat(content).isEmpty());
    }
}

TEST(FuzzCorpus, AMegabyteOfTextIsCutToARowInOnePass)
{
    const engine::Font font{.family = "Sans", .size = 16};
    for (const QString& text : {QString(megabyte, 'W'), repeated("Marathon "), repeated(" ")}) {
        const QString shown = engine::elided(text, font, 200);
        // Bounds the result by characters as well as by width, so that even the row of blanks has
        // to be cut.
        EXPECT_LT(shown.size(), 100) << text.left(8).toStdString();
        EXPECT_LE(engine::textWidth(shown, font), 200);
    }
}

// Each row pairs a page with the exact text expected, so a fast but wrong pass fails too. Each
// "<div>" becomes two line breaks: 209,715 tags give 419,430 characters. A bare "<" stays as text,
// while "<a<a...>" is one long tag and vanishes. "</head " without its ">" closes nothing and
// stays as text.
TEST(FuzzCorpus, AMegabyteOfNestedOrUnclosedTagsBecomesTextInOnePass)
{
    struct Row {
        QString page;
        QString text;
    };
    const Row rows[] = {
        {repeated("<div>"), repeated("\n\n").left(megabyte / 5 * 2)},
        {repeated("<i>") + "x" + repeated("</i>"), "x"},
        {repeated("<"), repeated("<")},
        {repeated("<a") + ">", ""},
        {repeated("<script>"), ""},
        {"<style>" + repeated("</style ") + "<p>", ""},
        {"<head>" + repeated("</head "), repeated("</head ")},
        {repeated("<headx") + ">", ""},
        {repeated("&x") + ";", ""},
        {repeated("&nbsp;"), QString(megabyte / 6, ' ')},
        {"<p" + QString(megabyte, ' ') + ">", "\n\n"},
    };
    for (const Row& row : rows) {
        // Only the start of the page, or a failure would print a megabyte.
        SCOPED_TRACE(row.page.left(16).toStdString());
        EXPECT_EQ(shell::helper::HTML_ToText(row.page), row.text);
    }
}

TEST(FuzzCorpus, AMegabyteOfDigitsInAResultIsReadInOnePass)
{
    using event_day::Count;
    const QString digits(megabyte, '1');
    // Each field begins like a number and is spoiled only at its end, so the reader has to go
    // through all the digits before it can settle on Word.
    for (const QString& field : {digits + "x", digits + ".x", digits + "e", "." + digits + "e"})
        EXPECT_EQ(Count::of(field).kind, Count::Kind::Word) << field.right(4).toStdString();
    // The same digits once more by way of a whole reply; only a crash or a hang can fail this
    // line.
    fuzz::legacyReply(R"({"rankoverall": ")" + digits.toUtf8() + R"(x", "award": 1})");
}

TEST(FuzzCorpus, AStoreReplyOfAMegabyteOfChildrenIsReadInOnePass)
{
    // Children of the same name gather in one list: 262,144 of "<a/>", at four bytes each.
    const auto same =
        photo_upload::convertXml("<r>" + QByteArray("<a/>").repeated(megabyte / 4) + "</r>");
    ASSERT_TRUE(same);
    EXPECT_EQ(same->field("a")->items().size(), std::size_t(megabyte / 4));

    // Here every name is new, so the table itself grows. The elements a0 to a99999 take 888,890
    // bytes, which is why a99999 is sure to be among those written before the megabyte is full.
    QByteArray distinct = "<r>";
    for (int index = 0; distinct.size() < megabyte; ++index)
        distinct += "<a" + QByteArray::number(index) + "/>";
    const auto table = photo_upload::convertXml(distinct + "</r>");
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->field("a99999")->isFalse());

    // An entry is 33 bytes long, so 31,775 of them fit.
    const QByteArray entry = "<Contents><Key>k</Key></Contents>";
    const auto listing = photo_upload::listingOf(
        "<ListBucketResult>" + entry.repeated(megabyte / entry.size()) + "</ListBucketResult>");
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing->field("Contents")->items().size(), std::size_t(megabyte / entry.size()));
}

// Two extremes of grouping by path: half a million different paths give as many entries, the last
// record still last, while half a million records of one path give a single entry that holds all
// the bibs.
TEST(FuzzCorpus, APhotoSearchOfHalfAMillionRecordsIsListedInOnePass)
{
    constexpr int count = 500'000;
    QVariantList photos, bibs;
    for (int index = 0; index < count; ++index) {
        photos << QVariantMap{{"filePath", QString::number(index)}};
        bibs << QVariantMap{{"filePath", "one.jpg"}, {"raceResult", QVariantMap{{"bib", index}}}};
    }
    const std::vector<event_day::GalleryEntry> entries = event_day::galleryEntriesIn(photos);
    ASSERT_EQ(entries.size(), std::size_t(count));
    EXPECT_EQ(entries.back().url, QString::number(count - 1));
    const std::vector<event_day::GalleryEntry> tagged = event_day::galleryEntriesIn(bibs);
    ASSERT_EQ(tagged.size(), 1u);
    EXPECT_EQ(tagged.front().bibs.size(), count);
}

} // namespace
