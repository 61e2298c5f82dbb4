/*
 * Checks the helper functions for text, tables, times, identifiers, race fields, the header bar
 * and reachability. Most are called directly with rows of input and exact results, odd ones
 * included. The race lookups need a fixture that fills a list in memory and two JSON files in a
 * temporary folder, the bar is built on a stage with a fixed clock, and reachability is tried on
 * local ports, where the answers come later through callbacks.
 */
#include "engine/art.h"
#include "engine/clock.h"
#include "engine/lifetime.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/files.h"
#include "shell/guids.h"
#include "shell/helper_layout.h"
#include "shell/helper_races.h"
#include "shell/helper_text.h"
#include "shell/helper_time.h"
#include "shell/reachability.h"
#include "support/wait.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace shell::helper;

TEST(Helper, HtmlBecomesText)
{
    // Each row pins one rule. What stands between "<" and ">" goes as a tag, so "1 < 2 and 3 > 2"
    // leaves "1  2"; what stands between "&" and ";" goes as an entity, so "Tom & Jerry; cats"
    // leaves "Tom  cats", with the spaces of both sides. A script that is never closed loses only
    // its tag. The literal with \x0F is split in two because the "d" after it would otherwise be
    // read as part of the hex escape.
    const std::pair<const char*, const char*> rows[] = {
        {"<P>Hello</P>World", "\n\nHelloWorld"},
        {"a&foo;keep&bar;b", "akeepb"},
        {"<style>x{}</style>keep<STYLE type='t'>y</style >", "keep"},
        {"<head><title>T</title></head><header>H</header>", "H"},
        {"<script type=\"x\">if (1 < 2) go();</script>Body", "Body"},
        {"<script>never closed", "never closed"},
        {"a<BR />b<br>c<br/>d", "a\nbc\nd"},
        {"<ul><li>one</li><li class=x>two</li></ul>", "\n\n *  one\ntwo\n\n\n"},
        {"<tr><td>a</td><TD>b</td></tr>", "\n\n\ta\tb"},
        {"<div>x</div><pre>y</pre>", "\n\nx\n\ny"},
        {"a \r\n\t b\tc\x0F"
         "d",
         "a b\tcd"},
        {"&nbsp;&bull;&trade;&frasl;&copy;&reg;&amp;", "  *  (tm)/(c)(r)"},
        {"\xC3\xA2\xE2\x82\xAC\xC2\xB9x\xC3\xA2\xE2\x82\xAC\xC2\xBA", "<x>"},
        {"1 < 2 and 3 > 2", "1  2"},
        {"Tom & Jerry; cats", "Tom  cats"},
        {"no end <b", "no end <b"},
    };
    for (const auto& [html, text] : rows)
        EXPECT_EQ(HTML_ToText(QString::fromUtf8(html)), QString::fromUtf8(text)) << html;
}

TEST(Helper, HostileHtmlTakesTimeInProportionToItsLength)
{
    constexpr int n = 200'000;
    // Most pages repeat an opening whose end is missing or stands only at the very end. A search
    // that starts anew at each opening would scan the rest of the page every time: "<script>" has
    // 8 characters, so 200,000 hold 25,000 such starts.
    const QString pages[] = {
        QString(n, '<'),
        QString(n, '&'),
        QString("<script>").repeated(n / 8),
        QString("<style x>").repeated(n / 9) + "</style",
        QString("</head").repeated(n / 6),
        QString("<headx").repeated(n / 6) + ">",
        QString("<a").repeated(n / 2) + ">",
        QString(" \t").repeated(n / 2),
        QString("&x").repeated(n / 2) + ";",
    };
    for (const QString& page : pages) {
        // A new timer for each page, so that one slow page cannot hide among fast ones.
        QElapsedTimer timer;
        timer.start();
        HTML_ToText(page);
        // A quadratic pass over 200,000 characters would take minutes.
        EXPECT_LT(timer.elapsed(), 3000) << page.left(12).toStdString();
    }
}

TEST(Helper, StringsSplitAndFileNamesStrip)
{
    // Empty pieces are dropped, and the space in "b c" stays because only the given characters
    // separate.
    EXPECT_EQ(SplitString(",a,,b c,", ","), QStringList({"a", "b c"}));
    // Without a second argument, any run of white space separates.
    EXPECT_EQ(SplitString("  a \t b\n"), QStringList({"a", "b"}));
    // Each character of the second argument separates on its own; it is not one two-character
    // separator.
    EXPECT_EQ(SplitString("a;b:c", ";:"), QStringList({"a", "b", "c"}));
    EXPECT_EQ(SplitString(",,,", ","), QStringList());
    EXPECT_EQ(StripFilename("images/badge/champ.png"), "champ.png");
    // A closing slash is passed over, so the last folder's name is given and not an empty text.
    EXPECT_EQ(StripFilename("images/badge/"), "badge");
    EXPECT_EQ(StripFilename("plain.txt"), "plain.txt");
}

