/*
 * Opens the result cards, the scenes "view2" and the older "view4", on stored JSON and checks the
 * texts, rankings, chart, way back and share panel they show. openCard() writes the stored result
 * and then enters the scene, since the card reads it on entry; the harness then advances time and
 * sends drags and taps. Positions are given in points of the card's scrolled content and turned
 * into screen points by onScreen(). SharePanelTest begins each test with the share panel already
 * open, and plays the networks' part by answering the requests that `social` collects.
 */
#include "engine/button.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "event_day/share_panel.h"
#include "hub_fixture.h"

namespace {

using namespace testing_support;
using event_day::CardEntry;

// Several field names do not match what they hold: the total for the overall rank is in `award`
// (311), for the class in `middlename` (27), for the gender in `laps` (140), and `country` holds
// the second transition's time. The empty `timebike` is what makes a row read "N/A".
constexpr const char* triathlete = R"({
    "bib": "1388", "firstname": "Maren", "lastname": "Holt", "gender": "F", "age": 38,
    "city": "Bend", "state": "OR", "rankoverall": 42, "award": "311", "rankage": 3,
    "middlename": "27", "rankgender": 11, "laps": "140", "timeoverall": "2:31:07",
    "timepace": "7:18/mi", "fullname": "1:12:40", "timeswim": "0:27:15", "timechip": "0:02:48",
    "timebike": "", "country": "0:01:55", "timerun": "0:48:37", "event": {"name": "x"}})";

class CardTest : public HubTest {
protected:
    // The scene must exist when this is called, because the result of the cast is dereferenced
    // unchecked. Both card scenes are of this one class. Fetch the card anew after a scene change
    // instead of keeping the reference.
    event_day::PerformanceCard& card(const char* name = "view2")
    {
        return *dynamic_cast<event_day::PerformanceCard*>(services().scenes.find(name));
    }
    // `idY` is the runner's position in a stored list; left out, the first runner is shown.
    void openCard(const QByteArray& stored, std::optional<QVariant> idY = {},
                  const char* name = "view2")
    {
        writeBibdata(stored);
        services().scenes.go(name, CardEntry{idY});
    }
    /// A slow drag that comes to rest before the finger lifts: the card scrolls by just that.
    void scrollBy(double points)
    {
        harness.drag({160, 420}, {160, 420 - points}, 10, false);
        harness.pass(200);
        harness.stage().touch(engine::Touch::Phase::Ended, {160, 420 - points});
        harness.settle(1000);
    }
    /// Where a point of the card's scrolled content is on screen.
    QPointF onScreen(const char* name, QPointF content)
    {
        // The scroll view starts 50 points down the screen. Content y 425 shows at 475 on an
        // unscrolled card and at 425 + 50 - 250 = 225 once it has scrolled by 250.
        return content + QPointF(0, 50 - card(name).scroll().contentOffset().y());
    }
};

TEST_F(CardTest, ShowsTheStoredResultWithItsRanksOutOfTheirTotalsAndItsTimes)
{
    openCard(triathlete);
    for (const char* shown :
         {"1388", "Maren Holt", "F | 38years old", "Bend, OR", "Performance", "2:31:07", "Overall",
          "Class", "Gender", "42", "311", "27", "140", "out of", "runners"})
        EXPECT_TRUE(shows(shown)) << shown << " in " << screenTexts().toStdString();
    // Two drags of 300 points each, both left to come to rest, before the rows of times further
    // down are looked for.
    harness.drag({160, 400}, {160, 100}, 6);
    harness.settle(3000);
    harness.drag({160, 400}, {160, 100}, 6);
    harness.settle(3000);
    for (const char* shown :
         {"Swim", "0:27:15", "Trans1", "0:02:48", "Trans2", "0:01:55", "Run", "0:48:37"})
        EXPECT_TRUE(shows(shown)) << shown << " in " << screenTexts().toStdString();
    EXPECT_TRUE(shows("N/A")) << "an empty bike time";

    // Overall 42 of 311 is green, class 3 of 27 green, gender 11 of 140 green.
    for (const auto& standing : card().standings())
        EXPECT_EQ(standing.colour, QColor(0, 197, 156));
}

