#include "engine/button.h"
#include "engine/row_list.h"
#include "engine/text.h"
#include "hub_steps.h"
#include "race_hub/result_page.h"
#include "race_hub/search_text.h"
#include "race_hub/type_chooser.h"
#include "shell/hand_over.h"
#include "support/taps.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace hub_steps;
namespace sample = demo::sample;
using testing_support::liesOn;
using testing_support::Spot;

/// The leaderboard queries of the big race, by type and gender.
QByteArray boardQuery(int type, const char* gender = "")
{
    // The type ids follow on from 1010, so type 1 asks for 1011 and type 3 for 1013. "Overall" is
    // an empty gender: the parameter stays in the query with nothing after its equals sign.
    return "/marvo-server/raceresults/search?event=101&type=" + QByteArray::number(1010 + type) +
           "&gender=" + gender;
}

// A text that reads as a number, blanks around it included, is a bib as a whole. Anything else is
// a name: `first` runs up to the first blank and `rest` takes what follows. Without a blank `rest`
// is unset; with a blank at the very end it is set but empty, so "Imani " gives "Imani" and "".
TEST(SearchText, ANumberIsABibAndANameSplitsAtItsFirstBlank)
{
    struct Row {
        const char* typed;
        // Unset marks the row as a name.
        std::optional<QString> bib;
        QString first;
        std::optional<QString> rest;
    };
    // clang-format off
    const Row rows[] = {
        {"1042",           "1042",       "",      std::nullopt},
        {" 1042 ",         " 1042 ",     "",      std::nullopt}, // As typed.
        {"10.5",           "10.5",       "",      std::nullopt},
        {"1e3",            "1e3",        "",      std::nullopt},
        {"Kestrel",        std::nullopt, "Kestrel", std::nullopt},
        {"Theo Van Alder", std::nullopt, "Theo",  "Van Alder"},
        {"Imani ",         std::nullopt, "Imani", ""},
        {"",               std::nullopt, "",      std::nullopt},
        {"1042a",          std::nullopt, "1042a", std::nullopt},
        {"12 34",          std::nullopt, "12",    "34"},
    };
    // clang-format on
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const race_hub::SearchText search = race_hub::searchTextOf(row.typed);
        EXPECT_EQ(search.bib, row.bib);
        // For a bib the name parts are not compared, so the values in those rows carry no meaning.
        if (row.bib)
            continue;
        EXPECT_EQ(search.first, row.first);
        EXPECT_EQ(search.rest, row.rest);
    }
}

TEST(Leaderboard, OpensOnTheFirstTypeOverallAndMakesOnlyTheRowsInSight)
{
    AppHarness harness;
    openLeaderboard(harness);
    ASSERT_TRUE(rowsArrived(harness, sample::bigRaceFinishers));
    // One query fetches the whole board; scrolling below relies on rows that are already there.
    EXPECT_EQ(targets(harness, "raceresults/search"), QByteArrayList{boardQuery(1)});
    const QStringList texts = harness.visibleTexts();
    for (const char* shown : {"Leaderboard", "Marathon", "Overall", "1      Imani Kestrel"})
        EXPECT_TRUE(texts.contains(shown)) << shown << " in " << texts.join('|').toStdString();
    engine::Group& content = board(harness)->rows().content();
    // The board counts more than 15,000 rows here, yet holds fewer than 40 nodes. The same bound
    // after the long scroll shows that rows left behind do not pile up.
    EXPECT_LT(content.nodes().size(), 40);

    // Far down, the rank is the place in the reply.
    board(harness)->rows().athleteScrollView().scrollTo(
        {0, 15000 * race_hub::LeaderboardRows::pitch});
    EXPECT_LT(content.nodes().size(), 40);
    // Scrolling by 15,000 row pitches brings index 15,000 into sight, and as ranks count from 1
    // that row reads 15001.
    const QStringList far = harness.visibleTexts();
    EXPECT_TRUE(std::any_of(far.begin(), far.end(), [](const QString& text) {
        return text.startsWith("15001      ");
    })) << far.join('|').toStdString();
}

