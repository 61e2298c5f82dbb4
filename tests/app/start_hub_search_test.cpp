#include "engine/button.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "start_hub_steps.h"
#include "support/log_capture.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

using start_hub_steps::cancelInput;
using start_hub_steps::StartHubHarness;
using start_hub_steps::tileAt;
using start_hub_steps::trackAt;
namespace sample = demo::sample;

// Only the event's name varies with the id, the event's own id being 101 throughout: result(3,
// ...) carries "Race 3". City, age and gender are joined into a row's second text, "Oakland 34 M".
QJsonObject result(int id, const QString& first, const QString& last)
{
    return {{"id", id},
            {"firstname", first},
            {"lastname", last},
            {"city", "Oakland"},
            {"age", "34"},
            {"gender", "M"},
            {"event", QJsonObject{{"id", 101}, {"name", QString("Race %1").arg(id)}}}};
}

// Ids run from 1 in list order, so row n should hold id n; the fill test compares on that basis.
QJsonArray results(int count)
{
    QJsonArray list;
    for (int id = 1; id <= count; ++id)
        list << result(id, "Runner", QString::number(id));
    return list;
}

class AthleteSearch : public ::testing::Test, public StartHubHarness {
protected:
    // The order matters: overlay() goes through the hub by reference, so open() must have
    // succeeded before it is called. A fatal failure here keeps the test body from running.
    void SetUp() override
    {
        ASSERT_TRUE(open());
        harness.tap(tileAt(1));
        ASSERT_TRUE(overlay());
    }
    QList<demo::Request> searches() { return harness.standIns.backend().requests("seriessearch"); }
    /// Searches and waits for row 1 to show the reply.
    void searchAndWait(const QString& text)
    {
        // Either text ends the wait because a search that finds nothing writes its message to the
        // second one. Typing empties the rows first; without that, the previous reply's text would
        // end the wait at once.
        search(text);
        ASSERT_TRUE(harness.until([&] {
            return !overlay()->searchNameText(1).text().isEmpty() ||
                   !overlay()->searchNameText2(1).text().isEmpty();
        }));
    }
    // The bars keep each text's place visible: an empty row reads "||", and one without a race
    // name ends in a bar.
    QString row(int number)
    {
        return overlay()->searchNameText(number).text() + '|' +
               overlay()->searchNameText2(number).text() + '|' +
               overlay()->searchNameText3(number).text();
    }
};

TEST_F(AthleteSearch, OpensOnceRaisingTheHubAndCancelPutsItBack)
{
    EXPECT_EQ(eventListGroup().y(), -30);
    // menuButtonY was read by open() before the catalogue brought the hub up, so it is the resting
    // height.
    EXPECT_EQ(harness.services().titleBar.menuButton.y(), menuButtonY - 50);
    EXPECT_TRUE(harness.visibleText("Search first and last name"));
    launch::AthleteSearchOverlay* first = overlay();
    hub().homeTileListener(1); // The raised hub opens no second overlay.
    EXPECT_EQ(overlay(), first);
    EXPECT_EQ(eventListGroup().y(), -30);
    harness.tap(tileAt(3)); // The cover swallows what would reach the tiles.
    // Tile 3 asks for the region's events when a tap reaches it, so an empty list shows that the
    // cover took this one.
    EXPECT_TRUE(harness.standIns.backend().requests("events/region").isEmpty());

    harness.tap(cancelInput);
    EXPECT_FALSE(overlay());
    EXPECT_EQ(eventListGroup().y(), 0);
    EXPECT_EQ(harness.services().titleBar.menuButton.y(), menuButtonY);
    EXPECT_FALSE(harness.visibleText("Search first and last name"));
}

TEST_F(AthleteSearch, SendsTheWholeTextEncodedAndNothingForAnEmptyField)
{
    // An empty list still yields the "Cannot Find" line, which searchAndWait needs in order to
    // finish.
    harness.standIns.backend().answer("seriessearch", demo::jsonListReply({}));
    search("");
    // Time has to pass before the check, or a request sent a little later would go unnoticed.
    harness.pass(200);
    EXPECT_TRUE(searches().isEmpty());
    for (const char* typed : {"Mary Ann", " Mary"}) {
        SCOPED_TRACE(typed);
        searchAndWait(typed);
    }
    ASSERT_EQ(searches().size(), 2);
    // Spaces become %20 and a leading one is kept, so " Mary" goes out as "%20Mary" and is not
    // trimmed.
    EXPECT_EQ(searches()[0].target,
              "/marvo-server/raceresults/seriessearch?name=Mary%20Ann&series=1");
    EXPECT_EQ(searches()[1].target, "/marvo-server/raceresults/seriessearch?name=%20Mary&series=1");
}

