/*
 * Checks the rules that turn typed text, stored JSON and race results into what the event-day
 * screens show: address segments, percentages and marker heights, gallery entries, positions on
 * the stage and the texts of a card's header. The rules are called as plain functions and the
 * tests share no state, so they can run in any order. Larger sets of cases sit in tables walked by
 * one loop, whose message or trace names the row that failed. JSON samples pass through one
 * helper, so a rule gets the variants that Qt makes of parsed JSON.
 */
#include "event_day/card_record.h"
#include "event_day/layout_rules.h"
#include "event_day/legacy_records.h"
#include "event_day/standing.h"
#include "event_day/typed_text.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using namespace event_day;

// Objects arrive as QVariantMap and arrays as QVariantList. Text that does not parse gives an
// invalid variant without any failure here, so a slip in a sample shows only as a rule that finds
// nothing.
QVariant json(const char* text)
{
    return QJsonDocument::fromJson(text).toVariant();
}

// Letters, digits and the four marks -._~ pass unchanged. The other characters in the rows become
// one %XX for each byte of their UTF-8 form, which is why é gives two, C3 and A9. The leading
// blank of " 412" is kept as %20, so the text is not trimmed before it is encoded.
TEST(TypedText, GoesIntoAnAddressAsTypedAndCanAddNothingOfItsOwn)
{
    struct Row {
        const char* typed;
        const char* encoded;
    };
    // clang-format off
    const Row rows[] = {
        {"0123",       "0123"},
        {" 412",       "%20412"},
        {"O'Brien",    "O%27Brien"},
        {"a/b?c=d&e",  "a%2Fb%3Fc%3Dd%26e"},
        {"..",         ".."},
        {"Renée",      "Ren%C3%A9e"},
        {"-._~",       "-._~"},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(percentEncoded(row.typed), row.encoded) << row.typed;
}

TEST(TypedText, ReadsAsABibOnlyWhenTheWholeTextIsANumber)
{
    // Blanks around the number, a sign, an exponent, a bare point on either side and hexadecimal
    // are all accepted.
    for (const char* number :
         {"412", "0412", " 412 ", "-3", "+3", "1e3", "2.5", ".5", "1.", "0x1F"})
        EXPECT_TRUE(readsAsNumber(number)) << number;
    // The number must use up the whole text: "412a" has a rest, "1e" lacks its exponent and "0x"
    // its digits. "inf" and "nan" are refused too, although common number parsers accept them.
    for (const char* other : {"", " ", "412a", "41 2", "0x", "e3", "1e", "inf", "nan", "Ada Chen"})
        EXPECT_FALSE(readsAsNumber(other)) << other;
    // Read as hexadecimal: 1 * 16 + 15 = 31.
    EXPECT_EQ(numberIn("0x1F"), 31);
    EXPECT_EQ(numberIn(" -12 "), -12);
}

// Only the first blank splits, so "Theo Van Alder" keeps its second one as %20 inside the last
// segment. Each half is encoded by itself, which leaves the one unencoded slash as the separator.
// A leading blank gives an empty first segment, and a tab does not count as a blank.
TEST(TypedText, TheFirstBlankOfANameSplitsItIntoTwoSegments)
{
    struct Row {
        const char* typed;
        // None: the text has no blank to split at, so there is no path by name.
        std::optional<QByteArray> path;
    };
    // clang-format off
    const Row rows[] = {
        {"Ada Chen",             "Ada/Chen"},
        {"Theo Van Alder",       "Theo/Van%20Alder"},
        {" Chen",                "/Chen"},
        {"41 2",                 "41/2"},
        {"Ada/x Chen?y=1",       "Ada%2Fx/Chen%3Fy%3D1"},
        {"Chen",                 std::nullopt},
        {"Ada\tChen",            std::nullopt},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(namePath(row.typed), row.path) << row.typed;
}

struct StandingRow {
    const char* what;
    Count place;
    Count field;
    const char* percentile;
    std::optional<double> marker; ///< None: no marker for "N/A".
    std::optional<QColor> colour;
};

// The marker's height is 170 + 180 * place / field, held between 170 and 350: 3 of 200 gives 170 +
// 180 * 0.015 = 172.7. The text rounds the percentage to a whole number, so 1.5 reads "2%" and
// 1.25 reads "1%", while exactly 1 per cent reads "Top 1%". The colour goes by the unrounded
// ratio: amber starts at 0.33 and red at 0.66, so 65.9 per cent reads "66%" and is still amber.
TEST(Standing, PlacesAgainstTheirFieldAsBothCardsShowThem)
{
    const QColor red(255, 0, 39), amber(255, 204, 38), green(0, 197, 156);
    const auto number = Count::number;
    // clang-format off
    const StandingRow rows[] = {
        {"one of a hundred",         number(1),   number(100), "Top 1%", 171.8, green},
        {"one of eighty",            number(1),   number(80),  "1%",     172.25, green},
        {"three of two hundred",     number(3),   number(200), "2%",     172.7, green},
        {"a third",                  number(1),   number(3),   "33%",    230,   amber},
        {"two thirds",               number(2),   number(3),   "67%",    290,   red},
        {"exactly 66 per cent",      number(66),  number(100), "66%",    288.8, red},
        {"exactly 33 per cent",      number(33),  number(100), "33%",    229.4, amber},
        {"65.9 per cent",            number(659), number(1000), "66%",   288.62, amber},
        {"last of the field",        number(80),  number(80),  "100%",   350,   red},
        {"a place of 0",             number(0),   number(200), "0%",     170,   green},
        {"no place",                 {},          number(200), "0%",     170,   green},
        {"no place and no field",    {},          {},          "0%",     170,   green},
        // Mended: no field above 0 to set the place against, or a place that is no number.
        {"a place without a field",  number(5),   {},          "N/A",    std::nullopt, std::nullopt},
        {"a field of 0",             number(5),   number(0),   "N/A",    std::nullopt, std::nullopt},
        {"a field that is a word",   number(5),   {Count::Kind::Word}, "N/A", std::nullopt, std::nullopt},
        {"a place that is a word",   {Count::Kind::Word}, number(9), "N/A", std::nullopt, std::nullopt},
        {"a negative place",         number(-2),  number(9),   "N/A",    std::nullopt, std::nullopt},
        // Mended: however far past the field, the marker stays on the chart.
        {"past the end of the field", number(12), number(10),  "120%",   350,   red},
        // Mended: past the range of a whole number of 64 bits, the percentage is still written
        // out, and a percentage that overflows is none.
        {"far past the end",         number(1e20), number(1),  "10000000000000000000000%", 350, red},
        {"an overflowing percentage", number(1e300), number(1e-300), "N/A", std::nullopt, std::nullopt},
    };
    // clang-format on
    for (const StandingRow& row : rows) {
        SCOPED_TRACE(row.what);
        const Standing standing = standingOf(row.place, row.field);
        EXPECT_EQ(standing.percentile, row.percentile);
        EXPECT_EQ(standing.colour, row.colour);
        // A ratio exists exactly where a marker is expected; the "N/A" rows have neither a ratio
        // nor a colour.
        EXPECT_EQ(standing.ratio.has_value(), row.marker.has_value());
        if (row.marker) {
            EXPECT_NEAR(standing.markerHeight, *row.marker, 1e-9);
        }
        // Checked for the "N/A" rows as well: the height stays within the chart even when no
        // marker is to be drawn. Heights grow downwards, so the top is the smaller number.
        EXPECT_GE(standing.markerHeight, Standing::top);
        EXPECT_LE(standing.markerHeight, Standing::base);
    }
}

// The third argument of standingOf selects the older card's reading. It changes the text only when
// a field above 0 is given and the place is 0 or absent: "Top 1%" instead of "0%". Marker and
// colour follow the same formula as before.
TEST(Standing, TheOlderCardsPlaceOfNothingAgainstAFieldIsTheTopPercent)
{
    using Count = event_day::Count;
    const QColor green(0, 197, 156);
    struct Row {
        const char* what;
        Count place;
        Count field;
        const char* percentile;
    };
    // clang-format off
    const Row rows[] = {
        {"a place of 0 of 200",      Count::number(0), Count::number(200), "Top 1%"},
        {"no place, a field of 200", {},               Count::number(200), "Top 1%"},
        {"a place of 0, no field",   Count::number(0), {},                 "0%"},
        {"a place of 0 of 0",        Count::number(0), Count::number(0),   "0%"},
        {"a place of 3 of 200",      Count::number(3), Count::number(200), "2%"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const event_day::Standing standing = event_day::standingOf(row.place, row.field, true);
        EXPECT_EQ(standing.percentile, row.percentile);
        EXPECT_EQ(standing.colour, green);
        // Rows without a place also expect 170, which relies on an absent Count holding the value
        // 0.
        EXPECT_NEAR(standing.markerHeight, row.place.value == 0 ? 170 : 172.7, 1e-9);
    }
    // Without the third argument the same counts fall back to "0%", so the older reading has to be
    // asked for.
    EXPECT_EQ(event_day::standingOf(Count::number(0), Count::number(200)).percentile, "0%")
        << "the triathlon's card";
}

// Three kinds come out. Number covers numeric variants and texts of digits, with blanks around
// them allowed. Absent covers an invalid variant, JSON null and an empty text. Word is what
// remains, such as "DNF" or a boolean. The difference matters in standingOf, where an absent place
// counts as 0 but a word gives "N/A".
TEST(Standing, ReadsPlacesAndTotalsSentAsNumbersOrAsTextsOfDigits)
{
    EXPECT_EQ(Count::of(QVariant(12)).value, 12);
    EXPECT_EQ(Count::of(QVariant(QStringLiteral("311"))).value, 311);
    EXPECT_EQ(Count::of(QVariant(QStringLiteral(" 7 "))).kind, Count::Kind::Number);
    EXPECT_EQ(Count::of(QVariant(QStringLiteral("DNF"))).kind, Count::Kind::Word);
    // Mended: digits past the range of a double are no number, as an infinity sent is none.
    EXPECT_EQ(Count::of(QVariant(QString(400, '9'))).kind, Count::Kind::Word);
    // Close to the largest double but still finite, so it stays a number.
    EXPECT_EQ(Count::of(QVariant(1e308)).value, 1e308);
    EXPECT_EQ(Count::of(QVariant(QString())).kind, Count::Kind::Absent);
    EXPECT_EQ(Count::of(QVariant()).kind, Count::Kind::Absent);
    EXPECT_EQ(Count::of(json(R"({"a":null})").toMap().value("a")).kind, Count::Kind::Absent);
    EXPECT_EQ(Count::of(QVariant(true)).kind, Count::Kind::Word);
}

// Records are grouped by filePath, and entries keep the order in which their addresses first
// appear. For 1.jpg the bibs 12, "12" and 40 are compared as texts, which leaves "12" and "40". A
// photo met first without a bib still gains one from a later record, as 2.jpg does. A record
// without filePath is dropped, and a raceResult that is no object adds no bib.
TEST(GalleryEntries, OnePerPhotoWithItsDistinctBibsInTheOrderMet)
{
    const QVariantList records = json(R"([
        {"filePath": "http://a/1.jpg", "raceResult": {"bib": 12}},
        {"filePath": "http://a/2.jpg"},
        {"filePath": "http://a/1.jpg", "raceResult": {"bib": "12"}},
        {"filePath": "http://a/2.jpg", "raceResult": {"bib": 7}},
        {"filePath": "http://a/1.jpg", "raceResult": {"bib": 40}},
        {"raceResult": {"bib": 5}},
        {"filePath": "http://a/3.jpg", "raceResult": "not a record"}
    ])")
                                     .toList();
    const std::vector<GalleryEntry> entries = galleryEntriesIn(records);
    // An assertion that ends the test, because the lines below index the entries.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].url, "http://a/1.jpg");
    EXPECT_EQ(entries[0].bibs, (QStringList{"12", "40"}));
    EXPECT_EQ(entries[1].bibs, QStringList{"7"});
    EXPECT_TRUE(entries[2].bibs.isEmpty());
}

TEST(Layout, GridSlotsChipsAndTheCountToRaceDay)
{
    // Seven photos fill four rows, the first on the right.
    const QPointF centres[] = {{240, 80},  {80, 80},  {240, 240}, {80, 240},
                               {240, 400}, {80, 400}, {240, 560}};
    // Positions count from 1: odd ones sit at x 240 and even ones at x 80, and a new row starts
    // 160 lower after every two. Position 7 opens the fourth row, at 80 + 3 * 160 = 560.
    for (int position = 1; position <= 7; ++position)
        EXPECT_EQ(gridSlotCentre(position), centres[position - 1]) << position;

    const QPointF chips[] = {{55, 420}, {55, 450}, {160, 420}, {160, 450}, {265, 420}, {265, 450}};
    // Chips fill a column downwards before moving right: two rows 30 apart, columns 105 apart.
    // Index 6 is the third column's lower row, at (55 + 2 * 105, 450).
    for (int index = 1; index <= 6; ++index)
        EXPECT_EQ(chipCentre(index), chips[index - 1]) << index;
    // There is room for six chips; a seventh gets no place at all.
    EXPECT_FALSE(chipCentre(7));

    // The number shown is 121 - day, so day 1 gives 120 and day 119 gives 2. From day 120 on the
    // text changes, so a count of 1 is never shown.
    EXPECT_EQ(raceDayCountdown(1), "120 \tDays Left Until Race Day!");
    EXPECT_EQ(raceDayCountdown(119), "2 \tDays Left Until Race Day!");
    for (const int day : {120, 121, 300})
        EXPECT_EQ(raceDayCountdown(day), "Get Ready!") << day;
}

// A single record is used whatever idY says. In a list idY is a position counted from 1, given as
// a number or as text, and a missing position or one past the end falls back to the first record.
// With nothing stored, or an empty list, the card gets no fields.
TEST(CardRecord, TheTriathlonCardPicksOneRecordOfWhatWasStored)
{
    using Shape = CardDescription::Shape;
    // Carries an "event" object so that the first row can show that the key is removed from the
    // card's fields.
    const QVariant single = json(R"({"firstname": "Ada", "bib": "7", "event": {"id": 2}})");
    const QVariant list =
        json(R"([{"firstname": "Ada"}, {"firstname": "Ben"}, {"firstname": "Cy"}])");
    struct Row {
        const char* what;
        std::optional<QVariant> stored;
        std::optional<QVariant> idY;
        QString firstName;
    };
    // clang-format off
    const Row rows[] = {
        {"a single record, whatever idY holds", single, QVariant(3),          "Ada"},
        {"a list and position 3",                list,   QVariant(3),          "Cy"},
        {"a list and the text 1",                list,   QVariant("1"),        "Ada"},
        {"a list without idY",                   list,   std::nullopt,         "Ada"},
        {"a list and a position past its end",   list,   QVariant(9),          "Ada"},
        {"nothing stored",                       std::nullopt, std::nullopt,   ""},
        {"an empty list",                        json("[]"), QVariant(1),      ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const CardRecord record = readRecord(Shape::RecordOrList, row.stored, row.idY);
        EXPECT_EQ(record.fields.value("firstname").toString(), row.firstName);
        EXPECT_FALSE(record.fields.contains("event"));
        EXPECT_FALSE(record.severalRunners);
    }
}

// The records are the values inside the stored object or list, whatever their key. Several of them
// are merged in order: a later record overwrites the keys it has and leaves the others alone.
TEST(CardRecord, TheDrumloCardReadsItsRecordsOneLevelDown)
{
    using Shape = CardDescription::Shape;
    const CardRecord nested = readRecord(Shape::RecordsOneLevelDown,
                                         json(R"({"r": {"bib": "9", "medal3": 200, "event": 1}})"));
    EXPECT_EQ(nested.fields.value("medal3").toInt(), 200);
    EXPECT_FALSE(nested.fields.contains("event"));

    // The shape written after a bib lookup is one level too high: nothing of it is read.
    EXPECT_TRUE(readRecord(Shape::RecordsOneLevelDown, json(R"({"bib": "9"})")).fields.isEmpty());

    const CardRecord merged = readRecord(Shape::RecordsOneLevelDown,
                                         json(R"([{"bib": "1", "city": "Bend"}, {"bib": "2"}])"));
    // Both records have a bib, so the second one wins; only the first has a city, so it survives
    // the merge.
    EXPECT_EQ(merged.fields.value("bib").toString(), "2");
    EXPECT_EQ(merged.fields.value("city").toString(), "Bend");

    // A list found where a single record is expected is what sets this flag.
    EXPECT_TRUE(
        readRecord(Shape::RecordsOneLevelDown, json(R"({"r": [{"bib": "1"}]})")).severalRunners);
}

// The separator goes with the first half, not with the pair: gender alone gives "F | " and city
// alone "Bend, ", while age or state alone comes without one. An empty text counts as missing.
TEST(CardRecord, HeaderLinesLeaveOutWhatIsMissingWithItsText)
{
    struct Row {
        const char* record;
        const char* genderAge;
        const char* place;
    };
    // clang-format off
    const Row rows[] = {
        {R"({"gender": "F", "age": 34, "city": "Bend", "state": "OR"})", "F | 34years old", "Bend, OR"},
        {R"({"age": "34", "city": "Bend"})",                             "34years old",     "Bend, "},
        {R"({"gender": "F", "state": "OR"})",                            "F | ",            "OR"},
        {R"({"gender": "", "age": "", "city": "", "state": ""})",         "",                ""},
    };
    // clang-format on
    for (const Row& row : rows) {
        const CardHeader header = headerOf(json(row.record).toMap());
        EXPECT_EQ(header.genderAge, row.genderAge) << row.record;
        EXPECT_EQ(header.place, row.place) << row.record;
        // No row has a first or last name, so only the blank that joins the two is left.
        EXPECT_EQ(header.name, " ");
    }
    // A bib sent as a number is shown as its digits.
    EXPECT_EQ(headerOf(json(R"({"firstname": "Ada", "lastname": "Chen", "bib": 12})").toMap()).bib,
              "12");
}

} // namespace