// A row's texts share the space from x 20 to x 300, in the order name, age, time. Whichever text
// is too long, they must not overlap or leave that space.
TEST(Leaderboard, ALongNameIsCutShortOfTheTimeAndALongTimeLeavesTheNameItsRoom)
{
    struct Case {
        const char* what;
        QString firstname, time;
        // Whether the shown name ends in an ellipsis.
        bool nameCut;
    };
    const Case cases[] = {
        {"a long name", "Maximiliana Wilhelmina Theodora", "12:34:56", true},
        {"a long time", "Maxi", QString("9").repeated(100'000), false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        AppHarness harness;
        // "type=1011" matches the query that the opening sends, so this single row is the whole
        // board.
        harness.standIns.backend().answer(
            "type=1011", demo::jsonListReply({QJsonObject{{"bib", 1001},
                                                          {"firstname", row.firstname},
                                                          {"lastname", "Vance"},
                                                          {"age", 41},
                                                          {"gender", "F"},
                                                          {"timeofficialdisplay", row.time}}}));
        openLeaderboard(harness);
        ASSERT_TRUE(rowsArrived(harness, 1));
        QRectF name, age, time;
        QString nameShown;
        // The check needs positions, so it goes through the stage's items itself and skips texts
        // that are removed or hidden.
        for (QGraphicsItem* item : harness.stage().items()) {
            const auto* text = dynamic_cast<engine::Text*>(item);
            if (!text || text->isRemoved() || !text->isVisible())
                continue;
            const QString seen = AppHarness::seen(text->text());
            // Matched by its start alone, because the end may be cut off; both first names begin
            // with "Maxi".
            if (seen.startsWith("1      Maxi"))
                name = text->sceneBoundingRect(), nameShown = seen;
            else if (seen == "41 | F")
                age = text->sceneBoundingRect();
            else if (seen.startsWith(row.time.left(8)))
                time = text->sceneBoundingRect();
        }
        // An empty rectangle means that the text was not found, and the comparisons below would
        // then say nothing about the layout.
        ASSERT_FALSE(name.isEmpty() || age.isEmpty() || time.isEmpty());
        // The hundredth of a point allows for rounding in the layout.
        EXPECT_GE(name.left(), 20 - 0.01);
        EXPECT_LE(name.right(), age.left());
        EXPECT_LT(age.right(), time.left());
        EXPECT_LE(time.right(), 300 + 0.01);
        // 0x2026 is the ellipsis character.
        EXPECT_EQ(nameShown.endsWith(QChar(0x2026)), row.nameCut) << nameShown.toStdString();
        if (!row.nameCut) {
            EXPECT_TRUE(nameShown.endsWith("Maxi Vance")) << "the time left the name its room";
        }
    }
}

TEST(Leaderboard, TheFiltersQueryAgainAndATypeChoiceResetsTheGender)
{
    AppHarness harness;
    openLeaderboard(harness);
    ASSERT_TRUE(rowsArrived(harness, sample::bigRaceFinishers));
    race_hub::Leaderboard& shown = *board(harness);

    harness.tap(genderFilter);
    ASSERT_TRUE(alertIs(harness, "Leaderboard"));
    EXPECT_EQ(harness.alerts().current()->message, "Choose Type");
    EXPECT_EQ(harness.alerts().current()->buttons,
              QStringList({"Cancel", "Overall", "Male", "Female"}));
    // Buttons count from 1 and "Cancel" is the first here, so the fourth is "Female".
    harness.tap(harness.alerts().buttonCentre(4));
    // Read straight after the tap, before a reply can have come: the old rows must not stand under
    // the new filter.
    EXPECT_EQ(shown.rows().count(), 0) << "the rows go before the query";
    EXPECT_EQ(shown.genderFilterButton().label(), "Female");
    ASSERT_TRUE(harness.until([&] { return shown.rows().count() > 0; }));
    const int women = shown.rows().count();
    // A fatal check, so that a wrong board stops at its first wrong row and does not report every
    // one.
    for (int index = 0; index < women; ++index)
        ASSERT_EQ(shown.rows().results()[index].gender, "F") << index;

    harness.tap(genderFilter);
    harness.tap(harness.alerts().buttonCentre(1)); // Cancel
    harness.pass(100);
    // Cancel keeps both the rows and the label; the list of queries at the end shows that it asked
    // for nothing either.
    EXPECT_EQ(shown.rows().count(), women);
    EXPECT_EQ(shown.genderFilterButton().label(), "Female");

    harness.tap(typeFilter);
    ASSERT_TRUE(alertIs(harness, "Leaderboard"));
    EXPECT_EQ(harness.alerts().current()->message, "Choose Event Type");
    EXPECT_EQ(harness.alerts().current()->buttons,
              QStringList({"Marathon", "Half Marathon", "5K"}));
    // This alert has no "Cancel", so the button's number is the type's number.
    harness.tap(harness.alerts().buttonCentre(2));
    EXPECT_EQ(AppHarness::seen(shown.typeFilterButton().label()), "Half Marathon");
    EXPECT_EQ(shown.genderFilterButton().label(), "Overall");
    ASSERT_TRUE(rowsArrived(harness, 360));
    // The third query has no gender, although "Female" was chosen before it: the reset reaches the
    // request and not just the label.
    EXPECT_EQ(targets(harness, "raceresults/search"),
              QByteArrayList({boardQuery(1), boardQuery(1, "F"), boardQuery(2)}));
}

// The reply for type 2 is held back while type 3 is chosen and answered, then let go, so that the
// replies arrive in the opposite order of their queries.
TEST(Leaderboard, OnlyTheLatestQuerysReplyIsShown)
{
    AppHarness harness;
    openLeaderboard(harness);
    ASSERT_TRUE(rowsArrived(harness, sample::bigRaceFinishers));
    // Atomic, so that it may be set on another thread than the one that waits for it.
    std::atomic<bool> lateAnswered = false;
    harness.standIns.backend().intercept([&](const demo::Request& request, demo::Reply normal) {
        // Only notes that the held query is being answered; the reply itself passes unchanged.
        if (request.target.contains("type=1012"))
            lateAnswered = true;
        return normal;
    });
    // Set before the taps, or the reply could arrive before type 3 is chosen.
    harness.standIns.backend().hold("type=1012");
    for (int type : {2, 3}) {
        harness.tap(typeFilter);
        harness.tap(harness.alerts().buttonCentre(type));
    }
    // 240 rows are the 5K's. The Half Marathon has 360, so a late reply that got through would
    // change the count.
    ASSERT_TRUE(rowsArrived(harness, 240));
    harness.standIns.backend().release("type=1012");
    ASSERT_TRUE(harness.until([&] { return bool(lateAnswered); }));
    // The late reply reaches the app within a few turns of the loop; it must change nothing.
    harness.until([&] { return board(harness)->rows().count() != 240; }, 300);
    // The wait above ends early only if the count changes; running out of time is the good
    // outcome, which is why its result is not used.
    EXPECT_EQ(board(harness)->rows().count(), 240);
    EXPECT_EQ(AppHarness::seen(board(harness)->typeFilterButton().label()), "5K");
}

TEST(Leaderboard, ABibOpensItsResultAndAnUnknownOneSaysSo)
{
    AppHarness harness;
    openLeaderboard(harness);
    // Reads as a number, so it is looked up by bib and not searched for as a name.
    search(harness, sample::unknownBib);
    ASSERT_TRUE(alertIs(harness, "No Athlete Found"));
    EXPECT_EQ(harness.alerts().current()->message, "Please Try Again");
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"Ok"});
    // The alert has to be closed before the next search can be typed.
    harness.tap(harness.alerts().buttonCentre(1));

    search(harness, sample::winner.bib);
    ASSERT_TRUE(harness.until([&] { return board(harness)->resultPage() != nullptr; }));
    EXPECT_EQ(targets(harness, "byIdAndBib"),
              QByteArrayList({"/marvo-server/raceresults/byIdAndBib/101/999999",
                              "/marvo-server/raceresults/byIdAndBib/101/1001"}));
    // The result page takes over the leaderboard's title and hides its search field; going back
    // has to undo both.
    EXPECT_EQ(board(harness)->findAthleteText().text(), "Results");
    EXPECT_EQ(board(harness)->search().leaderboardSearchField().alpha(), 0);
    EXPECT_TRUE(shows(harness, "Imani Kestrel"));
}

