/*
 * Walks through the demo race page and the pages it opens: gallery, photo, leaderboard, badge
 * strip, badge pop-up and web views. The fixture starts the app in the hub, and enter() sets the
 * demo event and switches to the scene; from there the tests tap fixed points and look at
 * page().top(), the page lying over the race page, or nothing when there is none. Back closes what
 * is on top and, with nothing there, leaves the prototype, so the number of back taps matters.
 * Time passes only as the harness is told, which lets the tests check the share and the animations
 * at chosen moments.
 */
#include "components/follow_toggle.h"
#include "components/slide_viewer.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/text.h"
#include "launch/badge_slide_strip.h"
#include "launch/demo_leaderboard.h"
#include "launch/demo_photo_view.h"
#include "launch/demo_race_page.h"
#include "launch/demo_result_form.h"
#include "launch/races2_scene.h"
#include "launch/sample_gallery.h"
#include "platform/activity.h"
#include "platform/files.h"
#include "platform/text_field.h"
#include "shell/hand_over.h"
#include "shell/screen_catalogue.h"
#include "support/app_harness.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

using launch::DemoRacePage;
using testing_support::AppHarness;

// Points on the 320-point-wide stage, used both for taps and for idAt(). They must lie inside the
// controls they are named for, so moving a control in the layout means moving its point here.
const QPointF backArrow{22, 42};
const QPointF followAt{255, 120};
const QPointF viewAll{160, 375};
const QPointF registerAt{60, 430};
const QPointF resultsAt{160, 430};
const QPointF mapAt{260, 430};
const QPointF firstBadge{60, 180};
const QPointF firstTile{50, 300};
const QPointF shareFacebook{40, 360};
const QPointF shareTwitter{100, 360};
const QPointF sharePhoto{250, 360};

/// The app on the stand-ins, with the race hub open, on its way into the prototype.
class Races2 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.startInHub());
        harness.settle(3000); // The hub's own requests are over.
    }

    /// Enters the prototype as the start hub does, with `event` as the demo event.
    void enter(std::optional<int> event = 1)
    {
        // The event goes into the hand-over before the scene change, because the header is filled
        // on entering. Tests call enter() again with another id to get another header;
        // std::nullopt stands for no event at all.
        services().handOver.eventIDGlobal = event;
        services().scenes.go(launch::Races2Scene::name);
        harness.pass(600); // The back arrow slides in.
    }

    shell::Services& services() { return harness.services(); }
    DemoRacePage& page()
    {
        // The cast to a reference throws std::bad_cast if the scene is of another type, so a wrong
        // scene fails here and not later through a bad pointer.
        return dynamic_cast<launch::Races2Scene&>(*services().scenes.find("races2")).page();
    }
    /// The control that a finger at `at` would reach, by the stage's own hit test.
    QString idAt(QPointF at)
    {
        // Climbs from each item under the point through its parents, since the item hit is often a
        // picture or text inside a button. The first touchable node with an id wins; an empty
        // string means that no such control was found there.
        for (QGraphicsItem* item : harness.stage().items(at))
            for (QGraphicsItem* node = item; node; node = node->parentItem())
                if (auto* found = dynamic_cast<engine::Node*>(node);
                    found && found->isTouchable() && !found->id().isEmpty())
                    return found->id();
        return {};
    }
    // Path of the file that following writes. The tests look at its presence and content.
    QString marker() { return services().folders.documents(components::FollowToggle::markerFile); }
    /// Everything that the app asked of every stand-in but the web site.
    qsizetype requestsSent()
    {
        // The sum means something only when compared with an earlier one: the hub has already sent
        // requests by the time a test begins.
        demo::StandIns& standIns = harness.standIns;
        return standIns.backend().requests().size() + standIns.photos().requests().size() +
               standIns.store().requests().size() + standIns.facebook().requests().size() +
               standIns.twitter().requests().size() + standIns.legacy().requests().size();
    }
    void answer(const QString& button)
    {
        ASSERT_TRUE(harness.alerts().isShowing());
        // choose() counts the buttons from 1 and indexOf() from 0, hence the added 1: "Yes" in
        // {"No", "Yes"} has index 1 and is chosen as 2.
        harness.alerts().choose(int(harness.alerts().current()->buttons.indexOf(button)) + 1);
    }
    double alphaOf(const QString& id)
    {
        // Searches the whole stage, not just one point, and skips nodes already removed. The
        // answer -1 means that no such node is left, which an alpha of 0 could not tell apart from
        // a hidden one.
        for (QGraphicsItem* item : harness.stage().items())
            if (auto* node = dynamic_cast<engine::Node*>(item);
                node && !node->isRemoved() && node->id() == id)
                return node->alpha();
        return -1;
    }
    void search(const QString& typed)
    {
        // The leaderboard has to be on top already. The text goes in as key presses and Return
        // submits it, so an empty string still starts a search.
        auto* board = dynamic_cast<launch::DemoLeaderboard*>(page().top());
        ASSERT_TRUE(board);
        QLineEdit& field = board->searchField().edit();
        field.clear();
        QTest::keyClicks(&field, typed);
        QTest::keyClick(&field, Qt::Key_Return);
    }

    AppHarness harness;
};

