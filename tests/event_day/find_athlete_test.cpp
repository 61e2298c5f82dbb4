/*
 * Searches for athletes from the hub's panel and follows the results to the card, the list of
 * namesakes, the performance card and the photos. Each test starts with the panel open; search()
 * submits a text and waits for what it should bring, since the result and the photo count come
 * from separate requests. legacy() is the server side: it can be given replies, can hold one back,
 * and keeps the requests it got. The stored result, read through bibdata(), links the panel to the
 * performance card, so several tests check what a search leaves there.
 */
#include "engine/text.h"
#include "event_day/athlete_gallery.h"
#include "event_day/find_athlete.h"
#include "event_day/photo_grid.h"
#include "hub_fixture.h"
#include "standins/samples.h"
#include "support/taps.h"

namespace {

using namespace testing_support;
using demo::sample::demoRunner;
using demo::sample::unphotographed;
using demo::sample::winner;

// The key under which a bib search is answered or held: this path, with the event's name encoded,
// followed by the bib.
constexpr const char* bibPath = "/marvo-server/raceresults/bybib/Sunmeadow%20Triathlon/";
// The arrows' centres: corner plus half a side, so (287.5, 302.5) for the card's and (287.5,
// 427.5) for the photos'.
constexpr QPointF cardArrow{270 + 17.5, 285 + 17.5};
constexpr QPointF photoArrow{270 + 17.5, 410 + 17.5};

class FindAthleteTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        // y is 410. The schedule's button lies 40 points above this one and the sponsors' 40
        // below.
        harness.tap({160, 165 + 220 + 25});
        harness.pass(200);
        // A fatal failure in SetUp keeps the test body from running against a closed panel.
        ASSERT_TRUE(panel().isOpen());
    }
    event_day::FindAthletePanel& panel() { return hub().findAthlete(); }
    /// Searches, and waits until what it shows for `text` is on screen.
    void search(const QString& text, const QString& shown)
    {
        submit(panel().field(), text);
        ASSERT_TRUE(harness.until([&] {
            return this->shows(shown) || harness.alertTitle() == shown;
        })) << shown.toStdString()
            << " not in " << screenTexts().toStdString();
    }
};

TEST_F(FindAthleteTest, ABibShowsItsResultCardAndItsPhotosAndTheArrowOpensThePerformanceCard)
{
    EXPECT_TRUE(shows("find an athlete"));
    EXPECT_TRUE(reachable(panel().backButton()));
    EXPECT_FALSE(reachable(hub().uploadButton()));

    search(demoRunner.bib, "Found : 3 Pictures");
    // A wait of its own, because the card and the photo count may come in either order.
    ASSERT_TRUE(harness.until([&] { return shows("Alex  Rivera"); }))
        << screenTexts().toStdString();
    EXPECT_TRUE(shows("San Francisco  CA"));
    EXPECT_TRUE(shows("Rank"));
    EXPECT_TRUE(shows("out of"));
    EXPECT_TRUE(shows("300")) << "the Olympic race's field";
    EXPECT_FALSE(shows("See Results"));
    EXPECT_EQ(legacyRequests("raceimages").front().target,
              "/marvo-server/raceimages/search?eventId=2&bib=" + QByteArray(demoRunner.bib));

    harness.tap(cardArrow);
    ASSERT_EQ(scene(), "view2");
    EXPECT_FALSE(panel().isOpen());
    harness.pass(100);
    // One space here, two on the panel's card: the text can only come from the performance card.
    EXPECT_TRUE(shows("Alex Rivera"));

    harness.pass(2500);
    harness.tap({40, 40});
    EXPECT_EQ(scene(), "home");
    EXPECT_FALSE(reachable(panel().backButton())) << "the hub is put back whole";
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
}

TEST_F(FindAthleteTest, ThePhotoCountTakesThePlaceOfSeePhotosAlsoWithoutACard)
{
    // One word is no full name: no card, yet the photo search for it goes out.
    search("Rivera", "Enter First and Last Name");
    choose();
    ASSERT_TRUE(harness.until([&] { return shows("No Pictures Found"); }));
    EXPECT_FALSE(shows("See Photos")) << "the count line would be written over it";
    EXPECT_TRUE(shows("See Results")) << "no card has come to cover it";

    // This search brings both a card and a count, so now both of the lines they replace must be
    // gone.
    search(demoRunner.bib, "Alex  Rivera");
    ASSERT_TRUE(harness.until([&] { return shows("Found : 3 Pictures"); }));
    EXPECT_FALSE(shows("See Photos"));
    EXPECT_FALSE(shows("See Results"));
}