TEST(Leaderboard, ANameSearchGoesOutAsTypedAndAChosenMatchOpensItsResult)
{
    AppHarness harness;
    openLeaderboard(harness);
    // The text goes into the query whole, with each blank as %20, and not split into first name
    // and rest.
    search(harness, "Theo Van Alder");
    ASSERT_TRUE(alertIs(harness, "Athlete Found"));
    EXPECT_EQ(harness.alerts().current()->message, "Please Confirm");
    // Even a single match is offered for confirmation before its result is looked up.
    EXPECT_EQ(harness.alerts().current()->buttons,
              QStringList({"Cancel", "Theo Van Alder # 1007"}));
    harness.tap(harness.alerts().buttonCentre(2));
    ASSERT_TRUE(harness.until([&] { return board(harness)->resultPage() != nullptr; }));
    EXPECT_EQ(board(harness)->resultPage()->result().bib, sample::unphotographed.bib);

    // Leads from the result page to the leaderboard, where the search field is in reach again.
    harness.tap(backArrow);
    search(harness, "Imani ");
    ASSERT_TRUE(alertIs(harness, "Athlete Found"));
    harness.tap(harness.alerts().buttonCentre(1)); // Cancel
    // An empty text is no number, so it goes out as a name search with an empty name.
    search(harness, "");
    ASSERT_TRUE(alertIs(harness, "Too Many Athletes"));
    EXPECT_EQ(targets(harness, "&name="),
              QByteArrayList({"/marvo-server/raceresults/search?event=101&name=Theo%20Van%20Alder",
                              "/marvo-server/raceresults/search?event=101&name=Imani%20",
                              "/marvo-server/raceresults/search?event=101&name="}));
    EXPECT_EQ(targets(harness, "byIdAndBib").size(), 1) << "Cancel looks nothing up";
}