TEST_F(CardTest, EveryOutOfEndsTwentyPointsLeftOfTheGenderTotalAndTheTimesBoxIs140High)
{
    // The totals are numbers here where the other record has strings, and both forms are read.
    // Their widths differ widely, 13110 against 40 and 90, so labels placed by their own row's
    // total would not line up on the gender total.
    openCard(R"({"rankoverall": 5, "award": 13110, "rankage": 2, "middlename": 40,
                 "rankgender": 3, "laps": 90})");
    QList<engine::Text*> outOfs;
    engine::Text* genderTotal = nullptr;
    engine::Rect* timesBox = nullptr;
    // The texts and boxes sit in groups inside the content, hence the two levels.
    for (QGraphicsItem* item : card().scroll().content().childItems())
        for (QGraphicsItem* inner : item->childItems()) {
            if (auto* text = dynamic_cast<engine::Text*>(inner)) {
                if (text->text() == "out of")
                    outOfs << text;
                // No other value of this record is 90, so the text alone identifies the gender
                // total.
                if (text->text() == "90")
                    genderTotal = text;
            }
            // In the card group: the box whose top is at 608.
            if (auto* rect = dynamic_cast<engine::Rect*>(inner);
                rect && rect->size().width() == 248 &&
                rect->mapRectToParent(rect->boundingRect()).top() == 608)
                timesBox = rect;
        }
    // These stop the test before the pointers found above are used.
    ASSERT_EQ(outOfs.size(), 3);
    ASSERT_NE(genderTotal, nullptr);
    for (engine::Text* outOf : outOfs)
        EXPECT_NEAR(outOf->sceneBoundingRect().right(),
                    genderTotal->sceneBoundingRect().left() - 20, 0.5);
    ASSERT_NE(timesBox, nullptr);
    EXPECT_EQ(timesBox->size().height(), 140) << "the later rows run on below it";
}

TEST_F(CardTest, ARunnerOfAStoredListIsChosenByPosition)
{
    const QByteArray list =
        R"([{"firstname": "Ada", "lastname": "A"}, {"firstname": "Ben", "lastname": "B"},
                                {"firstname": "Cy", "lastname": "C"}])";
    struct Row {
        std::optional<QVariant> idY;
        const char* name;
    };
    // Positions count from 1: 3 gives the third runner, Cy. The position may also come as text, as
    // "1" does.
    for (const Row& row :
         {Row{QVariant(3), "Cy C"}, Row{QVariant("1"), "Ada A"}, Row{std::nullopt, "Ada A"}}) {
        openCard(list, row.idY);
        EXPECT_TRUE(shows(row.name)) << row.name;
        // The card is left and then removed, so that the next openCard() builds a new one for its
        // own `idY` instead of returning to this one.
        services().scenes.go("home");
        services().scenes.remove("view2");
    }
}

TEST_F(CardTest, TheBackButtonComesWhenTheChartHasPlayedAndReturnsToTheHubPanel)
{
    openCard(triathlete);
    engine::Button& back = card().backButton();
    // The button is due at 1720 + 391 = 2111 ms. At 2100 ms it is still out of reach and a tap on
    // its place does nothing; 20 ms later, at 2120, it answers.
    harness.pass(2100);
    EXPECT_FALSE(reachable(back));
    harness.tap({40, 40});
    EXPECT_EQ(scene(), "view2");
    harness.pass(20);
    EXPECT_TRUE(reachable(back)) << "391 ms after the Gender outline starts at 1720 ms";

    harness.tap({40, 40});
    EXPECT_EQ(scene(), "home");
    EXPECT_FALSE(services().scenes.find("view2")) << "the card is built afresh each time";
    // Read straight after the tap, before any time has passed: the fade starts from 0 and is over
    // within 600 ms.
    EXPECT_EQ(hub().hubScrollView().alpha(), 0) << "the panel fades in";
    harness.pass(600);
    EXPECT_EQ(hub().hubScrollView().alpha(), 1);
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
}

TEST_F(CardTest, WithoutAFieldThereIsNoChartAndTheWayBackIsThereAtOnce)
{
    // A total of 0 leaves nothing to rank against. The way back otherwise waits for the chart, so
    // without one it has to be there from the start.
    openCard(R"({"bib": "9", "rankoverall": 3, "award": 0})");
    EXPECT_TRUE(reachable(card().backButton()));
    harness.pass(3000);
    EXPECT_FALSE(shows("0%")) << "no chart";

    services().scenes.go("home");
    services().scenes.remove("view2");
    openCard(R"({"rankoverall": 1})", {}, "view4");
    EXPECT_TRUE(reachable(card("view4").backButton())) << "the older card's total is absent: 0";
}

