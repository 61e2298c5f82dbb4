/*
 * Gives JSON to the record decoders and checks what absent, null and mistyped values become, how
 * nested records and long lists decode, and which values count as a result at all. Mistyped input
 * is expected to leave a field empty or unset and never to shift the other elements of a list. The
 * last test covers RecordList, which decodes an element when it is first read and shares the
 * outcome among copies.
 */
#include "shell/record_list.h"
#include "shell/records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using namespace shell;

/// One field of a result record, written as its JSON value; null for an absent key.
QJsonValue resultWith(const char* key, const char* json)
{
    if (!json)
        return QJsonObject{};
    // The value is pasted in as text, so the parser sees its exact spelling, such as 1042.0 or an
    // integer too large for a double to hold exactly.
    return QJsonDocument::fromJson(QByteArray("{\"") + key + "\":" + json + "}").object();
}

// One JSON value tried in every kind of field, so a row shows side by side how each kind takes it.
struct FieldCase {
    const char* json; ///< Null: the key is absent.
    // Only a whole number counts: 1042.0 gives 1042, while 7.5 and the text "7" leave it unset.
    std::optional<qint64> id;
    // Cannot be unset, so whatever is not a text becomes empty.
    QString firstname;           ///< A plain text.
    // An empty text is a value here and differs from an absent one.
    std::optional<QString> city; ///< A text that may be absent.
    // A number is turned into text in its shortest form, 1042.0 into "1042"; true, lists and
    // objects leave it unset.
    std::optional<QString> age;  ///< A number or a text.
};

// clang-format off
const std::vector<FieldCase> fieldCases = {
    {nullptr,               std::nullopt,         "",     std::nullopt, std::nullopt},
    {"null",                std::nullopt,         "",     std::nullopt, std::nullopt},
    {"7",                   7,                    "",     std::nullopt, "7"},
    {"1042.0",              1042,                 "",     std::nullopt, "1042"},
    {"-3",                  -3,                   "",     std::nullopt, "-3"},
    {"9007199254740993",    9007199254740993,     "",     std::nullopt, "9007199254740993"},
    {"7.5",                 std::nullopt,         "",     std::nullopt, "7.5"},
    {"\"7\"",               std::nullopt,         "7",    "7",          "7"},
    {"\"M40\"",             std::nullopt,         "M40",  "M40",        "M40"},
    {"\"\"",                std::nullopt,         "",     "",           ""},
    {"true",                std::nullopt,         "",     std::nullopt, std::nullopt},
    {"[\"Ann\"]",           std::nullopt,         "",     std::nullopt, std::nullopt},
    {"{\"name\":\"Ann\"}",  std::nullopt,         "",     std::nullopt, std::nullopt},
};
// clang-format on

TEST(Records, EachFieldKindReadsAbsentNullAndMistypedValuesByItsRule)
{
    for (const FieldCase& row : fieldCases) {
        SCOPED_TRACE(row.json ? row.json : "(absent)");
        EXPECT_EQ(decode::raceResult(resultWith("id", row.json)).id, row.id);
        EXPECT_EQ(decode::raceResult(resultWith("firstname", row.json)).firstname, row.firstname);
        EXPECT_EQ(decode::raceResult(resultWith("city", row.json)).city, row.city);
        EXPECT_EQ(decode::raceResult(resultWith("age", row.json)).age, row.age);
        // A bib is a plain text, so where an age would be unset the bib is empty.
        EXPECT_EQ(decode::raceResult(resultWith("bib", row.json)).bib, row.age.value_or(""))
            << "a bib is read like an age";
    }
}

TEST(Records, NestedRecordsAndListsDecodeElementWise)
{
    // Mixes sound elements with wrong ones at each level: a text among the results, a number among
    // the splits, and texts where a list and an object belong.
    const QJsonValue summary = QJsonDocument::fromJson(R"({
        "firstname": "Alex", "lastname": null,
        "results": [
            {"id": 5, "bib": 1042, "splits": [{"timeDisplay": "1:02:03"}, {}, 7],
             "event": {"id": 101, "name": "Golden Bay Marathon", "timeStart": 1714550400000.7}},
            "not a result",
            {"bib": "0042", "splits": "none", "event": "Golden Bay"}
        ]})")
                                   .object();
    const UserSummary user = decode::userSummary(summary);
    EXPECT_EQ(user.firstname, "Alex");
    EXPECT_EQ(user.lastname, std::nullopt);
    // The key is absent here, whereas lastname is present but null; both come out unset.
    EXPECT_EQ(user.error, std::nullopt);
    ASSERT_TRUE(user.results);
    const std::vector<RaceResult>& results = *user.results;
    // The text in the middle keeps its place as an empty record; dropping it would move the third
    // result to index 1.
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].bib, "1042");
    // One entry for each element: an object without timeDisplay and the number 7 both give an
    // empty text.
    EXPECT_EQ(results[0].splits, (std::vector<QString>{"1:02:03", "", ""}));
    ASSERT_TRUE(results[0].event);
    EXPECT_EQ(results[0].event->id, 101);
    // The fraction .7 is cut off, not rounded up.
    EXPECT_EQ(results[0].event->timeStart, 1714550400000);
    EXPECT_EQ(results[1].id, std::nullopt);
    EXPECT_EQ(results[2].bib, "0042");
    // A text where the list should be gives an empty list.
    EXPECT_TRUE(results[2].splits.empty());
    // A text is not an event, so the event is unset and not an empty record.
    EXPECT_EQ(results[2].event, std::nullopt);
    // No list at all is not an empty list.
    EXPECT_FALSE(decode::userSummary(QJsonObject{{"error", "NullUser"}}).results);
    const auto none = decode::userSummary(QJsonObject{{"results", QJsonArray()}}).results;
    // An empty list in the JSON is set but empty, so callers can tell "no results" from "no list
    // sent".
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    const QJsonValue details = QJsonDocument::fromJson(R"({"id": 101, "eventTypes":
        [{"id": 1011, "typeName": "Marathon"}, {"id": "1012", "typeName": 5}], "email": null})")
                                   .object();
    const EventDetails event = decode::eventDetails(details);
    ASSERT_EQ(event.eventTypes.size(), 2u);
    EXPECT_EQ(event.eventTypes[0].id, 1011);
    EXPECT_EQ(event.eventTypes[0].typeName, "Marathon");
    // The types follow the same rules inside a list: "1012" is a text and so no id, and 5 is a
    // number and so no name.
    EXPECT_EQ(event.eventTypes[1].id, std::nullopt);
    EXPECT_EQ(event.eventTypes[1].typeName, "");
    EXPECT_EQ(event.email, std::nullopt);

    // A single record is not taken for a list of one.
    EXPECT_TRUE(decode::list(QJsonValue(QJsonObject{{"id", 1}}), decode::raceImage).empty());
    EXPECT_TRUE(decode::list(QJsonValue(""), decode::raceImage).empty());
}