// The alert has one button for each match and a "Cancel": four matches make five buttons. With
// none or with five and more there is nothing to choose from, and a single button closes the
// alert.
TEST(Leaderboard, TheChooserHoldsUpToFourMatchesAndLooksUpTheChosenBib)
{
    // The bibs run from 900001, numbers that the event does not have, so looking up a chosen one
    // ends in "No Athlete Found".
    const auto matches = [](int count) {
        QJsonArray list;
        for (int number = 1; number <= count; ++number)
            list << QJsonObject{{"bib", 900000 + number},
                                {"firstname", "Ann"},
                                {"lastname", QString("Lee%1").arg(number)}};
        return demo::jsonListReply(list);
    };
    struct Row {
        int matches;
        QString title;
        // Counts "Cancel" too.
        int buttons;
    };
    const Row rows[] = {
        {0, "No Athlete Found", 1}, {4, "Athlete Found", 5}, {5, "Too Many Athletes", 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.matches);
        AppHarness harness;
        // "&name=" occurs in name searches only, so the board's own query still gets its usual
        // reply.
        harness.standIns.backend().answer("&name=", matches(row.matches));
        openLeaderboard(harness);
        search(harness, "Lee");
        ASSERT_TRUE(alertIs(harness, row.title));
        EXPECT_EQ(harness.alerts().current()->buttons.size(), row.buttons);
        if (row.matches != 4)
            continue;
        // The list counts from 0 and buttonCentre from 1: index 3 and button 4 are the same
        // button, the third match after "Cancel".
        EXPECT_EQ(harness.alerts().current()->buttons[3], "Ann Lee3 # 900003");
        harness.tap(harness.alerts().buttonCentre(4));
        ASSERT_TRUE(alertIs(harness, "No Athlete Found")) << "a bib that the event does not have";
        EXPECT_EQ(targets(harness, "byIdAndBib"),
                  QByteArrayList{"/marvo-server/raceresults/byIdAndBib/101/900003"});
    }
}

TEST(Leaderboard, ATappedRowOpensItsResultAndBackStepsOutALevelAtATime)
{
    AppHarness harness;
    openLeaderboard(harness);
    ASSERT_TRUE(rowsArrived(harness, sample::bigRaceFinishers));
    race_hub::Leaderboard& shown = *board(harness);

    // A drag that starts on a row scrolls and looks nothing up.
    harness.drag(boardRow(3), boardRow(3) - QPointF(0, 120));
    // The scrolling must have come to rest before the offset is read.
    harness.settle(2000);
    EXPECT_GT(shown.rows().athleteScrollView().contentOffset().y(), 50);
    EXPECT_TRUE(targets(harness, "byIdAndBib").isEmpty());
    // boardRow gives the places of an unscrolled board, so the tap below would hit another row
    // without this.
    shown.rows().athleteScrollView().scrollToTop();

    harness.tap(boardRow(2));
    ASSERT_TRUE(harness.until([&] { return shown.resultPage() != nullptr; }));
    // Rank 2 is index 1 in the results.
    EXPECT_EQ(targets(harness, "byIdAndBib"),
              QByteArrayList{"/marvo-server/raceresults/byIdAndBib/101/" +
                             shown.rows().results()[1].bib.toUtf8()});

    harness.tap(backArrow);
    // The same object as before: the leaderboard stays alive beneath the result page, which is how
    // its rows are still there without a new query.
    EXPECT_EQ(board(harness), &shown);
    EXPECT_FALSE(shown.resultPage());
    EXPECT_EQ(shown.findAthleteText().text(), "Leaderboard");
    EXPECT_EQ(shown.search().leaderboardSearchField().alpha(), 1);
    EXPECT_EQ(shown.rows().count(), sample::bigRaceFinishers);
    EXPECT_TRUE(harness.visibleText("2      " + shown.rows().results()[1].firstname + ' ' +
                                    shown.rows().results()[1].lastname));

    harness.tap(backArrow);
    // The second step back closes the leaderboard itself, so `shown` must not be used from here
    // on.
    EXPECT_FALSE(board(harness));
    EXPECT_EQ(hub(harness).racePage()->racePageGroup().alpha(), 1);
    EXPECT_FALSE(harness.visibleText("Leaderboard"));
}