TEST_F(FindAthleteTest, ACardShowsItsOwnRecordOnlyAndAnEarlierSearchsAnswersAreDropped)
{
    search(demoRunner.bib, "300");
    // Mended: a record without a field showed the earlier search's total.
    legacy().answer(QByteArray(bibPath) + "77",
                    demo::jsonReply({{"firstname", "Jo"}, {"rankoverall", 7}}));
    search("77", "Jo");
    EXPECT_TRUE(shows("7"));
    EXPECT_FALSE(shows("300"));

    // Mended: the answer to an earlier submission replaced the later one's card.
    const QByteArray held = QByteArray(bibPath) + winner.bib;
    legacy().hold(held);
    submit(panel().field(), winner.bib);
    // Waits until the held request has reached the server. Only then is the next search surely the
    // later one.
    ASSERT_TRUE(harness.until([&] { return legacy().requests(held).size() == 1; }));
    search(unphotographed.bib, "Theo  Van Alder");
    legacy().release(held);
    // An answer that is to be ignored gives nothing to wait for, so it is simply given time to
    // arrive.
    harness.pass(500);
    EXPECT_TRUE(shows("Theo  Van Alder"));
    EXPECT_FALSE(shows("Imani  Kestrel"));
    EXPECT_TRUE(harness.until([&] { return shows("No Pictures Found"); }));
    // The late answer must not replace the stored result either, or the arrow would open the wrong
    // runner's card.
    EXPECT_EQ(QJsonDocument::fromJson(bibdata()).object().value("bib").toString(),
              unphotographed.bib);
}

TEST_F(FindAthleteTest, SeveralRunnersOfOneNameAreChosenFromAListThatHidesTheWayBack)
{
    const QJsonArray runners{QJsonObject{{"firstname", "Sam"},
                                         {"lastname", "Lee"},
                                         {"bib", "11"},
                                         {"city", "Bend"},
                                         {"state", "OR"}},
                             QJsonObject{{"firstname", "Sam"},
                                         {"lastname", "Lee"},
                                         {"bib", "12"},
                                         {"city", "Eugene"},
                                         {"state", "OR"},
                                         {"rankoverall", 4},
                                         {"award", "80"},
                                         {"timeoverall", "1:02:03"}}};
    legacy().answer("byname", demo::jsonListReply(runners));
    search("Sam Lee Jr", "Multiple Runners Found - Choose One");
    // The name is split at its first space: "Sam" and then "Lee Jr", with the space inside
    // encoded. The photo search does not split it and sends the whole text as the bib.
    EXPECT_EQ(legacyRequests("byname").front().target,
              "/marvo-server/raceresults/byname/Sunmeadow%20Triathlon/Sam/Lee%20Jr");
    // The photo search goes out beside the name search, and may arrive after its answer.
    ASSERT_TRUE(untilRequests(1, "raceimages"));
    EXPECT_EQ(legacyRequests("raceimages").front().target,
              "/marvo-server/raceimages/search?eventId=2&bib=Sam%20Lee%20Jr");
    // Asked again now that the photo request is out, as that must not take the list away.
    ASSERT_TRUE(shows("Multiple Runners Found - Choose One"));
    const engine::Text* title = harness.visibleText("Multiple Runners Found - Choose One");
    ASSERT_TRUE(title);
    const QRectF line = title->sceneBoundingRect();
    EXPECT_NEAR(line.center().x(), 160, 0.5);
    EXPECT_NEAR(line.center().y(), 40, 0.5);
    EXPECT_LT(line.height(), 30) << "one line";
    EXPECT_GE(line.left(), 0) << "within the screen";
    EXPECT_LE(line.right(), 320) << "within the screen";
    EXPECT_TRUE(shows("Sam  Lee   Bib #:  12"));
    harness.tap({40, 40});
    EXPECT_TRUE(panel().isOpen()) << "the back button cannot be reached";

    // y is 157, the middle of the second row; the first lies 40 points higher.
    harness.tap({160, 60 + 80 + 17});
    // Three spaces on the card, two in the list's rows, so this cannot match a row still showing.
    EXPECT_TRUE(shows("Sam   Lee"));
    EXPECT_TRUE(shows("Eugene  ,  OR"));
    EXPECT_TRUE(shows("1:02:03"));
    harness.tap(cardArrow);
    ASSERT_EQ(scene(), "view2");
    harness.pass(100);
    // The name is the same for both runners, so the city is what tells that the chosen position
    // went along to the card.
    EXPECT_TRUE(shows("Eugene, OR")) << "the second runner of the list";
}

TEST_F(FindAthleteTest, ARowOfTheChooserAnswersOnItsNameItsBibAndItsEmptyEnds)
{
    const QJsonArray runners{
        QJsonObject{{"firstname", "Sam"}, {"lastname", "Lee"}, {"bib", "11"}, {"city", "Bend"}},
        QJsonObject{{"firstname", "Sam"}, {"lastname", "Lee"}, {"bib", "12"}, {"city", "Eugene"}}};
    legacy().answer("byname", demo::jsonListReply(runners));
    // The second row, 40 points below the first, from x 30 to 290.
    const double y = 60 + 80 + 35 / 2.0;
    const struct {
        const char* what;
        Spot spot;
        QPointF at;
    } taps[] = {
        {"the name", Spot::Label, {105, y}},
        {"the bib", Spot::Label, {205, y}},
        {"the left end", Spot::Empty, {36, y}},
        {"the right end", Spot::Empty, {284, y + 14}},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.what);
        // Choosing a runner closes the list, so each tap needs a search of its own.
        search("Sam Lee", "Multiple Runners Found - Choose One");
        // Makes sure the point really lies on a label or on an empty part, so that a changed
        // layout fails here and does not quietly turn one case into another.
        ASSERT_TRUE(liesOn(harness.stage(), tap.at, tap.spot));
        harness.tap(tap.at);
        EXPECT_FALSE(shows("Multiple Runners Found - Choose One"));
        EXPECT_TRUE(shows("Eugene")) << "the second runner";
    }
}