TEST_F(Races2, TheHeaderShowsTheChosenDemoEventAndEmptyLinesForAnyOther)
{
    // The order matters: a known event follows three unknown ones, which shows that a header left
    // empty is filled again on the next entry.
    const struct {
        std::optional<int> event;
        QStringList header;
    } rows[] = {
        {1, {"Harbor Run 5k", "Portland, ME", "June 14th | 6:30pm "}},
        {8, {"Frostbite 10k", "Duluth, MN", "Jan 17th | 11:00am "}},
        {0, {}},
        {9, {}},
        {std::nullopt, {}},
        {3, {"Moonlight Mile", "Boise, ID", "August 2nd | 8:15pm "}},
    };
    for (const auto& row : rows) {
        enter(row.event);
        const QStringList shown = harness.visibleTexts();
        EXPECT_EQ(shown.mid(0, row.header.size()), row.header) << row.event.value_or(-1);
        // Nothing else depends on the event: the labels follow the header, or stand first.
        EXPECT_EQ(shown.value(int(row.header.size())), "Badges") << row.event.value_or(-1);
        EXPECT_EQ(idAt(resultsAt), "results");
    }
}

TEST_F(Races2, EveryDemoEventHasANamePlaceAndStartTime)
{
    // A place is a town, a comma and two capitals, as in "Boise, ID". A time must end in a blank,
    // as in "June 14th | 6:30pm ", because the pattern is anchored at both ends.
    const QRegularExpression place(R"(^[A-Z][A-Za-z ]+, [A-Z]{2}$)");
    const QRegularExpression when(R"(^[A-Z][a-z]+ \d{1,2}(st|nd|rd|th) \| \d{1,2}:\d\d[ap]m $)");
    const auto& table = DemoRacePage::demoEventTable();
    // Eight entries that contain each id from 1 to 8 leave no room for any other id.
    ASSERT_EQ(table.size(), 8u);
    for (int event = 1; event <= 8; ++event) {
        ASSERT_TRUE(table.contains(event));
        const launch::DemoEvent& row = table.at(event);
        EXPECT_FALSE(row.name.isEmpty());
        EXPECT_TRUE(place.match(row.place).hasMatch()) << row.place.toStdString();
        EXPECT_TRUE(when.match(row.dateAndTime).hasMatch()) << row.dateAndTime.toStdString();
        // The name stays clear of the back arrow, on either side.
        enter(event);
        const engine::Text* name = harness.visibleText(row.name);
        ASSERT_TRUE(name);
        EXPECT_GT(name->sceneBoundingRect().left(), 10 + 24.45) << row.name.toStdString();
        EXPECT_LT(name->sceneBoundingRect().right(), 320 - 10 - 24.45) << row.name.toStdString();
    }
}