TEST(Leaderboard, ATapOnARowsNameAgeTimeCircleArrowOrEmptyPartOpensItsResult)
{
    AppHarness harness;
    openLeaderboard(harness);
    ASSERT_TRUE(rowsArrived(harness, sample::bigRaceFinishers));
    harness.settle(1000);
    race_hub::Leaderboard& shown = *board(harness);
    // Finds a row's name text by its full wording: rank, six blanks, first and last name. The
    // result is null when no visible text reads so.
    const auto nameOf = [&](int rank) {
        const shell::RaceResult& result = shown.rows().results()[rank - 1];
        return harness.visibleText(QString::number(rank) + "      " + result.firstname + ' ' +
                                   result.lastname);
    };
    // Fatal, because ageAt uses both pointers unchecked.
    ASSERT_TRUE(nameOf(1) && nameOf(2));
    // The age follows the name 5 points on; the texts stand 2 points above the row's centre.
    const auto ageAt = [&](int rank) {
        // The further 6 points land inside the age: a name that ends at x 120 puts the tap at x
        // 131.
        return QPointF(nameOf(rank)->sceneBoundingRect().right() + 5 + 6, boardRow(rank).y() - 2);
    };
    // `x` is a place on the stage, while `dy` counts from the row's centre, downwards when
    // positive.
    const auto at = [](int rank, double x, double dy) {
        return QPointF(x, boardRow(rank).y() + dy);
    };
    const struct {
        const char* what;
        int rank;
        // What must lie under `from`. Checked before the tap, so a changed layout fails there and
        // does not quietly turn one case into another.
        Spot spot;
        QPointF from;
        QPointF to; ///< Where the finger lifts, when it moves.
        // False where the finger strays too far: from x 70 to x 80 still counts as a tap, to x 81
        // no longer.
        bool opens;
    } cases[] = {
        {"row 1's name", 1, Spot::Label, at(1, 70, -2), {}, true},
        {"row 1's rank", 1, Spot::Label, at(1, 22, -2), {}, true},
        {"row 1's age", 1, Spot::Label, ageAt(1), {}, true},
        {"row 1's time", 1, Spot::Label, at(1, 285, -2), {}, true},
        {"row 1's circle", 1, Spot::Icon, at(1, 14, 4), {}, true},
        {"row 1's arrow", 1, Spot::Icon, at(1, 315, 6), {}, true},
        {"row 1's empty part", 1, Spot::Empty, at(1, 160, 12), {}, true},
        {"row 2's name", 2, Spot::Label, at(2, 70, -2), {}, true},
        {"row 2's age", 2, Spot::Label, ageAt(2), {}, true},
        {"row 2's time", 2, Spot::Label, at(2, 285, -2), {}, true},
        {"row 2's circle", 2, Spot::Icon, at(2, 14, 4), {}, true},
        {"row 2's arrow", 2, Spot::Icon, at(2, 315, 6), {}, true},
        {"row 2's empty part", 2, Spot::Empty, at(2, 160, 12), {}, true},
        {"row 2's name, ten points sideways", 2, Spot::Label, at(2, 70, -2), at(2, 80, -2), true},
        {"row 2's name, eleven points sideways", 2, Spot::Label, at(2, 70, -2), at(2, 81, -2),
         false},
        {"row 2's empty part, eighteen points sideways", 2, Spot::Empty, at(2, 160, 12),
         at(2, 142, 12), false},
    };
    // All cases share one app, so each has to leave the board as it found it: no result page open
    // and scrolled to the top.
    for (const auto& tap : cases) {
        SCOPED_TRACE(tap.what);
        ASSERT_TRUE(liesOn(harness.stage(), tap.from, tap.spot));
        const auto lookups = targets(harness, "byIdAndBib").size();
        // The default point marks a plain tap.
        if (tap.to.isNull())
            harness.tap(tap.from);
        else
            harness.drag(tap.from, tap.to, 4);
        if (!tap.opens) {
            // Time for a lookup started by mistake to show up.
            harness.settle(1000);
            EXPECT_EQ(targets(harness, "byIdAndBib").size(), lookups);
            EXPECT_FALSE(shown.resultPage());
            continue;
        }
        ASSERT_TRUE(harness.until([&] { return shown.resultPage() != nullptr; }));
        EXPECT_EQ(targets(harness, "byIdAndBib").last(),
                  "/marvo-server/raceresults/byIdAndBib/101/" +
                      shown.rows().results()[tap.rank - 1].bib.toUtf8());
        harness.settle(1000);
        harness.tap(backArrow);
        harness.settle(1000);
        ASSERT_FALSE(shown.resultPage());
        // The places in the table hold only for an unscrolled board.
        ASSERT_EQ(shown.rows().athleteScrollView().contentOffset().y(), 0);
    }
}