TEST_F(CardTest, APlaceWithoutAUsableFieldReadsNotAvailableAndEveryMarkerStaysOnTheChart)
{
    // Mended: a place without a total read 500% with its marker far below the chart.
    openCard(
        R"({"rankoverall": 5, "rankage": "DNF", "middlename": 10, "rankgender": 0, "laps": 90})");
    harness.pass(3000);
    const auto& standings = card().standings();
    // The standings come in the order overall, class, gender. Overall has a place but no total;
    // the class has a total of 10 but "DNF" for a place; both give "N/A". The gender place 0 of 90
    // is a number against a real field and gives "0%".
    EXPECT_EQ(standings[0].percentile, "N/A");
    EXPECT_EQ(standings[1].percentile, "N/A");
    EXPECT_EQ(standings[2].percentile, "0%");
    EXPECT_TRUE(shows("N/A"));
    EXPECT_TRUE(shows("0%"));
    for (QGraphicsItem* item : card().scroll().content().childItems())
        if (auto* image = dynamic_cast<engine::Image*>(item);
            image && image->name() == "polygon.png") {
            // y grows downwards, so a marker may be at 350, the chart's base, or above it.
            EXPECT_LE(image->y(), 350) << "a marker below the chart's base";
        }
}

TEST_F(CardTest, TheOlderCardNamesAPlaceOfNothingAgainstAFieldTheTopPercent)
{
    // The older card finds its record inside an outer object and reads its totals from the `medal`
    // fields.
    openCard(
        R"({"r": {"firstname": "Ada", "rankclass": 0, "medal1": 200, "medal3": 300, "medal2": 150,
                       "rankgender": 1, "timesplit": ""}})",
        {}, "view4");
    const auto& standings = card("view4").standings();
    EXPECT_EQ(standings[0].percentile, "Top 1%") << "no place, a field of 300";
    // Place 1 of 150, 200 or 300 is under one percent whichever total applies, and still reads
    // "Top 1%" rather than rounding down to nothing.
    EXPECT_EQ(standings[1].percentile, "Top 1%");
    EXPECT_EQ(standings[2].percentile, "Top 1%");
    EXPECT_EQ(standings[1].colour, QColor(0, 197, 156));
    harness.pass(3000);
    EXPECT_TRUE(shows("Top 1%"));
    // The other card shows "0%" for a place of 0 against a field; this one must not.
    EXPECT_FALSE(shows("0%"));
    // The record has no last name; the space that joins the two names stays.
    EXPECT_TRUE(shows("Ada "));
    EXPECT_TRUE(shows("Split"));
}

TEST_F(CardTest, TheOlderCardSendsBackWhenSeveralRunnersMatchedSlidingTheHubIn)
{
    // Two runners and no position: this card does not pick one but raises an alert, and answering
    // that leads home.
    openCard(R"({"list": [{"bib": "1"}, {"bib": "2"}]})", {}, "view4");
    ASSERT_EQ(harness.alertTitle(), "Too Many People Found");
    EXPECT_EQ(harness.alerts().current()->message, "Try entering Bib #");
    choose();
    EXPECT_EQ(scene(), "home");
    EXPECT_FALSE(services().scenes.find("view4"));
    engine::Group* view = services().scenes.viewOf("home");
    // Checked at once after the answer, while the hub is still more than 400 points down; 850 ms
    // later it has arrived at 0.
    EXPECT_GT(view->y(), 400) << "the hub comes in from the bottom";
    harness.pass(850);
    EXPECT_EQ(view->y(), 0);
}

TEST_F(CardTest, TheOlderCardSendsBackToAHubThatIsMadeAnewAndRemovesTheCard)
{
    // With the hub gone, the way home has to build a new one, while the card's alert is still
    // being answered.
    services().scenes.remove("home");
    openCard(R"({"list": [{"bib": "1"}, {"bib": "2"}]})", {}, "view4");
    ASSERT_EQ(harness.alertTitle(), "Too Many People Found");
    choose(); // The new hub removes the card while it leaves.
    EXPECT_EQ(scene(), "home");
    EXPECT_FALSE(services().scenes.find("view4"));
    EXPECT_GT(services().scenes.viewOf("home")->y(), 400) << "the hub still comes in";
}

