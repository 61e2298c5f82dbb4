/*
 * Drives the hub's results view with swipes, taps and typed text, and checks the outcome in four
 * places: the requests sent, the kept result read through bibdata(), the alerts, and the scene
 * shown. ResultsSearch opens the view before a test starts, and LeaderboardTest builds on it for
 * the board of distances. Leaderboard lists come from a fake in a fixed order: fill
 * leaderboard.next, tap reload so that refill() sets the callback, call deliver(), then let time
 * pass until the panel looks at them. Alerts are answered with choose() before a test goes on,
 * since several loops wait for the same title again.
 */
#include "engine/text.h"
#include "event_day/layout_rules.h"
#include "event_day/leaderboard.h"
#include "event_day/results_view.h"
#include "hub_fixture.h"
#include "platform/activity.h"
#include "standins/samples.h"
#include "support/taps.h"

namespace {

using namespace testing_support;
using demo::sample::demoRunner;
using demo::sample::unphotographed;

// Expected targets are compared in their encoded form, so the space in the event's name stands as
// %20. A bib is appended as it is, a name as two segments: "Alex Rivera" becomes namePath +
// "Alex/Rivera".
constexpr const char* bibPath = "/marvo-server/raceresults/bybib/Sunmeadow%20Triathlon/";
constexpr const char* namePath = "/marvo-server/raceresults/byname/Sunmeadow%20Triathlon/";

class ResultsSearch : public HubTest {
protected:
    // The assertion at the end matters to each test here: when it fails, GoogleTest skips the test
    // body, so field() is not used without a field.
    void SetUp() override
    {
        HubTest::SetUp();
        harness.drag({250, 300}, {170, 300}, 6); // the swipe that opens the results view
        harness.pass(1000);
        ASSERT_TRUE(hub().results().hasField());
    }
    // Asked of the view on each call instead of being stored, because the view gives its field up
    // while the runners of a name search are shown, and a kept pointer could outlive it.
    platform::TextField* field() { return hub().results().field(); }
};

TEST_F(ResultsSearch, TheFieldIsSixteenPointsAndShowsItsPlaceholderWhole)
{
    QLineEdit& edit = field()->edit();
    EXPECT_EQ(edit.placeholderText(), "Search by bib # or name");
    EXPECT_EQ(edit.font().pixelSize(), 16);
    EXPECT_EQ(field()->sceneBoundingRect(), QRectF(75, 105, 200, 30));
    // Where the line edit draws its placeholder, and what it elides there.
    const QFontMetrics metrics(edit.font());
    const QMargins margins = edit.textMargins();
    // Besides its margins, the line edit keeps two pixels free at either side of its text, so 2 *
    // 2 comes off the width.
    const int room = edit.contentsRect().width() - margins.left() - margins.right() - 2 * 2;
    // elidedText() returns its input unchanged when it fits, so equality means that nothing was
    // cut off.
    EXPECT_EQ(metrics.elidedText(edit.placeholderText(), Qt::ElideRight, room),
              edit.placeholderText())
        << metrics.horizontalAdvance(edit.placeholderText()) << " in " << room;
}

TEST_F(ResultsSearch, ABibAsTypedFindsItsResultKeepsItAndOpensTheCard)
{
    submit(field(), "01042");
    ASSERT_TRUE(untilScene("view2"));
    const QList<demo::Request> sent = legacyRequests("raceresults");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].target, QByteArray(bibPath) + "01042") << "leading zeros stay";
    EXPECT_EQ(sent[0].header("Accept"), "application/json");
    EXPECT_FALSE(sent[0].hasHeader("X-RazuRivod"));

    // Parsed before it is compared, so the check rests on the values kept and not on the order or
    // spacing of the JSON.
    const QVariantMap stored = QJsonDocument::fromJson(bibdata()).toVariant().toMap();
    EXPECT_EQ(stored.value("bib").toString(), demoRunner.bib);
    EXPECT_TRUE(stored.contains("event")) << "the reply is kept whole";
    harness.pass(100);
    EXPECT_TRUE(shows(QString(demoRunner.firstName) + ' ' + demoRunner.lastName))
        << screenTexts().toStdString();
    EXPECT_TRUE(shows(demoRunner.bib));
}