TEST_F(Races2, EachControlOpensItsPageOverTheHiddenOneAndBackClosesIt)
{
    enter();
    const struct {
        QPointF at;
        // Called twice for each control: it must be true after the tap and false after back, so it
        // looks at the live page and keeps no pointer.
        std::function<bool()> opened;
    } controls[] = {
        {viewAll, [&] { return dynamic_cast<launch::SampleGallery*>(page().top()) != nullptr; }},
        {resultsAt, [&] { return harness.visibleText("Find An Athlete") != nullptr; }},
        {firstTile, [&] { return dynamic_cast<launch::DemoPhotoView*>(page().top()) != nullptr; }},
        {registerAt, [&] { return page().webViewIsOpen(); }},
        {mapAt, [&] { return page().webViewIsOpen(); }},
    };
    for (const auto& control : controls) {
        // Each round ends on the bare race page, which the next round needs for its tap to land on
        // the right control.
        harness.tap(control.at);
        EXPECT_TRUE(control.opened()) << control.at.x() << "," << control.at.y();
        EXPECT_FALSE(page().isShown());
        EXPECT_FALSE(harness.visibleText("Badges"));
        EXPECT_EQ(idAt(backArrow), "back");
        harness.tap(backArrow);
        EXPECT_FALSE(control.opened());
        EXPECT_TRUE(page().isShown());
        EXPECT_TRUE(harness.visibleText("Badges"));
    }
    // With the page showing, back leaves the prototype.
    harness.tap(backArrow);
    EXPECT_EQ(services().scenes.current(), "view1");
}

TEST_F(Races2, TheWebViewsLoadTheDemoPagesFromTheSettings)
{
    enter();
    harness.tap(registerAt);
    ASSERT_TRUE(
        harness.until([&] { return !harness.standIns.web().requests("/events/203").isEmpty(); }));
    harness.tap(backArrow);
    harness.tap(mapAt);
    ASSERT_TRUE(harness.until(
        [&] { return !harness.standIns.web().requests("/demo/course-map.pdf").isEmpty(); }));
}

TEST_F(Races2, TheBadgePopUpTakesEveryTouchAndGoesOnlyWhenItsPanelIsTouched)
{
    enter();
    harness.tap(firstBadge);
    EXPECT_TRUE(harness.visibleText("UNLOCK"));
    // Had this tap reached the arrow beneath, the app would have gone back to "view1"; the check
    // of the current scene below would catch it.
    harness.tap(backArrow);  // Under the dimming.
    harness.tap({160, 358}); // "UNLOCK" does nothing.
    harness.tap({20, 300});  // The dimmed page.
    harness.pass(500);
    EXPECT_EQ(services().scenes.current(), "races2");
    EXPECT_TRUE(harness.visibleText("UNLOCK"));
    EXPECT_TRUE(page().isShown());

    // The panel closes it as the finger comes down.
    harness.stage().touch(engine::Touch::Phase::Began, {160, 205});
    harness.pass(150);
    EXPECT_TRUE(harness.visibleText("UNLOCK"));
    harness.stage().touch(engine::Touch::Phase::Ended, {160, 205});
    harness.pass(60);
    EXPECT_FALSE(harness.visibleText("UNLOCK"));
    harness.tap(resultsAt);
    EXPECT_TRUE(harness.visibleText("Find An Athlete"));
}