class SharePanelTest : public CardTest {
protected:
    // The base fixture comes first, as openCard() needs its services. 2500 ms is past the 2111 ms
    // at which the chart ends. The scroll by 250 brings the share button from 475 up to 225, and
    // the last wait lets the panel open after the tap.
    void SetUp() override
    {
        CardTest::SetUp();
        openCard(triathlete);
        harness.pass(2500);
        scrollBy(250);
        harness.tap(onScreen("view2", {160, 425}));
        harness.pass(1100);
    }
    void tapControl(QPointF content) { harness.tap(onScreen("view2", content)); }
    /// The card's bottom spacer: the invisible strip that sets how far the card scrolls.
    engine::Rect* spacer()
    {
        // Nothing names the spacer, so it is known by its size, 248 by 38, together with an alpha
        // of 0. Gives null if there is none.
        for (QGraphicsItem* item : card().scroll().content().childItems())
            for (QGraphicsItem* inner : item->childItems())
                if (auto* rect = dynamic_cast<engine::Rect*>(inner);
                    rect && rect->size() == QSizeF(248, 38) && rect->alpha() == 0)
                    return rect;
        return nullptr;
    }
    // Content points for tapControl(), which converts them with the current scroll offset. They
    // therefore hold even if opening the panel has scrolled the card.
    static constexpr QPointF facebook{120, 465};
    static constexpr QPointF twitter{195, 465};
    static constexpr QPointF post{160, 515};
};