// `found` is the number of entries in the reply and `rowsFilled` the rows expected to show one: 7
// found fill 5, 2 found fill 2.
struct FillCase {
    const char* name;
    int found;
    int rowsFilled;
};

class AthleteSearchFill : public AthleteSearch, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AthleteSearchFill, FillsAtMostFiveRowsInReplyOrder)
{
    const FillCase& param = GetParam();
    harness.standIns.backend().answer("seriessearch", demo::jsonListReply(results(param.found)));
    searchAndWait("Runner");
    for (int number = 1; number <= launch::AthleteSearchOverlay::rows; ++number) {
        SCOPED_TRACE(number);
        // With two found, rows 1 and 2 are filled, while rows 3 to 5 must be blank, untouchable,
        // without a star line and without an id.
        const bool filled = number <= param.rowsFilled;
        EXPECT_EQ(row(number),
                  filled ? QString("Runner %1|Oakland 34 M|Race %1").arg(number) : "||");
        EXPECT_EQ(overlay()->followPerson(number).isTouchable(), filled);
        EXPECT_EQ(overlay()->starLineThing(number).alpha(), filled ? 0.5 : 0);
        EXPECT_EQ(overlay()->searchNameID(number),
                  filled ? std::optional<qint64>(number) : std::nullopt);
    }
    // Entry 6 is the first beyond the last row, so it must not appear anywhere on the stage.
    EXPECT_FALSE(harness.visibleText("Runner 6"));
}