TEST_F(Races2, TheBadgeStripSwipesItsChallengesOverTheHiddenPage)
{
    enter();
    // Opens the strip by handing the page the control's id, with no tap on the stage.
    page().control("badge");
    auto* strip = dynamic_cast<launch::BadgeSlideStrip*>(page().top());
    ASSERT_TRUE(strip);
    EXPECT_FALSE(page().isShown());
    harness.pass(600);
    components::SlideViewer& viewer = strip->viewer();
    EXPECT_EQ(viewer.slides()[0]->x(), components::SlideViewer::centreX);
    // A swipe of 50 points to the left is enough to go on to slide 2, while the 40 points of the
    // next one are not.
    harness.drag({200, 275}, {150, 275});
    harness.pass(500);
    EXPECT_EQ(viewer.current(), 2);
    harness.drag({200, 275}, {160, 275}); // Exactly 40 points: back into place.
    harness.pass(500);
    EXPECT_EQ(viewer.current(), 2);
    harness.drag({200, 350}, {100, 350}); // Below the touch area.
    harness.pass(500);
    EXPECT_EQ(viewer.current(), 2);

    // Slides are numbered from 1, the vector from 0.
    const auto x = [&](int slide) { return viewer.slides()[std::size_t(slide - 1)]->x(); };
    viewer.jumpToImage(3);
    EXPECT_EQ(viewer.current(), 3);
    // 140 is where the current slide rests. Slides already passed lie to the left at negative x,
    // and those still to come wait at 500, beyond the 320 points of the stage.
    EXPECT_EQ(QList<double>({x(1), x(2), x(3)}), QList<double>({-160, -180, 140}));
    viewer.jumpToImage(1);
    EXPECT_EQ(QList<double>({x(1), x(2), x(3)}), QList<double>({140, 500, 500}));
    // After cleanUp() a drag of 100 points, more than twice what turned a slide before, must move
    // nothing.
    viewer.cleanUp();
    harness.drag({200, 275}, {100, 275});
    harness.pass(500);
    EXPECT_EQ(viewer.current(), 1);
    EXPECT_EQ(x(1), 140);

    harness.tap(backArrow);
    EXPECT_FALSE(page().top());
    EXPECT_TRUE(page().isShown());
}

TEST_F(Races2, FollowingWritesAnEmptyMarkerAndEachToggleKeepsItsOwnState)
{
    // The documents folder may not exist yet, and writing the old marker needs it. The text put
    // there makes the later check tell: following has to empty the file and not just find it
    // present.
    QDir().mkpath(services().folders.documents({}));
    ASSERT_TRUE(platform::writeText(marker(), "left over"));
    enter();
    EXPECT_EQ(idAt(followAt), "followButton");
    harness.tap(followAt);
    EXPECT_EQ(platform::readText(marker()), QString());
    EXPECT_EQ(idAt(followAt), "unFollowButton");
    harness.tap(followAt);
    EXPECT_EQ(idAt(followAt), "followButton");
    EXPECT_TRUE(platform::fileExists(marker())); // Unfollowing leaves it.

    // Removed so that the file can come back only through the leaderboard's own toggle.
    ASSERT_TRUE(platform::removeFile(marker()));
    harness.tap(resultsAt);
    search("anyone");
    ASSERT_EQ(idAt({255, 60}), "followButton");
    harness.tap({255, 60});
    EXPECT_TRUE(platform::fileExists(marker()));
    EXPECT_EQ(idAt({255, 60}), "unFollowButton");
    harness.tap(backArrow);
    // The marker exists again by now, yet the page's toggle still offers to follow: it goes by its
    // own state and not by the file.
    EXPECT_EQ(idAt(followAt), "followButton");

    // Another entry, another event: the toggle stays as it was left.
    harness.tap(followAt);
    harness.tap(backArrow);
    enter(5);
    EXPECT_TRUE(harness.visibleText("Harvest Dash 5k"));
    EXPECT_EQ(idAt(followAt), "unFollowButton");
}

TEST_F(Races2, AnySearchShowsTheSameResultOnceAndBackBringsTheRowsAgain)
{
    enter();
    harness.tap(resultsAt);
    // Only the first six texts are compared: the title, the heading and the start of the rows,
    // where the name of the second row follows the details of the first.
    EXPECT_EQ(harness.visibleTexts().mid(0, 6),
              QStringList({"Find An Athlete", "Leader Board", "Sam Ortiz", "1", "M | 26 0:57:09",
                           "Sam Ortiz"}));
    // An empty search already brings the result, so what is typed plays no part in finding it.
    search("");
    auto* board = dynamic_cast<launch::DemoLeaderboard*>(page().top());
    ASSERT_TRUE(board && board->resultsGroup());
    const launch::DemoResultForm* result = board->resultsGroup();
    EXPECT_FALSE(harness.visibleText("Leader Board"));
    EXPECT_FALSE(harness.visibleText("M | 26 0:57:09"));
    for (const char* text :
         {"Find An Athlete", "Sam Ortiz", "3789", "Boulder, CO", "M | 26", "4 Photos Of Sam  >",
          "1:24:56", "0:07:56", "54th", "12th", "Brag Badge Available  >"})
        EXPECT_TRUE(harness.visibleText(text)) << text;
    search("Somebody Else 12");
    // The same pointer as before shows that a second search keeps the result on show and does not
    // lay another over it.
    EXPECT_EQ(board->resultsGroup(), result);
    harness.tap({160, 410}); // The champion badge does nothing.
    EXPECT_EQ(page().top(), board);

    harness.tap(backArrow);
    // The board is opened afresh here, with its rows back and the result gone.
    harness.tap(resultsAt);
    EXPECT_TRUE(harness.visibleText("Leader Board"));
    EXPECT_TRUE(harness.visibleText("M | 26 0:57:09"));
}