TEST(Records, ALongListDecodesEveryElementInItsPlace)
{
    // Long enough to be decoded in slices, and of a length that no slice divides evenly.
    for (const int count : {1, 29'999, 40'003}) {
        QJsonArray photos;
        // Id and path both come from the index, so an element lost, doubled or put in the wrong
        // place shows up at once.
        for (int index = 0; index < count; ++index)
            photos << QJsonObject{{"id", index}, {"filePath", "photo " + QString::number(index)}};
        const std::vector<RaceImage> decoded = decode::list(QJsonValue(photos), decode::raceImage);
        ASSERT_EQ(decoded.size(), size_t(count));
        for (int index = 0; index < count; ++index) {
            // Fatal, so a shifted list reports its first wrong element and not tens of thousands.
            ASSERT_EQ(decoded[size_t(index)].id, index) << count;
            ASSERT_EQ(decoded[size_t(index)].filePath, "photo " + QString::number(index)) << count;
        }
    }
}

TEST(Records, OnlyAnObjectWithAnIdOrABibIsAResult)
{
    // Hands arrays on as arrays, since fromJson(...).object() alone would turn them into empty
    // objects and hide the difference.
    const auto record = [](const char* json) {
        const QJsonDocument document = QJsonDocument::fromJson(json);
        return decode::resultRecord(document.isArray() ? QJsonValue(document.array())
                                                       : QJsonValue(document.object()));
    };
    EXPECT_EQ(record(R"({"id": 5})")->id, 5);
    EXPECT_EQ(record(R"({"bib": 1042})")->bib, "1042");
    // An empty bib is enough, because it is a text that is present.
    EXPECT_EQ(record(R"({"bib": ""})")->bib, "");
    EXPECT_FALSE(record("[]"));
    // A result wrapped in a list is not unwrapped.
    EXPECT_FALSE(record(R"([{"id": 5}])"));
    EXPECT_FALSE(record(R"({"error": "NotFound"})"));
    // An id written as text and a null bib both count as missing, and a name alone does not make a
    // result.
    EXPECT_FALSE(record(R"({"id": "5", "bib": null, "firstname": "Imani"})"));
    EXPECT_FALSE(decode::resultRecord(QJsonValue()));
}

/// Counts its calls, to tell when an element is decoded.
int decodedResults = 0;
// A plain function without captures, hence the counter at namespace scope.
RaceResult countedResult(const QJsonValue& value)
{
    ++decodedResults;
    return decode::raceResult(value);
}

TEST(Records, AListDecodesEachElementWhenFirstReadAndCopiesShareIt)
{
    const QJsonValue board =
        QJsonDocument::fromJson(
            R"([{"bib": 1001, "firstname": "Imani"}, "not a result", {"bib": 7}])")
            .array();
    // The counter is shared by the whole program, so it starts anew here.
    decodedResults = 0;
    const RecordList<RaceResult> results(board, countedResult);
    EXPECT_EQ(results.size(), 3);
    // Neither building the list nor asking its size may decode anything.
    EXPECT_EQ(decodedResults, 0);
    EXPECT_EQ(results[2].bib, "7");
    EXPECT_EQ(decodedResults, 1);
    const RecordList<RaceResult> copy = results;
    // Already decoded through the original, so this read must not count again.
    EXPECT_EQ(copy[2].bib, "7");
    EXPECT_EQ(copy[0].firstname, "Imani");
    // The copy decoded this element first; sharing has to work in both directions, which leaves
    // the total at 2.
    EXPECT_EQ(results[0].firstname, "Imani");
    EXPECT_EQ(decodedResults, 2) << "each element once, whichever copy reads it";
    // Read only after the count was checked, because it decodes a third element.
    EXPECT_EQ(results[1].bib, "") << "read as the eager decoder reads it";

    // Anything but an array gives an empty list, just as with the eager decoder.
    EXPECT_TRUE(RecordList<RaceResult>(QJsonObject{{"bib", 1}}, decode::raceResult).empty());
    EXPECT_TRUE(RecordList<RaceResult>().empty());
}

} // namespace