TEST(Leaderboard, TheLastRowScrollsClearOfTheUploadBarAndOpensItsResult)
{
    AppHarness harness;
    openLeaderboard(harness);
    ASSERT_TRUE(rowsArrived(harness, sample::bigRaceFinishers));
    race_hub::Leaderboard& shown = *board(harness);
    // Far beyond any content, so the board comes to rest at its end.
    shown.rows().athleteScrollView().scrollTo({0, 1e9});
    harness.settle(1000);
    const shell::RaceResult& last = shown.rows().results()[sample::bigRaceFinishers - 1];
    const engine::Text* name = harness.visibleText(QString::number(sample::bigRaceFinishers) +
                                                   "      " + last.firstname + ' ' + last.lastname);
    ASSERT_TRUE(name);
    // The bar's top edge: 62.5 high, centred at 452.5.
    constexpr double barTop = 452.5 - 62.5 / 2;
    // The name stands 2 points above the row's centre.
    const double rowY = name->sceneBoundingRect().center().y() + 2;
    // The bar's top is at 421.25 and half the button is 17.5, so the row's centre may lie at
    // 403.75 at the lowest. The next check wants it below 382.25, which keeps the gap under the
    // last row small.
    EXPECT_LE(rowY + 35 / 2.0, barTop) << "the row's button reaches under the bar";
    EXPECT_GT(rowY + 39, barTop) << "the last row ends the board";

    // 12 points below the centre is still within the 17.5 of the button's lower half.
    harness.tap({160, rowY + 12}); // The row's empty lower part.
    ASSERT_TRUE(harness.until([&] { return shown.resultPage() != nullptr; }));
    EXPECT_EQ(targets(harness, "byIdAndBib").last(),
              "/marvo-server/raceresults/byIdAndBib/101/" + last.bib.toUtf8());
}

// A type chosen in one visit must not carry over to the next.
TEST(Leaderboard, EveryOpeningStartsOnTheFirstType)
{
    AppHarness harness;
    openLeaderboard(harness);
    harness.tap(typeFilter);
    harness.tap(harness.alerts().buttonCentre(3));
    ASSERT_TRUE(rowsArrived(harness, 240));
    // Closes the leaderboard; the results bar then opens it anew.
    harness.tap(backArrow);
    harness.tap(resultsBar);
    ASSERT_TRUE(board(harness));
    EXPECT_EQ(AppHarness::seen(board(harness)->typeFilterButton().label()), "Marathon");
    ASSERT_TRUE(rowsArrived(harness, sample::bigRaceFinishers));
    EXPECT_EQ(targets(harness, "raceresults/search").last(), boardQuery(1));
}

TEST(Leaderboard, ARaceWithoutResultsOffersEveryTypeAndAWayOut)
{
    AppHarness harness;
    openLeaderboard(harness, 3); // Two types, neither posted.
    ASSERT_TRUE(alertIs(harness, "Results Not Posted"));
    EXPECT_EQ(harness.alerts().current()->message, "Try Another Event Type");
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList({"10K", "5K", "Cancel"}));
    // Choosing "5K" sends a query of its own, which finds nothing either, so the same alert comes
    // back.
    harness.tap(harness.alerts().buttonCentre(2));
    EXPECT_EQ(AppHarness::seen(board(harness)->typeFilterButton().label()), "5K");
    ASSERT_TRUE(alertIs(harness, "Results Not Posted"));
    // "Cancel" is the last button here, not the first as in the gender alert.
    harness.tap(harness.alerts().buttonCentre(3));
    harness.pass(100);
    EXPECT_FALSE(harness.alerts().isShowing());
    // One query for each type tried; "Cancel" adds none.
    EXPECT_EQ(targets(harness, "raceresults/search").size(), 2);
}