TEST_F(FindAthleteTest, OnlyTheCardsArrowAndThePhotosArrowAnswerNotTheirTextsNorTheBands)
{
    search(demoRunner.bib, "Found : 3 Pictures");
    ASSERT_TRUE(harness.until([&] { return shows("Alex  Rivera"); }));
    // The points are worked out once, before the first tap. That holds because none of these taps
    // may change the panel.
    const QPointF texts[] = {
        centreOf(*harness.visibleText("Alex  Rivera")),
        centreOf(*harness.visibleText("Rank")),
        centreOf(*harness.visibleText("Overall")),
        centreOf(*harness.visibleText("Found : 3 Pictures")),
        {60, 430},  // the photos band's icon
        {200, 470}, // the band's empty part
    };
    for (const QPointF at : texts) {
        harness.tap(at);
        // Gives a scene change or a gallery started by mistake time to show.
        harness.pass(300);
        EXPECT_EQ(scene(), "home");
        EXPECT_TRUE(panel().isOpen());
        EXPECT_FALSE(hub().athleteGallery().isOpen());
    }
    // The arrow still works after all those taps, so they were not ignored merely because the
    // panel was blocked.
    harness.tap(cardArrow);
    EXPECT_EQ(scene(), "view2");
}

TEST_F(FindAthleteTest, TheOpeningPanelTakesEveryTouchOverTheFadingHubButOnItsBackButton)
{
    harness.tap({40, 52}); // the back button's lower half, over the panel's backdrop
    EXPECT_FALSE(panel().isOpen());
    // Lets the hub panel come back fully, so that the next opening starts its fade from the
    // beginning.
    harness.pass(600);

    // While the hub panel fades out beneath the new panel, its buttons still show.
    harness.tap({160, 165 + 220 + 25});
    ASSERT_TRUE(panel().isOpen());
    // The test only means something while the hub is still partly visible, so no time is passed
    // between opening the panel and the two taps.
    ASSERT_GT(hub().hubScrollView().alpha(), 0);
    harness.tap({200, 165 + 260 + 25}); // the sponsors' button, under the photos band
    harness.tap({200, 165 + 180 + 25}); // the schedule's, under the results band
    harness.pass(500);
    EXPECT_EQ(hub().scrollViewMap().alpha(), 0) << "the sponsor wall opened";
    EXPECT_EQ(services().titleBar.nameText.text(), "") << "the schedule opened";
    EXPECT_TRUE(panel().isOpen());
}

TEST_F(FindAthleteTest, ThePhotoArrowOpensTheAthletesGridOverWhichAPhotoOpensLarge)
{
    search(winner.bib, "Found : 3 Pictures");
    harness.tap(photoArrow);
    event_day::AthletePhotoGallery& gallery = hub().athleteGallery();
    ASSERT_TRUE(gallery.isOpen());
    EXPECT_FALSE(panel().isOpen());
    // The thumbnails arrive from the server after the grid has opened.
    ASSERT_TRUE(harness.until([&] { return gallery.grid()->thumbnailCount() == 3; }));

    harness.tap({240, 60 + 80}); // the first photo, top right
    ASSERT_TRUE(hub().photoDetail().isOpen());
    EXPECT_EQ(hub().photoDetail().selectedPhotoFile(), "1.png");

    // One tap back closes the large photo and the grid together and leads straight to the hub, not
    // to the grid or the search panel.
    harness.tap({40, 40});
    EXPECT_FALSE(hub().photoDetail().isOpen());
    EXPECT_FALSE(gallery.isOpen());
    harness.pass(600);
    EXPECT_EQ(hub().hubScrollView().alpha(), 1);
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
}

TEST_F(FindAthleteTest, NothingFoundSaysSoAndKeepsTheStoredResult)
{
    // A known value, to tell whether a search has written over it. An unknown bib leaves it as it
    // is.
    writeBibdata(R"({"bib": "5"})");
    search(demo::sample::unknownBib, "No Athlete Info Yet!");
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"Yes"});
    choose();
    EXPECT_EQ(bibdata(), R"({"bib": "5"})");

    // A name search without a match behaves differently: its reply, an empty list, replaces the
    // stored result, and the alert's button reads "Ok" instead of "Yes".
    search("Nobody Here", "No Athlete Info Yet!");
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"Ok"});
    EXPECT_EQ(bibdata(), "[]");
    choose();

    // Put back first, so that the empty text found below can only come from the reply that
    // follows.
    writeBibdata(R"({"bib": "5"})");
    legacy().answer("byname", demo::Reply{.body = ""});
    search("Nobody Else", "No Athlete Info Yet!");
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"Ok"});
    EXPECT_EQ(bibdata(), "") << "the empty reply is stored as it came";
}

} // namespace
