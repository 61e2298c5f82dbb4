/*
 * Tests how a race result becomes text: first the splitting of a rank into two lines and the
 * choice of values, as plain functions, then the finished sheet on a stage. The sheet tests
 * identify a text by its centre, because several circles can show the same words. They build the
 * sheet through make(), collect its texts with textsOf() and compare them place by place, along
 * with the alert and the upload bar.
 */
#include "components/result_sheet.h"
#include "components/result_values.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "shell/fonts.h"

#include <gtest/gtest.h>

namespace {

using components::RankLines;

// The cuts go by blanks, not by the word "of". The upper line runs up to and with the first blank,
// the lower one starts after the second: "12 of 340" gives "12 " and "340". Two blanks in a row
// count as two, so "5  80" gives "5 " and "80". With fewer than two blanks the text stays whole
// and cut is false, even for an empty rank; only "N/A" gives no lines.
TEST(RankLines, ThePlaceGoesOverTheTotalAndWhatCannotBeCutStaysWhole)
{
    struct Row {
        const char* rank;
        std::optional<RankLines> lines;
    };
    // clang-format off
    const Row rows[] = {
        {"12 of 340",      RankLines{"12 ", "340"}},
        {"1 of 20000",     RankLines{"1 ", "20000"}},
        {"3 of 40 in M40", RankLines{"3 ", "40 "}}, // Up to and with the third blank.
        {"5  80",          RankLines{"5 ", "80"}},
        {"N/A",            std::nullopt},
        {"7 of",           RankLines{"7 of", "", false}},
        {"Ninth",          RankLines{"Ninth", "", false}},
        {"",               RankLines{"", "", false}},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.rank);
        const auto lines = components::rankLines(row.rank);
        // Checked first, since the lines of both sides are read below and reading an empty
        // optional is undefined.
        ASSERT_EQ(lines.has_value(), row.lines.has_value());
        if (!lines)
            continue;
        EXPECT_EQ(lines->upper, row.lines->upper);
        EXPECT_EQ(lines->lower, row.lines->lower);
        EXPECT_EQ(lines->cut, row.lines->cut);
    }
}

// Covers the three kinds of rank at once: one that can be cut, one that is N/A and one that stays
// whole. Its second split is there to show that only the first is used. Each call returns a new
// record, which a test may change freely.
shell::RaceResult finished()
{
    return {.id = 7,
            .bib = "1042",
            .firstname = "Alex",
            .lastname = "Rivera",
            .timeofficialdisplay = "3:36:46",
            .timePace = "8:16",
            .rankOverall = "4840 of 20000",
            .rankClass = "N/A",
            .rankGender = "2408",
            .splits = {"1:46:12", "2:40:00"}};
}

TEST(ResultValues, MissingPaceAndSplitReadNAButAnEmptyPaceStaysEmpty)
{
    shell::RaceResult result = finished();
    components::ResultValues values = components::resultValues(result);
    EXPECT_TRUE(values.resultsIn);
    EXPECT_EQ(values.pace, "8:16");
    EXPECT_EQ(values.split, "1:46:12") << "only the first split";
    // A missing pace and an empty one are different cases: reset() leads to "N/A", while the empty
    // text set further down is passed on as it is.
    result.timePace.reset();
    result.splits.clear();
    values = components::resultValues(result);
    EXPECT_EQ(values.pace, "N/A");
    EXPECT_EQ(values.split, "N/A");
    result.timePace = "";
    EXPECT_EQ(components::resultValues(result).pace, "");
}

class ResultSheetTest : public ::testing::Test {
protected:
    /// The texts of the sheet's content, by their centres.
    struct Texts {
        QList<std::pair<QPointF, QString>> all;
        // Gives the first text at that centre, or an empty string when there is none; use
        // contains() where a missing text has to be told from an empty one.
        QString value(QPointF at) const
        {
            for (const auto& [centre, text] : all)
                if (centre == at)
                    return text;
            return {};
        }
        bool contains(QPointF at) const
        {
            return std::any_of(all.begin(), all.end(),
                               [&](const auto& entry) { return entry.first == at; });
        }
        QStringList values() const
        {
            QStringList texts;
            for (const auto& [centre, text] : all)
                texts << text;
            return texts;
        }
    };

    // Looks only at the direct children of the scrolled content, so texts elsewhere on the page
    // are not in the list. The strings and positions are copied.
    static Texts textsOf(components::ResultSheet& sheet)
    {
        Texts texts;
        for (engine::Node* node : sheet.scroll().content().nodes())
            if (auto* text = dynamic_cast<engine::Text*>(node))
                texts.all.append({text->pos(), text->text()});
        return texts;
    }

    // The fixture owns the sheet, and the reference is good until the next call or the end of the
    // test.
    components::ResultSheet& make(const shell::RaceResult& result,
                                  const components::ResultLook& look)
    {
        sheet_ = std::make_unique<components::ResultSheet>(
            page, fonts, alerts, result,
            components::ResultSheetSpec{.look = look,
                                        .eventName = "Golden Bay Marathon",
                                        .name = "Alex Rivera",
                                        .bib = "1042"});
        return *sheet_;
    }