TEST(Leaderboard, TheTypeChooserOffersAllOfManyTypesAndNoneOfNone)
{
    {
        // The braces end this app before the next one starts.
        AppHarness harness;
        openLeaderboard(harness, 5); // Six types.
        harness.tap(typeFilter);
        ASSERT_TRUE(alertIs(harness, "Leaderboard"));
        // The types alone, without a "Cancel".
        EXPECT_EQ(harness.alerts().current()->buttons.size(), 6);
    }
    {
        AppHarness harness;
        openLeaderboard(harness, 4); // No types: no query, an empty board.
        harness.tap(typeFilter);
        // Leaves time for an alert or a query that should not come.
        harness.pass(500);
        EXPECT_FALSE(harness.alerts().isShowing());
        EXPECT_TRUE(targets(harness, "raceresults/search").isEmpty());
        EXPECT_EQ(board(harness)->rows().count(), 0);
        EXPECT_EQ(AppHarness::seen(board(harness)->typeFilterButton().label()), "");
    }
}

/// The nodes under `item`, at any depth.
int nodesUnder(const QGraphicsItem& item)
{
    // The item itself is not counted: two children, one of them with three of its own, make 5, and
    // a node without children gives 0.
    int count = 0;
    for (const QGraphicsItem* child : item.childItems())
        count += 1 + nodesUnder(*child);
    return count;
}

/// The visible text under `item` that reads `content` as the eye sees it.
engine::Text* textUnder(QGraphicsItem& item, const QString& content)
{
    // Goes depth first: a child, then all that lies under it, then the next child. The first match
    // wins.
    for (QGraphicsItem* child : item.childItems()) {
        if (auto* text = dynamic_cast<engine::Text*>(child);
            text && !text->isRemoved() && text->isVisible() &&
            AppHarness::seen(text->text()) == content)
            return text;
        if (engine::Text* found = textUnder(*child, content))
            return found;
    }
    // Callers have to expect null, as some checks rely on a text being absent.
    return nullptr;
}

/// The text of an alert or chooser, above everything, that reads `content`.
engine::Text* chooserText(AppHarness& harness, const QString& content)
{
    // Looking only in the alerts' layer keeps out equal texts beneath it, such as the type
    // button's label.
    return textUnder(harness.stage().alerts(), content);
}