TEST(Helper, InTableFindsAnElementNotAKey)
{
    const QStringList names{"Austin", "Boston"};
    EXPECT_EQ(InTable(names, QString("Boston")), "Boston");
    // "1" would be a valid position in this list, but the lookup goes by value.
    EXPECT_FALSE(InTable(names, QString("1")));
    const std::vector<int> numbers{5, 7};
    EXPECT_EQ(InTable(numbers, 7), 7);
    EXPECT_FALSE(InTable(numbers, 1)); // Index 1 holds 7, but 1 is no element.
}

TEST(Helper, TimesAreShownSevenHoursLaterInLocalTime)
{
    const QDateTime local(QDate(2026, 2, 14), QTime(0, 30));
    // The instant is 17:30 on February 13 in local time; the seven hours added by the helpers
    // bring it to 00:30 on the 14th.
    const qint64 at = local.addSecs(-7 * 3600).toMSecsSinceEpoch();
    EXPECT_EQ(ConvertTime(at), "12:30AM");
    // Thirteen hours on is 13:30, shown on the twelve-hour clock with a leading zero.
    EXPECT_EQ(ConvertTime(at + 13 * 3600 * 1000), "01:30PM");
    const std::pair<QString, QString> day{"Feb", "14"};
    EXPECT_EQ(ConvertDate(at), day);
    EXPECT_EQ(ConvertDateYear(at), "02-14-26");
    // An hour earlier the shifted time is 23:30 on the 13th, so the shift must come before the
    // date is taken.
    EXPECT_EQ(ConvertDateYear(at - 3600 * 1000), "02-13-26");
}

TEST(Helper, GuidsHaveTheirFormAndNeverRepeat)
{
    // One object for all 200 draws, since it is the object that keeps its identifiers from
    // repeating.
    Guids guids;
    // The digit 0 is not in the alphabet.
    const QRegularExpression form("^[A-F1-9]{8}-[A-F1-9]{4}-[A-F1-9]{4}-[A-F1-9]{4}-[A-F1-9]{12}$");
    QSet<QString> seen;
    for (int index = 0; index < 200; ++index) {
        const auto id = guids.GUID();
        ASSERT_TRUE(id);
        EXPECT_TRUE(form.match(*id).hasMatch()) << id->toStdString();
        EXPECT_FALSE(seen.contains(*id));
        seen.insert(*id);
    }
    // A source that always draws the same: the second identifier cannot be new.
    int draws = 0;
    // Takes the place of the random source. Index 0 gives the letter A each time.
    Guids stuck([&draws](int) {
        ++draws;
        return 0;
    });
    EXPECT_EQ(stuck.GUID(), "AAAAAAAA-AAAA-AAAA-AAAA-AAAAAAAAAAAA");
    // Leaves the draws of the first, successful identifier out of the count.
    draws = 0;
    EXPECT_FALSE(stuck.GUID());
    // An identifier has 8 + 4 + 4 + 4 + 12 = 32 drawn characters. After 20 attempts, 640 draws,
    // GUID() gives up and returns nothing instead of looping for ever.
    EXPECT_EQ(draws, 20 * 32);
}

// Provides one list in memory and two in files, with names and fields placed so that a lookup in
// the wrong list, or one that stops at the first match, gives a different value.
class RaceFields : public ::testing::Test {
protected:
    QTemporaryDir base;
    RaceLists lists;

    void SetUp() override
    {
        lists.base = base.path();
        lists.selectedRaceName = "Fog Line 10K";
        // The selected race stands here twice, and only the earlier entry has a city.
        lists.futureRacesInfo = QJsonDocument::fromJson(R"([
            {"name": "Fog Line 10K", "city": "San Francisco", "map": "old"},
            {"name": "Rose Hill Mile", "city": "Portland"},
            {"name": "Fog Line 10K", "map": "new"}])")
                                    .array();
        // None of these is the selected race, and the last one has no city.
        write(
            "search.json",
            R"([{"name": "A", "city": "Austin"}, {"name": "B", "city": "Boston"}, {"name": "C"}])");
        write("searched.json",
              R"([{"name": "Fog Line 10K", "city": "Seattle"}, {"name": "B", "city": "Boston"}])");
    }
    void write(const char* name, const QByteArray& json)
    {
        // Fatal, so when a write in SetUp fails, the test body does not run on missing files.
        ASSERT_TRUE(platform::writeBytes(base.filePath(name), json));
    }
};