TEST_F(Races2, ABoardWithoutRowsSaysNothingIsPostedAndItsSearchFindsNobody)
{
    enter();
    harness.tap(resultsAt);
    // The board opened by its button has rows; the empty one is reached through its name in the
    // screen catalogue.
    EXPECT_FALSE(harness.visibleText("Nothing to see here!"));
    harness.tap(backArrow);

    ASSERT_TRUE(services().catalogue.open("races2-leaderboard-empty"));
    auto* board = dynamic_cast<launch::DemoLeaderboard*>(page().top());
    ASSERT_TRUE(board && board->emptyForm());
    EXPECT_EQ(harness.visibleTexts(),
              QStringList({"Find An Athlete", "Leader Board", "Nothing to see here!",
                           "Results not posted yet."}));
    const engine::Text* nothing = harness.visibleText("Nothing to see here!");
    EXPECT_EQ(nothing->sceneBoundingRect().center(), QPointF(160, 230));
    EXPECT_EQ(nothing->font().size, 24);
    EXPECT_EQ(harness.visibleText("Results not posted yet.")->sceneBoundingRect().center().y(),
              270);
    // This name finds a result on the board with rows, so the missing result here comes from the
    // empty board and not from the search text.
    search("Sam Ortiz");
    EXPECT_FALSE(board->resultsGroup());
    EXPECT_TRUE(harness.visibleText("Nothing to see here!"));
    harness.tap(backArrow);
    EXPECT_TRUE(page().isShown());
}

TEST_F(Races2, ThePointsConfirmationTellsOfThePointsAndAddsItsTogglesOverWhatIsOpen)
{
    enter();
    // Over the page itself it only tells.
    page().backButtonListener("confirmResults");
    ASSERT_TRUE(harness.alerts().isShowing());
    EXPECT_EQ(harness.alerts().current()->title, "Congrats you earned 100 points!");
    EXPECT_EQ(harness.alerts().current()->message, "Finish other race challenges to earn more!");
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList{"OK!"});
    answer("OK!");
    EXPECT_TRUE(page().isShown());
    EXPECT_FALSE(page().top());
    EXPECT_FALSE(harness.visibleText("100+"));

    harness.tap(resultsAt);
    search("anyone");
    page().backButtonListener("confirmResults");
    answer("OK!");
    const engine::Text* points = harness.visibleText("100+");
    ASSERT_TRUE(points);
    // A tolerance, since the alpha may pass through arithmetic or a narrower type on its way here.
    EXPECT_NEAR(points->alpha(), 0.35, 1e-9);
    EXPECT_EQ(points->font().size, 48);
    EXPECT_LE(points->sceneBoundingRect().right(), 320);
    EXPECT_GT(points->sceneBoundingRect().top(), 400);
    EXPECT_TRUE(harness.visibleText("Brag Badge Available  >")) << "the result stays beneath";
    EXPECT_EQ(idAt(sharePhoto), "") << "no share button comes with the toggles";
    ASSERT_EQ(idAt(shareFacebook), "shareFB");
    harness.tap(shareFacebook);
    EXPECT_EQ(harness.alerts().current()->message, "Post To Facebook?");
    answer("Yes");
    // An alpha of 1 means that the toggle is on; after back, -1 shows that it was removed together
    // with the leaderboard.
    EXPECT_EQ(alphaOf("shareFB"), 1);
    EXPECT_EQ(idAt(shareTwitter), "shareTW");

    harness.tap(backArrow);
    EXPECT_TRUE(page().isShown());
    EXPECT_FALSE(harness.visibleText("100+"));
    EXPECT_EQ(alphaOf("shareFB"), -1);
}