TEST_F(ResultsSearch, NothingFoundLeavesTheKeptResultAloneAndOpensNoCard)
{
    // Seeds a known result first; finding the same bytes after each reply shows that nothing was
    // written over them.
    writeBibdata(R"({"bib": "7"})");
    struct Row {
        const char* what;
        demo::Reply reply;
    };
    const Row rows[] = {
        {"an empty body", {.body = ""}},
        // Mended: a reply that is no JSON never replaces the kept result.
        {"a body that is no JSON",
         {.body = "<html>Service Unavailable</html>", .contentType = "text/html"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        legacy().answer("bybib", row.reply);
        submit(field(), "1042");
        ASSERT_TRUE(untilAlert("No Results Yet!"));
        EXPECT_EQ(harness.alerts().current()->message,
                  "We post the results as SOON as we recieve them! ");
        // Both rows wait for the same title, so this alert has to go before the next row, or the
        // old one would satisfy the wait.
        choose();
        EXPECT_EQ(bibdata(), R"({"bib": "7"})");
        EXPECT_EQ(scene(), "home");
        EXPECT_TRUE(hub().results().hasField()) << "the user can correct the text and try again";
        legacy().forget("bybib");
    }
}

TEST_F(ResultsSearch, TextThatIsNeitherABibNorAFullNameSendsNothing)
{
    // Nothing at all, a single word, and digits spoilt by a letter: none is a plain number, and
    // none has a second word to serve as last name.
    for (const char* text : {"", "Rivera", "412a"}) {
        submit(field(), text);
        ASSERT_TRUE(untilAlert("Enter First and Last Name")) << text;
        choose();
    }
    EXPECT_TRUE(legacyRequests("raceresults").isEmpty());
}

TEST_F(ResultsSearch, ANameOfDotsThatWouldLeadElsewhereIsRefusedUnsent)
{
    // Mended: ". .." went out as ".../Sunmeadow%20Triathlon/./..", which the transport collapses
    // into another address.
    for (const char* text : {". ..", "Ada ..", ". Chen"}) {
        // The three texts put a dot segment in both places, in the last name alone and in the
        // first name alone, so a check on one half of the name would not pass.
        submit(field(), text);
        ASSERT_TRUE(untilAlert("Can't Connect To The Server")) << text;
        choose();
    }
    // A name that merely begins with a dot is no dot segment and goes out. The count of one also
    // proves that the three refused texts sent nothing.
    submit(field(), "Ada .x");
    ASSERT_TRUE(untilRequests(1, "raceresults"));
    EXPECT_EQ(legacyRequests("raceresults").size(), 1);
    EXPECT_EQ(legacyRequests("raceresults").front().target, QByteArray(namePath) + "Ada/.x");
}

TEST_F(ResultsSearch, ANameFindsItsRunnersToChooseFromAndTheChosenOneOpensTheCard)
{
    submit(field(), QString(demoRunner.firstName) + ' ' + demoRunner.lastName);
    ASSERT_TRUE(harness.until([&] { return shows("Multiple Runners Found - Choose One"); }));
    EXPECT_EQ(legacyRequests("raceresults").front().target, QByteArray(namePath) + "Alex/Rivera");
    EXPECT_FALSE(hub().results().hasField());
    // A name search keeps an array, even for a single match, where a bib search keeps an object.
    // One match still leads to the chooser and not straight to the card.
    EXPECT_EQ(QJsonDocument::fromJson(bibdata()).array().size(), 1) << "the list is kept";

    // y is 117, on the chooser's first row, which is the only one as the list holds one runner.
    harness.tap({160, 60 + 40 + 17});
    ASSERT_TRUE(untilScene("view2"));
    harness.pass(100);
    EXPECT_TRUE(shows(QString(demoRunner.firstName) + ' ' + demoRunner.lastName));
}

TEST_F(ResultsSearch, TheRunnersANameFindsAreAScreenOfItsOwnThatHidesAllBeneathAndLeadsBack)
{
    submit(field(), QString(demoRunner.firstName) + ' ' + demoRunner.lastName);
    ASSERT_TRUE(harness.until([&] { return shows("Multiple Runners Found - Choose One"); }));
    harness.pass(200);
    // Beneath the hub, faded out, lies the side menu: none of its rows shows through.
    const QImage shown = harness.stage().snapshot(1);
    for (const char* row : {"Past Events", "Login"}) {
        SCOPED_TRACE(row);
        const engine::Text* label = harness.visibleText(row);
        ASSERT_TRUE(label);
        // Rounded out to whole pixels and clipped to the picture, so pixel() is never asked for a
        // point outside it. QRect's bottom() and right() are inclusive, hence the <= in the loops.
        const QRect box = label->sceneBoundingRect().toAlignedRect() & shown.rect();
        QSet<QRgb> colours;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                colours.insert(shown.pixel(x, y));
        // The label is still found as a text in the stage, so its pixels have to tell: a flat
        // cover gives one colour, while any letter showing through would add another.
        EXPECT_EQ(colours.size(), 1) << "the label shows through";
        harness.tap(centreOf(*label));
        EXPECT_EQ(harness.alertTitle(), "");
        EXPECT_TRUE(shows("Multiple Runners Found - Choose One"));
        EXPECT_FALSE(shows("Email Address")) << "the side menu's row took the tap";
    }

    harness.tap({40, 40});
    harness.pass(600);
    EXPECT_FALSE(shows("Multiple Runners Found - Choose One"));
    EXPECT_EQ(scene(), "home");
    // Going back has to restore these values together: the hub's parts opaque again and the
    // results view at 0. The tap further down then checks that the panel really answers.
    EXPECT_EQ(hub().sceneGroup().alpha(), 1);
    EXPECT_EQ(hub().hubScrollView().alpha(), 1);
    EXPECT_EQ(hub().resultsScrollView().alpha(), 0);
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
    EXPECT_EQ(services().titleBar.menuButton.alpha(), 1);
    harness.tap({160, 165 + 180 + 25});
    harness.pass(500);
    EXPECT_EQ(services().titleBar.nameText.text(), "Schedule") << "the hub panel answers again";
}

TEST_F(ResultsSearch, ANameThatFindsNobodyKeepsTheEmptyListAndSaysSo)
{
    submit(field(), "Nobody Atall");
    ASSERT_TRUE(untilAlert("No Results Yet!"));
    // Unlike a bib search with an empty reply, which leaves the kept result alone, a name search
    // that finds nobody replaces it with the empty array.
    EXPECT_EQ(bibdata(), "[]");
    EXPECT_EQ(legacyRequests("raceresults").front().target, QByteArray(namePath) + "Nobody/Atall");
}

TEST_F(ResultsSearch, OnlyTheLatestSubmissionIsAnswered)
{
    // Mended: the reply to an earlier search neither opens a card nor rewrites the kept result.
    legacy().hold(QByteArray(bibPath) + demoRunner.bib);
    submit(field(), demoRunner.bib);
    ASSERT_TRUE(untilRequests(1, "raceresults"));
    submit(field(), unphotographed.bib);
    ASSERT_TRUE(untilScene("view2"));
    // Released once the second card is open, so the first search's reply arrives last, the order
    // in which it could do harm.
    legacy().release(QByteArray(bibPath) + demoRunner.bib);
    ASSERT_TRUE(harness.until([&] { return legacyRequests("raceresults").size() == 2; }));
    // Leaves the late reply time to be handled; checked at once, the expectations could pass
    // before it had any effect.
    harness.pass(500);

    EXPECT_EQ(QJsonDocument::fromJson(bibdata()).object().value("bib").toString(),
              unphotographed.bib);
    EXPECT_TRUE(shows(QString(unphotographed.firstName) + ' ' + unphotographed.lastName));
    EXPECT_EQ(scene(), "view2");
}

class LeaderboardTest : public ResultsSearch {
protected:
    event_day::LeaderboardPanel& board() { return hub().leaderboard(); }
    // Counts from 1, with rows 45 points apart: row(1) lies at y 257, row(2) at 302.
    static QPointF row(int number) { return {160, 212 + 45.0 * number}; }
    static constexpr QPointF reload{160, 140 + 230 + 21};

    // Builds three lists of equal length, matched by index. Three bibs get the times 0:40:00,
    // 0:41:00 and 0:42:00 and the places 1, 2 and 3. Up to twenty bibs keep the minutes below 60.
    static event_day::DistanceLists distance(const QStringList& bibs)
    {
        QStringList times, places;
        for (int index = 0; index < bibs.size(); ++index) {
            times << QString("0:%1:00").arg(40 + index);
            places << QString::number(index + 1);
        }
        return {bibs, times, places};
    }
};

TEST_F(LeaderboardTest, BeforeAnyResultsItCountsTheDaysAndReloadsTwiceBeforeGivingUp)
{
    EXPECT_TRUE(shows("No Results Yet!"));
    EXPECT_TRUE(shows(event_day::raceDayCountdown(services().clock.dateTime().date().dayOfYear())))
        << "counted from today";
    ASSERT_TRUE(board().reloadButton());

    harness.tap(reload);
    EXPECT_EQ(leaderboard.refills, 1);
    EXPECT_TRUE(services().activity.isOn());
    // deliver() is not called, so both looks at the lists find nothing; 2050 ms is long enough for
    // the second to have passed.
    harness.pass(2050);
    EXPECT_EQ(harness.alertTitle(), "No Results");
    EXPECT_FALSE(services().activity.isOn());
    choose();
    EXPECT_TRUE(board().reloadButton()) << "the page stays, to be reloaded again";

    // Lists that come 1500 ms after the tap show at the second look.
    leaderboard.next.tenK = distance({"1042", "1001", "1007"});
    harness.tap(reload);
    harness.pass(1500);
    leaderboard.deliver();
    // Delivery alone builds nothing: the first look has gone by at 1500 ms, and the panel waits
    // for its second, which falls within the next 600 ms.
    EXPECT_FALSE(board().isBuilt());
    harness.pass(600);
    EXPECT_TRUE(board().isBuilt());
    EXPECT_FALSE(services().activity.isOn());
    EXPECT_EQ(harness.alertTitle(), "");
    EXPECT_EQ(board().current(), event_day::LeaderboardPanel::Distance::TenK)
        << "the first distance with results";
    EXPECT_TRUE(shows("10k"));
    EXPECT_TRUE(shows("1007"));
}

TEST_F(LeaderboardTest, ARowLooksUpItsBibAndARowWithoutOneDoesNothing)
{
    leaderboard.next.fiveK = distance({"1001", "999999", "1042"});
    harness.tap(reload);
    leaderboard.deliver();
    harness.pass(1100);
    ASSERT_TRUE(board().isBuilt());

    // With three runners, row 5 at y 437 has no bib behind it. The later count of two requests
    // covers the taps on rows 2 and 3 alone.
    harness.tap(row(5));
    harness.pass(200);
    EXPECT_TRUE(legacyRequests("raceresults").isEmpty());

    harness.tap(row(2));
    ASSERT_TRUE(untilAlert("We are waiting for more stats on bib # 999999!"));
    EXPECT_EQ(harness.alerts().current()->message, "Try again soon! ");
    choose();

    harness.tap(row(3));
    ASSERT_TRUE(untilRequests(2, "raceresults"));
    EXPECT_EQ(legacyRequests("raceresults").back().target, QByteArray(bibPath) + "1042");
    // The slide is caught while it is under way; the group's y must be back at 0 once the card is
    // closed.
    ASSERT_TRUE(harness.until([&] { return hub().sceneGroup().y() > 0; }));
    ASSERT_TRUE(untilScene("view2")) << "the hub drops away, and the card opens";

    // The card's back button, once its chart has played, returns to the hub panel whole.
    harness.pass(2500);
    harness.tap({40, 40});
    EXPECT_EQ(scene(), "home");
    EXPECT_EQ(hub().sceneGroup().y(), 0);
    EXPECT_EQ(hub().sceneGroup().alpha(), 1);
    EXPECT_EQ(hub().resultsScrollView().alpha(), 0);
}

TEST_F(LeaderboardTest, ATapOnARowsPlaceBibTimeArrowOrEmptyPartLooksUpItsBib)
{
    leaderboard.next.fiveK = distance({"1001", "999999", "1042"});
    harness.tap(reload);
    leaderboard.deliver();
    harness.pass(1100);
    ASSERT_TRUE(board().isBuilt());
    // Row 2: its texts stand 2 points above the row's middle, in columns from x 40, 100, 175.
    const double y = row(2).y();
    const struct {
        const char* what;
        testing_support::Spot spot;
        QPointF at;
    } cases[] = {
        {"the place", testing_support::Spot::Label, {44, y - 2}},
        {"the bib", testing_support::Spot::Label, {115, y - 2}},
        {"the time", testing_support::Spot::Label, {190, y - 2}},
        {"the arrow", testing_support::Spot::Icon, {267, y}},
        {"the empty part", testing_support::Spot::Empty, {230, y + 12}},
    };
    // Row 2 holds the bib without a result, so a tap ends in an alert and leaves the board in
    // place for the next case.
    for (const auto& tap : cases) {
        SCOPED_TRACE(tap.what);
        // Checks what is drawn at the point before tapping it, so a changed layout fails here
        // instead of quietly testing another part of the row.
        ASSERT_TRUE(testing_support::liesOn(harness.stage(), tap.at, tap.spot));
        harness.tap(tap.at);
        ASSERT_TRUE(untilAlert("We are waiting for more stats on bib # 999999!"));
        choose();
    }
}

TEST_F(LeaderboardTest, TheMedalsChangeTheDistanceOrSayThatItHasNoResultsYet)
{
    leaderboard.next.fiveK = distance({"1001", "1042"});
    // Four runners against two in the 5k: bib 1303 and a fourth place can come from this distance
    // alone, which shows that the rows were changed and not just the label.
    leaderboard.next.half = distance({"1300", "1301", "1302", "1303"});
    harness.tap(reload);
    leaderboard.deliver();
    harness.pass(1100);
    ASSERT_TRUE(board().isBuilt());

    harness.tap({65, 140 + 47.5});
    harness.pass(600);
    ASSERT_TRUE(board().isChooserOpen());
    const QPointF halfMedal{260, 140 + 35 + 65};
    harness.tap(halfMedal);
    harness.pass(700);
    EXPECT_EQ(board().current(), event_day::LeaderboardPanel::Distance::Half);
    EXPECT_TRUE(shows("1/2"));
    EXPECT_TRUE(shows("1303"));
    // The chooser's label and arrow go by their names.
    QStringList named;
    for (QGraphicsItem* item : harness.stage().items())
        if (auto* node = dynamic_cast<engine::Node*>(item);
            node && (node->id() == "finalTimesText" || node->id() == "downButton"))
            named << node->id() + (dynamic_cast<engine::Text*>(node) ? " text" : " image");
    // Sorted because items() follows the stacking order, which is of no interest here. The list
    // keeps duplicates, so a second node of either name would fail the comparison.
    named.sort();
    EXPECT_EQ(named, (QStringList{"downButton image", "finalTimesText text"}));
    EXPECT_TRUE(shows("4")) << "the fourth place";

    harness.tap({160, 140 + 35 + 65}); // 10k, still without results
    // The first refill came from the reload button, the second from choosing a distance whose
    // lists are empty.
    EXPECT_EQ(leaderboard.refills, 2);
    ASSERT_EQ(harness.alertTitle(), "No 10k Results Yet");
    choose(1);
    EXPECT_EQ(harness.alertTitle(), "Still no results!");
    choose();
    // A distance without results is not switched to: the board stays on the one it showed before
    // the tap.
    EXPECT_EQ(board().current(), event_day::LeaderboardPanel::Distance::Half);
}

} // namespace