/// The race of the leaderboard with `types` event types, "Type 1" to "Type N", none posted.
void withTypes(AppHarness& harness, int types)
{
    // `types` is captured by value, since the handler is still called after this function has
    // returned. It must be installed before the leaderboard's race is loaded.
    harness.standIns.backend().intercept([types](const demo::Request& request, demo::Reply normal) {
        if (!request.target.contains("events/details/101"))
            return normal;
        // Only the list of types is replaced; the other details of the race stay as the backend
        // gave them.
        QJsonObject details = QJsonDocument::fromJson(normal.body).object();
        QJsonArray list;
        // Ids start at 500001, so "Type 100000" has the id 600000.
        for (int index = 1; index <= types; ++index)
            list << QJsonObject{{"id", 500'000 + index},
                                {"typeName", "Type " + QString::number(index)}};
        details["eventTypes"] = list;
        normal.body = QJsonDocument(details).toJson(QJsonDocument::Compact);
        return normal;
    });
}

// An alert holds seven buttons at most. Six types and a "Cancel" just fit; seven types fit only
// without the "Cancel"; eight never fit, and the scrolling type chooser takes the alert's place.
TEST(Leaderboard, AnAlertOffersTheTypesOnlyWhileItHoldsEveryButton)
{
    struct Row {
        int types;
        bool alertWithCancel; ///< "Results Not Posted": the types and a "Cancel".
        bool alertWithout;    ///< "Choose Event Type": the types alone.
    };
    for (const Row row : {Row{6, true, true}, Row{7, false, true}, Row{8, false, false}}) {
        SCOPED_TRACE(row.types);
        AppHarness harness;
        withTypes(harness, row.types);
        openLeaderboard(harness);
        // Either of the two may come, depending on the row, so the wait accepts both.
        ASSERT_TRUE(harness.until(
            [&] { return harness.alerts().isShowing() || board(harness)->typeChooser(); }));
        EXPECT_EQ(harness.alerts().isShowing(), row.alertWithCancel);
        // The way out is in sight, and a tap on it closes what offers the types.
        const QPointF cancel = row.alertWithCancel
                                   ? harness.alerts().buttonCentre(row.types + 1)
                                   : chooserText(harness, "Cancel")->sceneBoundingRect().center();
        EXPECT_LT(cancel.y(), 480);
        harness.tap(cancel);
        harness.pass(100);
        ASSERT_FALSE(harness.alerts().isShowing() || board(harness)->typeChooser());
        // The same types again, now without a "Cancel" and so with one button fewer: with seven
        // types the chooser came first, and now the alert does.
        harness.tap(typeFilter);
        EXPECT_EQ(harness.alerts().isShowing(), row.alertWithout);
        // Exactly one of the two may show.
        EXPECT_EQ(board(harness)->typeChooser() != nullptr, !row.alertWithout);
    }
}

TEST(Leaderboard, AHundredThousandTypesAreChosenFromAListThatMakesOnlyTheRowsInSight)
{
    constexpr int types = 100'000;
    AppHarness harness;
    withTypes(harness, types);
    openLeaderboard(harness);
    // The first type has no results: the other types are offered, and a way out.
    ASSERT_TRUE(harness.until([&] { return board(harness)->typeChooser() != nullptr; }));
    EXPECT_FALSE(harness.alerts().isShowing());
    // Valid only until "Cancel" closes this chooser; the later one is fetched anew.
    race_hub::TypeChooser& offered = *board(harness)->typeChooser();
    EXPECT_TRUE(chooserText(harness, "Results Not Posted"));
    EXPECT_TRUE(chooserText(harness, "Try Another Event Type"));
    EXPECT_TRUE(chooserText(harness, "Type 1"));
    EXPECT_LE(offered.list().rows().size(), 20u);
    // Bounds the whole layer, so nodes made outside the list's rows would be noticed too.
    EXPECT_LE(nodesUnder(harness.stage().alerts()), 200);
    engine::Text* cancel = chooserText(harness, "Cancel");
    ASSERT_TRUE(cancel);
    // Nothing beneath takes a touch meanwhile, the back arrow neither.
    harness.tap(backArrow);
    // Had the arrow taken the tap, the leaderboard would be gone.
    ASSERT_TRUE(board(harness));
    harness.tap(cancel->sceneBoundingRect().center());
    harness.pass(100);
    EXPECT_FALSE(board(harness)->typeChooser());
    // The opening's own query; neither the blocked tap nor "Cancel" sent another.
    EXPECT_EQ(targets(harness, "raceresults/search").size(), 1);

    // The type button offers every type; the last is a scroll away, and the choice queries it.
    harness.tap(typeFilter);
    ASSERT_TRUE(board(harness)->typeChooser());
    race_hub::TypeChooser& chooser = *board(harness)->typeChooser();
    EXPECT_TRUE(chooserText(harness, "Choose Event Type"));
    // Opened by the type button, the chooser offers the types alone.
    EXPECT_FALSE(chooserText(harness, "Cancel"));
    // The height of all rows together, which lies beyond the last useful offset, so the list stops
    // at its end.
    chooser.list().view().scrollTo({0, race_hub::TypeChooser::rowHeight * types});
    harness.settle(1000);
    EXPECT_LE(chooser.list().rows().size(), 20u);
    EXPECT_FALSE(chooserText(harness, "Type 1"));
    engine::Text* last = chooserText(harness, "Type 100000");
    ASSERT_TRUE(last);
    harness.tap(last->sceneBoundingRect().center());
    // The choice closes the chooser at once, while its query may still be on the way, hence the
    // wait below.
    EXPECT_FALSE(board(harness)->typeChooser());
    EXPECT_EQ(AppHarness::seen(board(harness)->typeFilterButton().label()), "Type 100000");
    EXPECT_TRUE(harness.until([&] {
        return targets(harness, "raceresults/search").last() ==
               "/marvo-server/raceresults/search?event=101&type=600000&gender=";
    }));
}

TEST(Leaderboard, ItsUploadBarHandsItsEventToTheUpload)
{
    AppHarness harness;
    // Another race than the usual one, so that an id fixed to the big race would fail the check.
    openLeaderboard(harness, 2);
    harness.tap(uploadBar);
    EXPECT_EQ(harness.services().handOver.uploadRaceId, sample::smallRace.id);
}

} // namespace