INSTANTIATE_TEST_SUITE_P(, AthleteSearchFill,
                         ::testing::Values(FillCase{"Seven", 7, 5}, FillCase{"Two", 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AthleteSearch, NotFoundIsCentredInRowOneUntilTheNextResults)
{
    harness.standIns.backend().answer("seriessearch", demo::jsonListReply({}));
    searchAndWait("Mary Ann");
    // The reference is kept through all three searches, so the checks also show that one text
    // object goes from centred back to left-aligned.
    engine::Text& line = overlay()->searchNameText2(1);
    EXPECT_EQ(line.text(), "Cannot Find - Mary Ann");
    EXPECT_NEAR(line.sceneBoundingRect().center().x(), 160, 0.5);

    // An object where a list belongs finds nothing too.
    harness.standIns.backend().answer("seriessearch", demo::jsonReply({{"error", "x"}}));
    searchAndWait("Mary Ann");
    EXPECT_EQ(line.text(), "Cannot Find - Mary Ann");

    // City, age and event are missing. The separating spaces stay, so the second text is two
    // spaces and "F", and the third is empty.
    QJsonObject bare{{"id", 7}, {"firstname", "Ann"}, {"lastname", "Lee"}, {"gender", "F"}};
    harness.standIns.backend().answer("seriessearch", demo::jsonListReply({bare}));
    searchAndWait("Ann Lee");
    EXPECT_EQ(line.text(), "  F");
    EXPECT_NEAR(line.sceneBoundingRect().left(), 15, 0.5);
    EXPECT_EQ(row(1), "Ann Lee|  F|");
}

TEST_F(AthleteSearch, AnEditEmptiesTheRowsAndAFailureLeavesThem)
{
    harness.standIns.backend().answer("seriessearch", demo::jsonListReply(results(2)));
    searchAndWait("Runner");
    // The same text once more, unedited.
    harness.standIns.backend().answer("seriessearch", demo::Reply{.cutShort = true});
    testing_support::LogCapture log;
    // Return is pressed directly because search() clears and retypes the field, which would itself
    // empty the rows this step expects to keep.
    QTest::keyClick(&overlay()->defaultField().edit(), Qt::Key_Return);
    ASSERT_TRUE(
        harness.until([&] { return log.contains("The series search did not go through"); }));
    EXPECT_EQ(row(2), "Runner 2|Oakland 34 M|Race 2");
    EXPECT_EQ(searches().size(), 2);

    QTest::keyClicks(&overlay()->defaultField().edit(), "x");
    EXPECT_EQ(row(1), "||");
    EXPECT_FALSE(overlay()->followPerson(1).isTouchable());
    EXPECT_FALSE(harness.visibleText("Search first and last name"));
}

TEST_F(AthleteSearch, AReplyAfterCancelChangesNothing)
{
    // Holding the reply lets the cancel fall between request and answer; the wait for one request
    // makes sure the search has gone out first.
    harness.standIns.backend().hold("seriessearch");
    search("Runner");
    ASSERT_TRUE(harness.until([&] { return searches().size() == 1; }));
    harness.tap(cancelInput);
    harness.standIns.backend().release("seriessearch");
    harness.pass(300);
    EXPECT_FALSE(overlay());
    EXPECT_FALSE(harness.visibleText("Imani Kestrel"));
}

// Following a found athlete claims the result, against the stand-in's accounts.

class AthleteFollow : public AthleteSearch {
protected:
    void SetUp() override
    {
        // The account has to be stored before the base SetUp, which makes the app and opens the
        // hub.
        signIn();
        AthleteSearch::SetUp();
    }
    QList<demo::Request> claims()
    {
        return harness.standIns.backend().requests("/app/results/claim");
    }
    void findWinner()
    {
        searchAndWait(QString(sample::winner.firstName) + ' ' + sample::winner.lastName);
        // Two touchable rows are needed, since one test claims row 1 and later row 2.
        ASSERT_TRUE(overlay()->followPerson(2).isTouchable()) << row(1).toStdString();
    }
    /// Taps Track in `row` and answers "Yes"; waits for the reply's alert.
    void follow(int number)
    {
        harness.tap(trackAt(number));
        ASSERT_EQ(harness.alertTitle(), "Follow This Athlete?");
        EXPECT_EQ(harness.alerts().current()->message, "");
        EXPECT_EQ(harness.alerts().current()->buttons, (QStringList{"Yes", "No"}));
        // Claims add up over a test, so the wait is for one more than before, not for a fixed
        // number.
        const auto before = claims().size();
        // Buttons count from 1: here 1 is "Yes" and 2 is "No".
        harness.alerts().choose(1);
        ASSERT_TRUE(harness.until([&] { return claims().size() == before + 1; }));
        ASSERT_TRUE(harness.until([&] { return harness.alerts().isShowing(); }));
    }
};

TEST_F(AthleteFollow, ClaimsTheRowsResultAndClosesTheSearch)
{
    findWinner();
    // Read now because a successful claim closes the overlay, after which there is no row to ask.
    const std::optional<qint64> id = overlay()->searchNameID(1);
    harness.tap(trackAt(1));
    harness.alerts().choose(2); // "No" sends nothing.
    EXPECT_TRUE(claims().isEmpty());

    follow(1);
    EXPECT_EQ(hub().thisOtherNum(), id);
    ASSERT_EQ(claims().size(), 1);
    EXPECT_EQ(claims()[0].method, "PUT");
    EXPECT_EQ(claims()[0].target, "/marvo-server//app/results/claim/" + QByteArray::number(*id));
    EXPECT_EQ(claims()[0].header("X-RazuRivod"), sample::demoAccount.token);
    EXPECT_TRUE(claims()[0].body.isEmpty());
    EXPECT_EQ(harness.alertTitle(), "Congrats!");
    EXPECT_EQ(harness.alerts().current()->message, "Results Claimed");
    EXPECT_FALSE(overlay());
    EXPECT_EQ(eventListGroup().y(), 0);
    EXPECT_EQ(harness.services().titleBar.menuButton.y(), menuButtonY);
}

TEST_F(AthleteFollow, AClaimedResultKeepsTheSearchOpenForAnother)
{
    findWinner();
    follow(1);
    harness.alerts().choose(1);
    harness.tap(tileAt(1));
    ASSERT_TRUE(overlay());
    findWinner();
    follow(1);
    EXPECT_EQ(harness.alertTitle(), "Issue");
    EXPECT_EQ(harness.alerts().current()->message, "Results Has Already Been Claimed");
    EXPECT_EQ(harness.alerts().current()->buttons, (QStringList{"OK", "Contest"}));
    harness.alerts().choose(2);
    ASSERT_TRUE(overlay());
    // Still raised: neither the refusal nor "Contest" puts the hub back. Only the successful claim
    // of row 2 below closes the search.
    EXPECT_EQ(eventListGroup().y(), -30);
    follow(2);
    EXPECT_EQ(harness.alertTitle(), "Congrats!");
    EXPECT_FALSE(overlay());
}

// Built on AthleteSearch, not AthleteFollow, so nobody is signed in. Searching still works; it is
// the follow that needs an account.
TEST_F(AthleteSearch, ASignedOutUserIsAskedToLogInAndNothingIsClaimed)
{
    searchAndWait(QString(sample::winner.firstName) + ' ' + sample::winner.lastName);
    ASSERT_TRUE(overlay()->followPerson(1).isTouchable());
    harness.tap(trackAt(1));
    EXPECT_EQ(harness.alertTitle(), "Please Login");
    EXPECT_EQ(harness.alerts().current()->message, "To Save Athlete");
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"Ok"});
    harness.alerts().choose(1);
    harness.pass(300);
    EXPECT_TRUE(harness.standIns.backend().requests("/app/results/claim").isEmpty());
    EXPECT_TRUE(overlay());
}

} // namespace