TEST_F(Races2, TheFollowButtonWearsTheGreyArtAndTheWhiteWhilePressed)
{
    enter();
    // A button's art, the normal look first, then the pressed one.
    const auto artOf = [](engine::Button& button) {
        QStringList names;
        // The order of the nodes carries the meaning here: the two follow buttons use the same two
        // pictures in opposite order, so a mere check for presence would not tell them apart.
        for (engine::Node* node : button.nodes())
            if (auto* image = dynamic_cast<engine::Image*>(node))
                names << image->name();
        return names;
    };
    engine::Button& follow = page().followToggle().followButton();
    EXPECT_EQ(artOf(follow), QStringList({"images/buttons/butn_foll_gry.png",
                                          "images/buttons/butn_foll_wht.png"}));
    EXPECT_EQ(follow.size(), QSizeF(180, 20));
    engine::Button& unfollow = page().followToggle().followButton2();
    EXPECT_EQ(artOf(unfollow), QStringList({"images/buttons/butn_foll_wht.png",
                                            "images/buttons/butn_foll_gry.png"}));
    EXPECT_EQ(unfollow.size(), QSizeF(120, 30));
}

TEST_F(Races2, TheShareOnlyPretendsAndASecondPressChangesNothing)
{
    enter();
    harness.tap(firstTile);
    harness.tap(sharePhoto);
    EXPECT_TRUE(services().activity.isOn());
    EXPECT_TRUE(harness.visibleText("Uploading..."));
    // Counted from the first press: 1000 ms at the second press, 1510 when the text has changed,
    // 1990 with the activity still on and 2010 with it off. A second press that started over would
    // keep the activity on past that point.
    harness.pass(1000);
    harness.tap(sharePhoto); // While it runs.
    harness.pass(510);
    EXPECT_TRUE(harness.visibleText("Uploaded!"));
    EXPECT_FALSE(harness.visibleText("Uploading..."));
    harness.pass(480);
    EXPECT_TRUE(services().activity.isOn());
    harness.pass(20); // 2000 ms after the first press.
    EXPECT_FALSE(services().activity.isOn());
    EXPECT_FALSE(harness.visibleText("Uploaded!"));
    EXPECT_TRUE(page().isShown());
    EXPECT_FALSE(page().top());
    // Time for a second run to end, had the second press started one; its end must not disturb the
    // page.
    harness.pass(3000);
    EXPECT_TRUE(page().isShown());
}

TEST_F(Races2, AShareThatBackOutranEndsWithoutClosingWhatOpenedSince)
{
    enter();
    harness.tap(firstTile);
    harness.tap(sharePhoto);
    harness.pass(500);
    // Back closes the photo, but the share goes on: its text stays until its own end, about 2000
    // ms after the press. By then the gallery is open, and the end must clear the text and leave
    // the gallery on top.
    harness.tap(backArrow);
    EXPECT_TRUE(page().isShown());
    EXPECT_TRUE(harness.visibleText("Uploading..."));
    harness.tap(viewAll);
    harness.pass(1600);
    EXPECT_FALSE(services().activity.isOn());
    EXPECT_FALSE(harness.visibleText("Uploaded!"));
    EXPECT_TRUE(dynamic_cast<launch::SampleGallery*>(page().top()));
}