    engine::Clock clock;
    engine::Art art{QStringLiteral(RACEAPP_SOURCE_DIR) + "/images"};
    engine::Stage stage{clock, art, Qt::white};
    platform::Alerts alerts{stage};
    shell::Fonts fonts;
    engine::Group& page = stage.scenes().group();
    // Last of the members, so it is destroyed first, while the page, fonts and alerts it was given
    // still exist.
    std::unique_ptr<components::ResultSheet> sheet_;
};

TEST_F(ResultSheetTest, EachValueStandsInItsCircle)
{
    auto texts = textsOf(make(finished(), components::looks::resultPage));
    EXPECT_EQ(texts.value(QPointF(160, 10)), "Golden Bay Marathon");
    EXPECT_EQ(texts.value(QPointF(160, 85)), "3:36:46");
    EXPECT_EQ(texts.value(QPointF(70, 95)), "8:16") << "the pace, on the left";
    EXPECT_EQ(texts.value(QPointF(250, 95)), "1:46:12") << "the split, on the right";
    // "4840 of 20000" is cut into two lines, 20 points apart. The uncut gender rank has a single
    // line at 182.5, midway between the 172.5 and 192.5 where a cut rank in the side circles would
    // have its lines.
    EXPECT_EQ(texts.value(QPointF(160, 185)), "4840 ");
    EXPECT_EQ(texts.value(QPointF(160, 205)), "20000");
    EXPECT_EQ(texts.value(QPointF(250, 182.5)), "2408")
        << "a rank that cannot be cut, whole and centred";
    EXPECT_FALSE(texts.contains(QPointF(70, 172.5))) << "an N/A rank leaves its circle empty";
    EXPECT_FALSE(texts.contains(QPointF(70, 192.5)));
    const std::pair<QPointF, QString> captions[] = {
        {{160, 35}, "Overall"},          {{70, 50}, "Pace"},      {{250, 50}, "Split"},
        {{160, 240}, "Overall Rank"},    {{70, 230}, "Age Rank"}, {{250, 230}, "Gender Rank"},
        {{160, 135}, "CONGRATULATIONS!"}};
    for (const auto& [at, caption] : captions)
        EXPECT_EQ(texts.value(at), caption);
    EXPECT_FALSE(alerts.isShowing());
}

TEST_F(ResultSheetTest, ALongNameStaysWholeOnTheScreen)
{
    sheet_ = std::make_unique<components::ResultSheet>(
        page, fonts, alerts, finished(),
        components::ResultSheetSpec{.look = components::looks::resultPage,
                                    .eventName =
                                        "The Grand Annual Coastal Highlands Ultra Marathon",
                                    .name = "Maximiliana Wilhelmina Vanderwoude-Castellanos",
                                    .bib = "1042"});
    QStringList checked;
    // Searches the whole stage rather than the scrolled content, so it finds both names wherever
    // the sheet puts them.
    for (QGraphicsItem* item : stage.items()) {
        const auto* text = dynamic_cast<engine::Text*>(item);
        if (!text || !(text->text().startsWith("Maximiliana") || text->text().startsWith("The")))
            continue;
        // Measured in scene coordinates, which leaves 10 points free on each side of a screen 320
        // wide.
        EXPECT_GE(text->sceneBoundingRect().left(), 10);
        EXPECT_LE(text->sceneBoundingRect().right(), 310);
        checked << text->text();
    }
    // Without this count the test would pass even if the loop had found neither name.
    EXPECT_EQ(checked.size(), 2);
}

TEST_F(ResultSheetTest, ResultsNotInShowNineNAAndSaySo)
{
    shell::RaceResult result = finished();
    // An empty official time alone means that the results are not in. The record still has its
    // pace, splits and ranks, yet these give way to N/A too.
    result.timeofficialdisplay = "";
    const auto texts = textsOf(make(result, components::looks::resultPage));
    EXPECT_EQ(texts.values().count("N/A"), 9);
    EXPECT_TRUE(texts.contains(QPointF(160, 135)));
    ASSERT_TRUE(alerts.isShowing());
    EXPECT_EQ(alerts.current()->title, "Results Are Not In Yet!");
    EXPECT_EQ(alerts.current()->message, "Upload Awesome Pics While You Wait!");
}

TEST_F(ResultSheetTest, TheProfileLookHasNoCaptionsItsOwnHeadlineAndBar)
{
    components::ResultSheet& sheet = make(finished(), components::looks::profileResult);
    auto texts = textsOf(sheet);
    EXPECT_EQ(texts.value(QPointF(160, 135)), "Share Your Results to Win");
    // The result page has captions at these places; here none of the five may appear anywhere in
    // the content.
    for (const char* caption : {"Overall", "Pace", "Split", "Overall Rank", "Age Rank"})
        EXPECT_FALSE(texts.values().contains(caption)) << caption;
    EXPECT_EQ(texts.value(QPointF(160, 85)), "3:36:46");
    // value(0) gives a null pointer when the bar has no nodes, and the cast gives one for a node
    // of another type; the assertion stops the test in both cases.
    const auto* bar = dynamic_cast<engine::Image*>(sheet.uploadBar().nodes().value(0));
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->name(), "sharePhoto.png");
    EXPECT_EQ(sheet.uploadBar().id(), "Photo Badge 1");
}

} // namespace