TEST_F(CardTest, ShareOpensItsPanelIntoSightAndASecondTapClosesItThere)
{
    openCard(triathlete);
    harness.pass(2500);
    // The unscrolled card: the share button sits at the screen's foot, the panel below it.
    ASSERT_EQ(card().scroll().contentOffset().y(), 0);
    harness.tap(onScreen("view2", {160, 425}));
    harness.pass(1100);
    // Looked up afresh at each call, because the controls exist only while the panel is open;
    // after closing, the lookup gives null.
    const auto control = [&](const char* id) {
        return dynamic_cast<engine::Button*>(withId(card().scroll().content(), id));
    };
    for (const char* id : {"fb", "twitter", "doneBtn"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(control(id));
        const QRectF shown = control(id)->sceneBoundingRect();
        EXPECT_GE(shown.top(), 60);
        EXPECT_LE(shown.bottom(), engine::Stage::height);
    }
    // Unscrolled, the panel's foot at content 550 would be at 600, below the screen. So opening
    // has to scroll the card, yet not so far that the share button, from 475, goes above 60.
    EXPECT_LE(onScreen("view2", {160, 550}).y(), engine::Stage::height) << "the panel's foot";
    EXPECT_GE(onScreen("view2", {160, 425}).y(), 60) << "the share button stays in sight";

    harness.tap(centreOf(*control("doneBtn"))); // on "Post"
    EXPECT_EQ(harness.alertTitle(), "Please Select Either Facebook or Twitter");
    choose();
    // Taken while the panel is open, to show that closing it does not scroll the card back.
    const double offset = card().scroll().contentOffset().y();
    harness.tap(onScreen("view2", {160, 425}));
    harness.pass(600);
    EXPECT_FALSE(control("doneBtn")) << "closed";
    EXPECT_EQ(card().scroll().contentOffset().y(), offset) << "the card stays where it was";
}

TEST_F(SharePanelTest, SelectingSignsInAndOnlyRealPostsCountFromNothingAtEachPost)
{
    tapControl(post);
    EXPECT_EQ(harness.alertTitle(), "Please Select Either Facebook or Twitter");
    choose();

    // Selecting Facebook takes two sign-ins, first a plain one and then one for publish_actions.
    // The marker file test.txt is there after the first. Twitter takes a single authorisation and
    // leaves test2.txt.
    tapControl(facebook);
    ASSERT_TRUE(social.answer("signIn", true));
    EXPECT_TRUE(QFile::exists(documentPath("test.txt")));
    ASSERT_TRUE(social.answer("signIn", true));
    tapControl(twitter);
    ASSERT_TRUE(social.answer("authorise", true));
    EXPECT_TRUE(QFile::exists(documentPath("test2.txt")));
    EXPECT_EQ(social.log.mid(0, 2), (QStringList{"signIn ", "signIn publish_actions"}));

    // Mended: a feed dialog closed without posting counted as a post.
    tapControl(post);
    ASSERT_TRUE(social.answer("signIn", true));
    ASSERT_TRUE(social.answer("feedDialog", false));
    // Both networks are selected, so the alert needs two posts. The dialog was closed without one,
    // which leaves only the tweet.
    ASSERT_TRUE(social.answer("tweet", true));
    EXPECT_EQ(harness.alertTitle(), "") << "one of two posts was made";

    // Mended: the next Post counted on from the one before.
    tapControl(post);
    ASSERT_TRUE(social.answer("signIn", true));
    ASSERT_TRUE(social.answer("feedDialog", true));
    // This catches a count carried over: the tweet of the round before plus this dialog would make
    // two, and the alert would come before the second tweet is answered.
    EXPECT_EQ(harness.alertTitle(), "");
    ASSERT_TRUE(social.answer("tweet", true));
    ASSERT_EQ(harness.alertTitle(), "Success");
    EXPECT_TRUE(
        social.log.contains("feedDialog Sunmeadow Triathlon 2015! I finished in 2:31:07 ! " +
                            harness.standIns.web().url() + "/triathlon"));
    EXPECT_TRUE(social.log.contains(
        "tweet " + services().settings.twitterConsumerKey +
        " I finished the 2015 Sunmeadow Triathlon in 2:31:07 !  #sunmeadowtri (none)"));

    // Mended: the way back by the success alert could leave the hub faded out.
    choose();
    EXPECT_EQ(scene(), "home");
    harness.pass(600);
    EXPECT_EQ(hub().sceneGroup().alpha(), 1);
    EXPECT_EQ(hub().hubScrollView().alpha(), 1);
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
}

TEST_F(SharePanelTest, EachCardReadsTheTwitterMarkerAnewSoASignInElsewhereCounts)
{
    tapControl(twitter);
    ASSERT_EQ(social.pending("authorise"), 1) << "no marker yet";
    // A refused authorisation leaves Twitter unselected and writes no marker.
    ASSERT_TRUE(social.answer("authorise", false));

    // Another screen signs in to Twitter once the hub has read the markers.
    ASSERT_TRUE(platform::writeText(documentPath("test2.txt"), "My app state data"));
    harness.tap({40, 40});
    ASSERT_EQ(scene(), "home");
    openCard(triathlete);
    harness.pass(2500);
    scrollBy(250);
    tapControl({160, 425});
    harness.pass(1100);
    tapControl(twitter);
    EXPECT_EQ(social.pending("authorise"), 0);
    tapControl(post);
    EXPECT_EQ(social.pending("tweet"), 1) << "Twitter was selected at once";
}

TEST_F(SharePanelTest, ThePanelMovesTheCardsSpacerAsItOpensAndCloses)
{
    ASSERT_NE(spacer(), nullptr);
    EXPECT_EQ(spacer()->y(), 950);
    tapControl({160, 425});
    // The spacer is 100 points higher with the panel closed, which shortens the scroll by as much.
    // It moves at the tap itself; the wait that follows lets the closing finish before the next
    // tap.
    EXPECT_EQ(spacer()->y(), 850);
    harness.pass(1200);
    tapControl({160, 425});
    EXPECT_EQ(spacer()->y(), 950);
}

TEST_F(SharePanelTest, AfterAPostWithFacebookEachFacebookSignInAlsoOpensTheFeedDialog)
{
    tapControl(facebook);
    ASSERT_TRUE(social.answer("signIn", true));
    EXPECT_EQ(social.pending("feedDialog"), 0) << "no Post yet";
    ASSERT_TRUE(social.answer("signIn", true));
    // A Post asks for one more sign-in and then opens the feed dialog. That this has happened once
    // is what changes the later sign-ins.
    tapControl(post);
    ASSERT_TRUE(social.answer("signIn", true));
    ASSERT_TRUE(social.answer("feedDialog", false));

    // Deselected and selected again: both sign-ins bring the dialog, which counts for nothing.
    tapControl(facebook);
    tapControl(facebook);
    ASSERT_TRUE(social.answer("signIn", true));
    EXPECT_EQ(social.pending("feedDialog"), 1);
    ASSERT_TRUE(social.answer("signIn", true));
    EXPECT_EQ(social.pending("feedDialog"), 2);
    ASSERT_TRUE(social.answer("feedDialog", true));
    ASSERT_TRUE(social.answer("feedDialog", true));
    EXPECT_EQ(harness.alertTitle(), "") << "those dialogs are not the Post's";
}

TEST_F(SharePanelTest, ClosingAndOpeningThePanelShowsBothNetworksUnselected)
{
    tapControl(twitter);
    ASSERT_TRUE(social.answer("authorise", true));
    // Closes the panel and opens it again, with time for each to finish. The alert that follows
    // shows that the earlier choice of Twitter was not kept, although its marker file was.
    tapControl({160, 425});
    harness.pass(1200);
    tapControl({160, 425});
    harness.pass(1200);
    tapControl(post);
    EXPECT_EQ(harness.alertTitle(), "Please Select Either Facebook or Twitter");
    choose();
    // With the marker there, Twitter needs no second authorisation.
    tapControl(twitter);
    EXPECT_EQ(social.pending("authorise"), 0);
    tapControl(post);
    EXPECT_EQ(social.pending("tweet"), 1);
}

} // namespace