TEST_F(Races2, TheShareTogglesAskBeforeTheyGoOnAndGoOffAtOnce)
{
    enter();
    harness.tap(firstTile);
    // Off is an alpha of 0.4 and on is 1. "No" leaves it at 0.4, and switching off goes straight
    // back to 0.4 without an alert.
    EXPECT_DOUBLE_EQ(alphaOf("shareFB"), 0.4);
    harness.tap(shareFacebook);
    ASSERT_TRUE(harness.alerts().isShowing());
    EXPECT_EQ(harness.alerts().current()->title, "Share With The World!");
    EXPECT_EQ(harness.alerts().current()->message, "Post To Facebook?");
    EXPECT_EQ(harness.alerts().current()->buttons, QStringList({"No", "Yes"}));
    answer("Yes");
    EXPECT_DOUBLE_EQ(alphaOf("shareFB"), 1);
    harness.tap(shareTwitter);
    EXPECT_EQ(harness.alerts().current()->message, "Post To Twitter?");
    answer("No");
    EXPECT_DOUBLE_EQ(alphaOf("shareTW"), 0.4);
    harness.tap(shareFacebook);
    EXPECT_FALSE(harness.alerts().isShowing());
    EXPECT_DOUBLE_EQ(alphaOf("shareFB"), 0.4);
}

TEST_F(Races2, NothingThePrototypeDoesReachesAnyServer)
{
    // Taken after SetUp() has let the hub settle, so that the hub's own requests are in both
    // counts and cancel out.
    const qsizetype before = requestsSent();
    enter(2);
    harness.tap(followAt);
    harness.tap(resultsAt);
    search("3789");
    harness.tap({255, 60});
    harness.tap(backArrow);
    harness.tap(viewAll);
    harness.tap({240, 180}); // Sample 1 in the gallery.
    harness.tap(shareFacebook);
    answer("Yes");
    harness.tap(shareTwitter);
    answer("Yes");
    harness.tap(sharePhoto);
    harness.pass(2500);
    EXPECT_TRUE(page().isShown());
    harness.tap(firstBadge);
    harness.pass(500);
    // Gives a delayed request the chance to be sent before the counts are compared.
    harness.settle(2000);
    EXPECT_EQ(requestsSent(), before);
    // Checked on its own because requestsSent() leaves the web site out.
    EXPECT_TRUE(harness.standIns.web().requests("/events/").isEmpty());
}

TEST_F(Races2, MovesOfMoreThanTenPointsOnTheBottomButtonsAreDragsNotTaps)
{
    enter();
    // The limit holds for each axis and includes 10 itself: (10, 0) opens and (11, 0) does not.
    // The last move stays within it sideways at 8 but fails on its 11 upwards.
    const struct {
        QPointF by;
        bool opens;
    } moves[] = {
        {{10, 0}, true}, {{0, -10}, true}, {{11, 0}, false}, {{0, 11}, false}, {{-8, -11}, false},
    };
    for (const auto& move : moves) {
        harness.drag(viewAll, viewAll + move.by, 4);
        EXPECT_EQ(page().top() != nullptr, move.opens) << move.by.x() << "," << move.by.y();
        // Back is tapped only when something opened; on the bare page it would leave the prototype
        // and spoil the rounds that follow.
        if (page().top())
            harness.tap(backArrow);
        harness.drag(resultsAt, resultsAt + move.by, 4);
        EXPECT_EQ(harness.visibleText("Find An Athlete") != nullptr, move.opens);
        if (page().top())
            harness.tap(backArrow);
    }
}