TEST_F(RaceFields, EachListGivesTheLastMatchingRacesField)
{
    struct Row {
        const char* type;
        const char* field;
        // What GetRaceField gives; a field that is not found comes back as an empty text.
        QJsonValue first;
        // What GetRaceField2 gives; a field that is not found comes back unset.
        std::optional<QJsonValue> second;
    };
    const Row rows[] = {
        {"future", "map", "new", "new"},
        // The last race of the name decides, even where an earlier one has the field.
        {"future", "city", "", std::nullopt},
        {"future", "website", "", std::nullopt},
        {"featured", "city", "", std::nullopt},
        // Searched races: the last result that has the field, whatever its name, against the
        // last named one of the other file.
        {"searched", "city", "Boston", "Seattle"},
        {"searched", "map", "", std::nullopt},
        {"elsewhere", "city", "", std::nullopt},
    };
    for (const Row& row : rows) {
        // The type selects the list that both lookups read. For "searched" and "city", the first
        // takes Boston from search.json, the second Seattle from searched.json.
        lists.selectedRaceType = row.type;
        EXPECT_EQ(GetRaceField(row.field, lists), row.first) << row.type << " " << row.field;
        EXPECT_EQ(GetRaceField2(row.field, lists), row.second) << row.type << " " << row.field;
    }
    // Takes its list and name as arguments, so the selected race and type play no part.
    EXPECT_EQ(GetRaceField3("city", lists.futureRacesInfo, "Rose Hill Mile"),
              QJsonValue("Portland"));
    EXPECT_TRUE(doesFileExist("search.json", base.path()));
    EXPECT_FALSE(doesFileExist("none.json", base.path()));

    RaceInfo info;
    updateGlobalRaceInfo(info, lists.futureRacesInfo[0].toObject());
    EXPECT_EQ(info.city, "San Francisco");
    EXPECT_EQ(info.map, "old");
    // A key that the race lacks gives an undefined value, not an empty text.
    EXPECT_TRUE(info.csv.isUndefined());
}

TEST(Helper, TheOlderBarsRaceLineIsAsWideAsTheAppsContent)
{
    QTemporaryDir artFolder;
    // Fixed, so the stage does not depend on the time of the run.
    engine::Clock clock{QDateTime(QDate(2026, 5, 2), QTime(9, 0))};
    engine::Art art{artFolder.path()};
    engine::Stage stage{clock, art, Qt::white};
    RaceInfo race;
    race.date = QString("05/02/26");
    race.name = QString("Fog Line 10K");
    engine::Group& bar = CreateGUI(stage.scenes().group(), "Results", true, race, {}, {});
    QStringList lines;
    for (engine::Node* node : bar.nodes())
        if (auto* text = dynamic_cast<engine::Text*>(node);
            text && (text->text() == "05/02/26" || text->text() == "Fog Line 10K")) {
            lines << text->text();
            EXPECT_EQ(text->size(), QSizeF(320, 36)) << qPrintable(text->text());
        }
    // Without this count the test would pass on a bar that holds neither text.
    EXPECT_EQ(lines.size(), 2);
}

TEST(Helper, ReachabilityTriesTheHostsPort)
{
    QTcpServer listening;
    ASSERT_TRUE(listening.listen(QHostAddress::LocalHost));
    // Listens for a moment only to be given a free port; once closed, that port refuses
    // connections.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 closedPort = closed.serverPort();
    closed.close();

    engine::Lifetime owner;
    // Optional, to tell "no answer yet" from "not reachable".
    std::optional<bool> open, shut;
    isNetworkReachable(QStringLiteral("127.0.0.1:%1").arg(listening.serverPort()), owner,
                       [&](bool reachable) { open = reachable; });
    isNetworkReachable(QStringLiteral("127.0.0.1:%1").arg(closedPort), owner,
                       [&](bool reachable) { shut = reachable; });
    // Asks whether both have a value, not whether both are true.
    ASSERT_TRUE(testing_support::waitFor([&] { return open && shut; }));
    EXPECT_TRUE(*open);
    EXPECT_FALSE(*shut);

    EXPECT_TRUE(WebPageExists(200));
    // A redirect does not count as an existing page.
    EXPECT_FALSE(WebPageExists(302));
}

} // namespace