TEST_F(Races2, BackFromAGalleryPhotoShowsThePageAndTheGalleryOpensAnewAtItsTop)
{
    enter();
    harness.tap(viewAll);
    auto* gallery = dynamic_cast<launch::SampleGallery*>(page().top());
    ASSERT_TRUE(gallery);
    // A drag sideways on a tile is no tap, and up it scrolls.
    harness.drag({240, 340}, {200, 340}, 4);
    // Lets a scroll or a late opening finish, so that the gallery still being on top is a settled
    // result.
    harness.settle(1000);
    EXPECT_EQ(page().top(), gallery);
    harness.drag({240, 400}, {240, 200}, 6);
    harness.settle(2000);
    EXPECT_GT(gallery->EventListScrollGroup().contentOffset().y(), 50);
    // A tile in view, wherever the scroll came to rest.
    std::optional<QPointF> inView;
    // Where the scroll ends is not fixed, so the test takes the first tile whose centre lies
    // between y 150 and 390, well clear of the header and the picker buttons.
    for (int tile = 1; tile <= launch::SampleGallery::samples && !inView; ++tile)
        if (const QPointF at = gallery->placeHolder(tile).sceneBoundingRect().center();
            at.y() > 150 && at.y() < 390)
            inView = at;
    ASSERT_TRUE(inView);
    harness.tap(*inView);
    auto* photo = dynamic_cast<launch::DemoPhotoView*>(page().top());
    ASSERT_TRUE(photo);
    // The gallery is still there beneath the photo, with just its scrolling part hidden; that is
    // why the pointer may still be used here.
    EXPECT_FALSE(gallery->EventListScrollGroup().isVisible());
    EXPECT_EQ(idAt({230, 460}), "photo"); // The picker buttons stay.
    // One back closes both the photo and the gallery, and the next opening builds the gallery
    // anew. The old pointer must not be used after this, so it is fetched again below.
    harness.tap(backArrow);
    EXPECT_TRUE(page().isShown());
    harness.tap(viewAll);
    gallery = dynamic_cast<launch::SampleGallery*>(page().top());
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->EventListScrollGroup().contentOffset().y(), 0);
    // The tiles start at the right: number 1 lies at x 240 and number 2 to its left at x 80.
    EXPECT_EQ(idAt({240, 180}), "1");
    EXPECT_EQ(idAt({80, 180}), "2");
}

TEST_F(Races2, APhotoFromTheCameraOrLibraryIsShownWithTheShareBarAndKeptNowhere)
{
    enter();
    harness.tap(viewAll);
    harness.tap({230, 460}); // The camera, which this device lacks.
    ASSERT_TRUE(harness.alerts().isShowing());
    EXPECT_EQ(harness.alerts().current()->message, "This device does not have a camera.");
    answer("OK");
    // The tiles stay hidden after the alert is dismissed, but the gallery is still on top and its
    // picker buttons still answer, as the next check shows.
    EXPECT_FALSE(
        dynamic_cast<launch::SampleGallery&>(*page().top()).EventListScrollGroup().isVisible());
    EXPECT_EQ(idAt({90, 460}), "gallery");

    // A small picture made on the spot serves both the library and the camera, so the test needs
    // no image file of its own.
    QImage taken(40, 40, QImage::Format_RGB32);
    taken.fill(Qt::red);
    const QString file = harness.data.filePath("shot.png");
    ASSERT_TRUE(taken.save(file));
    harness.tap({90, 460});
    ASSERT_TRUE(harness.photos.isOpen());
    // A cancelled choice leaves the gallery on top, ready for the same button to be tapped again.
    harness.photos.cancel();
    EXPECT_TRUE(dynamic_cast<launch::SampleGallery*>(page().top()));
    harness.tap({90, 460});
    ASSERT_TRUE(harness.photos.choose(file));
    // The photo view comes up some time after the choice, hence the wait.
    ASSERT_TRUE(harness.until([&] { return dynamic_cast<launch::DemoPhotoView*>(page().top()); }));
    auto& shown = dynamic_cast<launch::DemoPhotoView&>(*page().top());
    EXPECT_TRUE(shown.individualImage().isLoaded());
    // The picture of 40 by 40 is shown at 270 by 270, so the size comes from the view and not from
    // the file.
    EXPECT_EQ(shown.individualImage().size(), QSizeF(270, 270));
    EXPECT_EQ(idAt(sharePhoto), "sharePhoto");
    // The temporary copy is gone once the photo is on show.
    EXPECT_FALSE(
        platform::fileExists(services().folders.temporary(launch::SampleGallery::pickedFile)));

    harness.camera.present = true;
    harness.tap({230, 460});
    ASSERT_TRUE(harness.camera.shoot(file));
    // The second photo gets a view of its own in place of the first. Only the address of the old
    // view is compared, as the object may no longer exist by then.
    ASSERT_TRUE(harness.until([&] { return page().top() != &shown; }));
    harness.tap(backArrow);
    EXPECT_TRUE(page().isShown());
}

} // namespace
