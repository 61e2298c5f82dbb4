/*
 * Exercises the profile panel, from the side menu's second row down to the detail of one photo.
 * Opening it asks for the account summary; the reply draws a list of results, or a hint for a user
 * without any, and results lead on to a request for the user's own photos, laid out three to a
 * line below the rows. Rows, photos and the banner open further pages. Taps go by position, so
 * helpers turn points of the scrolling list into screen points. Waits and animations run on the
 * harness's clock.
 */
#include "account_steps.h"
#include "components/own_photo_detail.h"
#include "components/own_photo_grid.h"
#include "components/photo_tile.h"
#include "components/profile_result_page.h"
#include "components/profile_results.h"
#include "components/result_sheet.h"
#include "components/share_bar.h"
#include "engine/clock.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "race_hub/event_list.h"
#include "share_steps.h"
#include "support/log_capture.h"
#include "support/race_hub_scene.h"
#include "support/taps.h"
#include "support/tiles.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace account_steps;
using components::ProfileResults;
using demo::sample::demoAccount;

// Follows the pointer without a check, so the panel must be open. It is looked up anew at each
// call, because a further tap on the menu row builds the panel afresh.
components::ProfilePanel& profile(AppHarness& harness)
{
    return *menu(harness).profilePanel();
}

/// Signed in as `account`, with the profile open and its reply in.
bool openProfile(AppHarness& harness, const demo::sample::Account& account)
{
    // The panel comes up before its reply. Either sign of a finished reply ends the wait: the hint
    // for an athlete without results, or a results list. A summary that names an error brings
    // neither, so the wait would then fail.
    if (!startInHub(harness) || !signIn(harness, account))
        return false;
    tapRow(harness, 2);
    return menu(harness).profilePanel() && harness.until([&] {
        return harness.visibleText("Find yourself in a race") || profile(harness).results();
    });
}

/// Where a point of the profile's scroll content is on screen.
QPointF onScreen(ProfileResults& results, QPointF inContent)
{
    // Holds only until the next scroll, since the content moves under the view; take the point
    // again after a drag.
    return results.ProfileListScrollGroup().content().mapToScene(inContent);
}

/// The lines that divide the result rows, top to bottom.
QList<engine::Line*> rowDividers(ProfileResults& results)
{
    QList<engine::Line*> found;
    for (engine::Node* node : results.ProfileListScrollGroup().content().nodes())
        if (auto* line = dynamic_cast<engine::Line*>(node))
            found << line;
    return found;
}

TEST(Profile, ShowsTheResultsWithTheOwnPhotosBelowTheLastRow)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    ASSERT_TRUE(signIn(harness, demoAccount));
    tapRow(harness, 2);
    ASSERT_TRUE(menu(harness).profilePanel());
    EXPECT_EQ(harness.services().titleBar.nameText.text(), "");
    EXPECT_TRUE(harness.visibleText("Alex Rivera"));
    // The summary is asked for a moment after the opening, with the token.
    auto summaries = [&] { return harness.standIns.backend().requests("app/user/me/short"); };
    // The requests so far are the baseline, so the check holds whether or not signing in has
    // already asked for a summary.
    const auto before = summaries().size();
    harness.pass(150);
    EXPECT_EQ(summaries().size(), before);
    ASSERT_TRUE(harness.until([&] { return profile(harness).results() != nullptr; }));
    EXPECT_EQ(summaries().last().header("X-RazuRivod"), demoAccount.token);

    ProfileResults& results = *profile(harness).results();
    ASSERT_EQ(results.rows().size(), 3u);
    EXPECT_EQ(results.rows()[0].eventNameText, demo::sample::bigRace.name);
    EXPECT_EQ(results.rows()[0].eventBibText, demo::sample::demoRunner.bib);
    EXPECT_EQ(results.rows()[0].eventIDText, demo::sample::bigRace.id);
    for (const char* shown : {"Check your results. You're crushin it!", demo::sample::bigRace.name,
                              demo::sample::smallRace.name})
        EXPECT_TRUE(harness.visibleText(shown)) << shown;

    // Three own photos of each event, in the grid that starts below the third row.
    const auto photoRequests = [&] {
        return harness.standIns.backend().requests("/app/photos/me");
    };
    ASSERT_TRUE(harness.until([&] { return !photoRequests().isEmpty(); }));
    const auto photos = photoRequests();
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].header("X-RazuRivod"), demoAccount.token);
    ASSERT_TRUE(harness.until(
        [&] { return testing_support::hasTiles(results.placeHolderTableAll(), 1, 9); }));
    EXPECT_EQ(results.placeHolderTableAll().tile(1)->pos(), QPointF(57.5, 315));
    EXPECT_EQ(results.placeHolderTableAll().tile(4)->pos(), QPointF(57.5, 415));
    const QRectF lastRow = harness.visibleText(demo::sample::festival.name)->sceneBoundingRect();
    EXPECT_LT(lastRow.bottom(), results.placeHolderTableAll().tile(3)->sceneBoundingRect().top());
    // The second argument is the number of result rows. With one or two rows the photos start at
    // 240; with three, as above, at 315. So slot 4 under one row lies at 240 + 100 = 340, and slot
    // 3 under two rows is the third column of the first line.
    EXPECT_EQ(ProfileResults::slotCentre(4, 1), QPointF(57.5, 340)) << "one row: at 240";
    EXPECT_EQ(ProfileResults::slotCentre(3, 2), QPointF(262.5, 240));
}

TEST(Profile, ASummaryThatNamesAnErrorShowsTheHeaderAlone)
{
    // Whatever results come with it, a summary naming an error lists none and asks for no photos.
    for (const bool withResults : {true, false}) {
        SCOPED_TRACE(withResults ? "with results" : "with an empty list");
        // Declared before the harness, so it is there before the app starts and is destroyed after
        // it.
        testing_support::LogCapture log;
        AppHarness harness;
        ASSERT_TRUE(startInHub(harness));
        ASSERT_TRUE(signIn(harness, demoAccount));
        harness.standIns.backend().intercept(
            [withResults](const demo::Request& request, demo::Reply normal) {
                if (!request.target.contains("me/short"))
                    return normal;
                QJsonObject summary = QJsonDocument::fromJson(normal.body).object();
                summary["error"] = "NullUser";
                if (!withResults)
                    summary["results"] = QJsonArray();
                normal.body = QJsonDocument(summary).toJson(QJsonDocument::Compact);
                return normal;
            });
        tapRow(harness, 2);
        ASSERT_TRUE(menu(harness).profilePanel());
        // The log line proves that the reply was read; without it the checks for absent texts
        // would also pass while the reply was still on its way.
        ASSERT_TRUE(harness.until([&] { return log.contains("summary says: NullUser"); }));
        harness.settle(1500);
        EXPECT_TRUE(harness.visibleText("Alex Rivera"));
        EXPECT_FALSE(profile(harness).results());
        for (const char* absent : {"Check your results. You're crushin it!", "No results!",
                                   "Find yourself in a race", demo::sample::bigRace.name})
            EXPECT_FALSE(harness.visibleText(absent)) << absent;
        EXPECT_TRUE(harness.standIns.backend().requests("/app/photos/me").isEmpty());
    }
}

TEST(Profile, ALineAtHalfAlphaDividesEachRowFromTheOneAbove)
{
    AppHarness harness;
    ASSERT_TRUE(openProfile(harness, demoAccount));
    ProfileResults& results = *profile(harness).results();
    const QList<engine::Line*> dividers = rowDividers(results);
    // Three rows need two dividers: none above the first row and none below the last. They lie
    // 192.5 - 107.5 = 85 points apart, which puts the content heights 70, 147.5 and 230, used for
    // taps in this and other tests, in rows one, two and three.
    ASSERT_EQ(dividers.size(), 2);
    EXPECT_EQ(dividers[0]->sceneBoundingRect().center(), onScreen(results, {160, 107.5}));
    EXPECT_EQ(dividers[1]->sceneBoundingRect().center(), onScreen(results, {160, 192.5}));
    for (engine::Line* divider : dividers) {
        EXPECT_EQ(divider->colour(), QColor(Qt::black));
        EXPECT_EQ(divider->alpha(), 0.5);
    }
}

TEST(Profile, AnAthleteWithoutResultsIsToldSoAndAsksForNoPhotos)
{
    AppHarness harness;
    ASSERT_TRUE(openProfile(harness, demo::sample::newcomer));
    EXPECT_TRUE(harness.visibleText("No results!"));
    EXPECT_TRUE(harness.visibleText("Find yourself in a race"));
    EXPECT_FALSE(profile(harness).results());
    // Leaves time for a photo request that must not come; a check straight after the reply would
    // prove little.
    harness.settle(1000);
    EXPECT_TRUE(harness.standIns.backend().requests("/app/photos/me").isEmpty());
}

// The banner takes its event from the race page seen last, unlike the upload bar on a result page,
// which goes by its own result's event.
TEST(Profile, TheBannerUnderTheResultsOpensTheUploadForTheRacePageOpenedLast)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    ASSERT_TRUE(signIn(harness, demoAccount));
    harness.tap(testing_support::eventRow(1));
    ASSERT_TRUE(harness.until(
        [&] { return harness.services().handOver.individualResultsVar.has_value(); }));
    const std::optional<qint64> race = harness.services().handOver.individualResultsVar->id;
    harness.tap(hub_steps::backArrow);
    harness.settle(1000);
    tapRow(harness, 2);
    ASSERT_TRUE(harness.until([&] { return profile(harness).results() != nullptr; }));
    harness.settle(1000);
    ASSERT_TRUE(testing_support::liesOn(harness.stage(), hub_steps::uploadBar,
                                        testing_support::Spot::Icon));
    harness.tap(hub_steps::uploadBar);
    EXPECT_EQ(harness.services().scenes.current(), "photoUpload");
    EXPECT_EQ(harness.services().handOver.uploadRaceId, race);
}

TEST(Profile, ADragOnARowScrollsAndATapOpensThatRowsResult)
{
    testing_support::LogCapture log;
    AppHarness harness;
    ASSERT_TRUE(openProfile(harness, demoAccount));
    ProfileResults& results = *profile(harness).results();
    engine::ScrollView& scroll = results.ProfileListScrollGroup();
    // The list runs past the view only once the photos below the rows are in.
    ASSERT_TRUE(harness.until([&] { return results.grid().slotCount() > 0; }));

    const QPointF secondRow = onScreen(results, {160, 147.5});
    harness.drag(secondRow, secondRow + QPointF(0, -60), 6);
    // Lets the scroll run out, so that the point worked out for the tap stays where it is.
    harness.settle(3000);
    EXPECT_GT(scroll.contentOffset().y(), 0);
    EXPECT_FALSE(testing_support::hub(harness).profileResult()) << "a drag opened a result";

    // Worked out again after the scroll. Content height 230 lies below the second divider at
    // 192.5, so this is the third row, the festival's.
    harness.tap(onScreen(results, {160, 230}));
    ASSERT_TRUE(testing_support::hub(harness).profileResult()) << "the tap opened no result";
    EXPECT_TRUE(
        harness.until([&] { return harness.visibleText("Six Bridges Festival") != nullptr; }));
}

/// The texts in `group`, at any depth, that begin with `head`.
QList<engine::Text*> textsStarting(engine::Group& group, const QString& head)
{
    QList<engine::Text*> found;
    for (QGraphicsItem* item : group.childItems()) {
        if (auto* text = dynamic_cast<engine::Text*>(item);
            text && AppHarness::seen(text->text()).startsWith(head))
            found << text;
        if (auto* inner = dynamic_cast<engine::Group*>(item))
            found << textsStarting(*inner, head);
    }
    return found;
}

TEST(Profile, ServerTextsOfAHundredThousandCharactersAreCutToTheRowInOnePass)
{
    constexpr int length = 100'000;
    const auto longText = [](const char* word) {
        // Repeats whole words, so the length can fall just short: "Marathon " has 9 characters,
        // 100,000 / 9 gives 11,111 repeats, and those make 99,999 characters.
        return QString(word).repeated(length / int(qstrlen(word)));
    };
    AppHarness harness;
    harness.standIns.backend().intercept([&](const demo::Request& request, demo::Reply normal) {
        if (!request.target.contains("me/short"))
            return normal;
        QJsonObject summary = QJsonDocument::fromJson(normal.body).object();
        summary["firstname"] = "Alex";
        summary["lastname"] = longText("Longname ");
        QJsonArray results = summary["results"].toArray();
        QJsonObject first = results[0].toObject(), second = results[1].toObject();
        QJsonObject event = first["event"].toObject();
        event["name"] = longText("Marathon ");
        event["city"] = longText("Springfield ");
        // Qt's JSON objects and arrays are values, so each changed copy has to be put back into
        // its parent: event into result, result into list, list into summary.
        first["event"] = event;
        second["timeofficialdisplay"] = longText("9");
        results[0] = first;
        results[1] = second;
        summary["results"] = results;
        normal.body = QJsonDocument(summary).toJson(QJsonDocument::Compact);
        return normal;
    });
    QElapsedTimer took;
    // Runs on real time, not on the harness's clock, and starts before the panel opens so that the
    // cutting of the row texts falls inside it.
    took.start();
    ASSERT_TRUE(openProfile(harness, demoAccount));
    ProfileResults& results = *profile(harness).results();
    engine::Group& content = results.ProfileListScrollGroup().content();

    // Each long text ends in an ellipsis, within the row, at the row's smallest size.
    struct Cut {
        const char* head;
        double right;
        double size;
    };
    for (const Cut& cut :
         {Cut{"Marathon", 270, 12}, Cut{"Springfield", 270, 10}, Cut{"9999", 270, 18}}) {
        SCOPED_TRACE(cut.head);
        const QList<engine::Text*> found = textsStarting(content, cut.head);
        ASSERT_EQ(found.size(), 1);
        const engine::Text& text = *found.front();
        EXPECT_TRUE(AppHarness::seen(text.text()).endsWith(QChar(0x2026)));
        EXPECT_LT(text.text().size(), 60);
        EXPECT_EQ(text.font().size, cut.size);
        // The bounds are measured in the content's coordinates, so the place of nested groups
        // counts too; 0.01 allows for rounding.
        EXPECT_GE(text.mapRectToItem(&content, text.boundingRect()).left(), 62.5 - 0.01);
        EXPECT_LE(text.mapRectToItem(&content, text.boundingRect()).right(), cut.right + 0.01);
    }
    // The name beside the cut time has no room left.
    EXPECT_TRUE(harness.visibleText(demo::sample::smallRace.name) == nullptr);

    // The result page shows the user's long name cut to its band, small as a name may be.
    harness.tap(onScreen(results, {160, 230}));
    const auto* hub = dynamic_cast<race_hub::RaceHub*>(harness.services().scenes.find("races"));
    ASSERT_TRUE(hub->profileResult());
    ASSERT_TRUE(harness.until([&] { return hub->profileResult()->sheet() != nullptr; }));
    QList<engine::Text*> onSheet;
    // Searches the whole stage, where more than one text may begin with this name. The place (160,
    // 90) singles out the one on the result sheet, and removed texts are passed over.
    for (QGraphicsItem* item : harness.stage().items())
        if (auto* text = dynamic_cast<engine::Text*>(item);
            text && !text->isRemoved() && text->text().startsWith("Alex Longname") &&
            text->pos() == QPointF(160, 90))
            onSheet << text;
    ASSERT_EQ(onSheet.size(), 1);
    EXPECT_TRUE(onSheet.front()->text().endsWith(QChar(0x2026)));
    EXPECT_LE(onSheet.front()->width(), 300.01);
    EXPECT_EQ(onSheet.front()->font().size, 6);
    // Quadratic cutting took seconds at this length, and minutes at ten times it.
    EXPECT_LT(took.elapsed(), 20'000);
}

TEST(Profile, AFoundResultRetitlesThePanelUntilTheMenuOpensItAgain)
{
    AppHarness harness;
    ASSERT_TRUE(openProfile(harness, demoAccount));
    const QString name = harness.services().sideMenu.storeText->text();
    // Reads the text through the panel at each call, because opening the profile again draws a new
    // header.
    const auto title = [&] { return profile(harness).profileNameText()->text(); };
    ASSERT_EQ(title(), name);
    const QPointF firstRow = onScreen(*profile(harness).results(), {160, 70});

    // A lookup that finds nothing leaves the title, and the rows within reach.
    harness.standIns.backend().answer("bybib", demo::jsonListReply({}));
    harness.tap(firstRow);
    ASSERT_TRUE(
        harness.until([&] { return !harness.standIns.backend().requests("bybib").isEmpty(); }));
    harness.pass(500);
    EXPECT_EQ(title(), name);

    // Drops the empty answer, so that the same tap now gets the server's normal reply.
    harness.standIns.backend().forget("bybib");
    harness.tap(firstRow);
    ASSERT_TRUE(harness.until([&] { return harness.visibleText("Share Your Results to Win"); }));
    EXPECT_EQ(title(), "Results");
    EXPECT_TRUE(harness.visibleText("Results"));

    tapRow(harness, 2);
    EXPECT_EQ(title(), name) << "a new opening draws the header with the name";
}

TEST(Profile, TheDividerGrowsAStepAFrameOnceTheReplyIsIn)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness) && signIn(harness, demo::sample::newcomer));
    // Held back so that the reply's arrival, from which the growth is timed, can be placed on the
    // clock.
    harness.standIns.backend().hold("app/user/me/short");
    tapRow(harness, 2);
    harness.standIns.backend().release("app/user/me/short");
    ASSERT_TRUE(harness.until([&] { return harness.visibleText("Find yourself in a race"); }));
    const qint64 arrived = harness.clock().now(); // Within a frame of the reply.
    engine::Line* divider = nullptr;
    for (engine::Node* node : profile(harness).profilePhotoGroup()->nodes())
        if (auto* line = dynamic_cast<engine::Line*>(node))
            divider = line;
    ASSERT_TRUE(divider);
    const auto span = [&] { return divider->points().boundingRect().width(); };
    // 500 ms on, 19 steps of 5 points each way, one a frame: x 70 to 250 after 18 frames more.
    const qint64 frame = engine::Clock::frame;
    // Two frames short of the end: the line has begun to grow but must not be full yet.
    harness.clock().advanceTo(arrived + 500 + 16 * frame);
    EXPECT_GT(span(), 0);
    EXPECT_LT(span(), 180);
    // 250 - 70 = 180 is the full width. The extra 16 leaves room for the part of a frame by which
    // the noted arrival can be off.
    harness.clock().advanceTo(arrived + 500 + 18 * frame + 16);
    EXPECT_EQ(span(), 180);
    harness.settle(1000);
    EXPECT_EQ(span(), 180);
}

TEST(Profile, AnOwnPhotoOpensLargeAndBackShowsTheGridAsItWas)
{
    AppHarness harness;
    ASSERT_TRUE(openProfile(harness, demoAccount));
    ProfileResults& results = *profile(harness).results();
    ASSERT_TRUE(harness.until([&] { return results.placeHolderTableAll().tile(1) != nullptr; }));
    harness.settle(1000);
    engine::ScrollView& scroll = results.ProfileListScrollGroup();
    // Moves the list away from the top first; with an offset of 0 the return could not tell a kept
    // position from a reset one.
    harness.drag({160, 400}, {160, 360}, 20);
    harness.settle(3000);
    const double offset = scroll.contentOffset().y();

    // Eleven points of travel is a scroll, not a tap.
    const QPointF tile = centreOf(*results.placeHolderTableAll().tile(1));
    harness.drag(tile, tile + QPointF(0, 11), 4);
    harness.settle(3000);
    EXPECT_FALSE(profile(harness).detail());
    // Undoes the scroll of the eleven-point drag, so that the tile is back under the point taken
    // before it.
    scroll.scrollTo({0, offset});

    harness.drag(tile, tile + QPointF(0, 10), 4);
    ASSERT_TRUE(profile(harness).detail());
    EXPECT_TRUE(harness.visibleText("Photos2"));
    EXPECT_FALSE(harness.visibleText(demo::sample::bigRace.name));
    // The panel turns transparent and is not torn down, which is how its scroll position can
    // outlast the detail.
    EXPECT_EQ(profile(harness).profilePhotoGroup()->alpha(), 0);
    harness.settle(1000);
    EXPECT_TRUE(harness.until([&] { return profile(harness).detail()->photo().isLoaded(); }));
    // The title bar beneath takes no tap; the back arrow comes in from the left.
    harness.tap(menuButton);
    // The arrow needs this time to slide in; a tap at its place straight away could miss it.
    harness.settle(600);
    EXPECT_FALSE(menu(harness).controller().isOpen());
    harness.tap({25, 37});
    EXPECT_FALSE(profile(harness).detail());
    EXPECT_EQ(profile(harness).profilePhotoGroup()->alpha(), 1);
    EXPECT_EQ(scroll.contentOffset().y(), offset);
    EXPECT_TRUE(harness.visibleText(demo::sample::bigRace.name));
}

TEST(Profile, AnOwnPhotoOpensOnATapAndNotOnADragOfMoreThanTenPointsEitherWay)
{
    AppHarness harness;
    ASSERT_TRUE(openProfile(harness, demoAccount));
    ProfileResults& results = *profile(harness).results();
    ASSERT_TRUE(harness.until(
        [&] { return testing_support::hasTiles(results.placeHolderTableAll(), 1, 6); }));
    harness.settle(1000);
    engine::ScrollView& scroll = results.ProfileListScrollGroup();
    // The second row of photos, in sight above the banner.
    harness.drag({160, 400}, {160, 300}, 20);
    harness.settle(3000);
    // Slot 5 is the middle of the second line, which slots 4 to 6 make up; hence the wait for the
    // first six tiles.
    components::PhotoTile* tile = results.placeHolderTableAll().tile(5);
    for (const testing_support::TileTouch& touch : testing_support::tileTouches) {
        SCOPED_TRACE(touch.what);
        // Kept for the end of the pass: a touch that scrolls moves the tile, and the next touch
        // should begin from the same state.
        const QPointF offset = scroll.contentOffset();
        const QPointF centre = centreOf(*tile);
        // 42.5 is half a tile, so this is the tile's lower edge. It has to end above 425, or the
        // banner could take the touch meant for the tile.
        ASSERT_LT(centre.y() + 42.5, 425) << "behind the banner";
        ASSERT_TRUE(testing_support::liesOn(harness.stage(), centre + touch.down,
                                            testing_support::Spot::Icon));
        testing_support::touchTile(harness, centre, touch);
        if (touch.opens) {
            ASSERT_TRUE(profile(harness).detail());
            harness.settle(1000);
            harness.tap({25, 37});
        }
        harness.settle(2000);
        ASSERT_FALSE(profile(harness).detail());
        scroll.scrollTo(offset);
    }
}

TEST(Profile, TheOwnPhotoDetailTakesEveryTouchOverThePanelAndOnlyItsArrowLeadsBack)
{
    AppHarness harness;
    ASSERT_TRUE(openProfile(harness, demoAccount));
    // A result page, then the panel built afresh over it: the page stays beneath.
    ProfileResults* older = profile(harness).results();
    harness.tap(onScreen(*older, {160, 70}));
    ASSERT_TRUE(harness.until([&] { return harness.visibleText("Share Your Results to Win"); }));
    tapRow(harness, 2);
    // From here on the old list is compared by its address alone, since a new one replaces it. The
    // null check comes first because the new panel has no results until its reply is in.
    ASSERT_TRUE(harness.until(
        [&] { return profile(harness).results() && profile(harness).results() != older; }));
    ProfileResults& results = *profile(harness).results();
    ASSERT_TRUE(harness.until([&] { return results.placeHolderTableAll().tile(1) != nullptr; }));
    harness.settle(1000);
    harness.tap(centreOf(*results.placeHolderTableAll().tile(1)));
    components::OwnPhotoDetail* detail = profile(harness).detail();
    ASSERT_TRUE(detail);
    harness.settle(1000);
    // The baseline for the taps below: a touch that fell through to a result row would send one
    // more lookup.
    const auto lookups = harness.standIns.backend().requests("bybib").size();

    // The points are spread over the detail, and each pass looks for the ways a touch could leak
    // through: a closed or replaced detail, another scene, an open menu or a new lookup.
    const struct {
        const char* what;
        QPointF at;
    } taps[] = {
        {"the photo", {160, 225}},
        {"the result page's upload bar beneath", {40, 460}},
        {"the white page under the photo", {160, 380}},
        {"the title", {160, 40}},
        {"the band's right end, over the title bar", {290, 35}},
    };
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.what);
        harness.tap(tap.at);
        harness.settle(600);
        EXPECT_EQ(profile(harness).detail(), detail);
        EXPECT_EQ(harness.services().scenes.current(), "races");
        EXPECT_FALSE(menu(harness).controller().isOpen());
        EXPECT_EQ(harness.standIns.backend().requests("bybib").size(), lookups);
    }
    harness.tap({25, 37});
    EXPECT_FALSE(profile(harness).detail());
}

TEST(Profile, AnOwnPhotoIsPostedFromItsDetailAndEachOpeningStartsOff)
{
    AppHarness harness;
    // Has to come before openProfile() starts the app, so that the app comes up with the
    // authorisation in place.
    ASSERT_TRUE(share_steps::twitterAuthorisedBefore(harness));
    ASSERT_TRUE(openProfile(harness, demoAccount));
    ProfileResults& results = *profile(harness).results();
    ASSERT_TRUE(harness.until([&] { return results.placeHolderTableAll().tile(1) != nullptr; }));
    harness.settle(1000);
    // Stays good for the second opening, as closing the detail leaves the grid where it was.
    const QPointF tile = centreOf(*results.placeHolderTableAll().tile(1));
    harness.tap(tile);
    components::OwnPhotoDetail* detail = profile(harness).detail();
    ASSERT_TRUE(detail && detail->shareBar());
    EXPECT_TRUE(harness.visibleText("Post"));
    EXPECT_FALSE(harness.visibleText("Share"));

    harness.tap(share_steps::twitterToggle);
    ASSERT_TRUE(detail->shareBar()->twitterIsOn());
    harness.tap(share_steps::sendButton);
    ASSERT_TRUE(harness.until([&] { return harness.alerts().isShowing(); }));
    EXPECT_EQ(harness.alerts().current()->title, "Success1");
    // The photo on show lies in the temporary folder under a name made from the tile's id; the
    // post must carry the same bytes.
    const QString shown = harness.services().folders.temporary(
        "image" + results.placeHolderTableAll().tile(1)->id() + ".png");
    EXPECT_EQ(share_steps::tweetedPhoto(harness), platform::readBytes(shown).value_or("none"));
    harness.tap(harness.alerts().buttonCentre(1));

    harness.settle(600);
    harness.tap({25, 37});
    ASSERT_FALSE(profile(harness).detail());
    harness.tap(tile);
    ASSERT_TRUE(profile(harness).detail());
    EXPECT_FALSE(profile(harness).detail()->shareBar()->twitterIsOn()) << "a new detail starts off";
}

TEST(Profile, SlidesAsideWithTheMenuAndGoesWithRowOne)
{
    AppHarness harness;
    ASSERT_TRUE(openProfile(harness, demoAccount));
    engine::Group& panelGroup = profile(harness).profilePanelGroup();
    engine::Group& list = hub(harness).listGroup();
    EXPECT_EQ(panelGroup.x(), 0);
    EXPECT_EQ(list.alpha(), 0);

    openMenu(harness);
    // The panel and the title bar's menu group move by the same 200 points, so they stay in line
    // with each other.
    EXPECT_EQ(panelGroup.x(), 200);
    EXPECT_EQ(harness.services().titleBar.menuGroup.x(), 200);
    EXPECT_EQ(list.x(), 0) << "the hidden list stays";
    EXPECT_EQ(harness.services().sideMenu.webSiteButton1.alpha(), 0);
    // Row 3 only closes the menu; the panel comes back.
    harness.tap(row(3));
    harness.settle(1000);
    EXPECT_EQ(panelGroup.x(), 0);
    ASSERT_TRUE(menu(harness).profilePanel());

    // Noted before the tap, because row one does two things: it closes the profile and switches
    // the list between past events and the others.
    const bool past = hub(harness).eventList().showsPast();
    tapRow(harness, 1);
    EXPECT_FALSE(menu(harness).profilePanel());
    EXPECT_EQ(list.alpha(), 1);
    EXPECT_EQ(list.y(), 0);
    EXPECT_NE(hub(harness).eventList().showsPast(), past);
}

TEST(Profile, OpeningAgainAsksAgainAndALateReplyForAClosedPanelIsDropped)
{
    AppHarness harness;
    ASSERT_TRUE(openProfile(harness, demoAccount));
    components::ProfileResults* first = profile(harness).results();
    tapRow(harness, 2);
    ASSERT_TRUE(harness.until([&] { return profile(harness).results() != first; }));
    // A second opening sends its requests again and reuses no earlier reply, hence two photo
    // requests in all.
    EXPECT_TRUE(harness.until(
        [&] { return harness.standIns.backend().requests("/app/photos/me").size() == 2; }));

    harness.standIns.backend().hold("app/user/me/short");
    tapRow(harness, 2);
    // The summary request goes out a moment after the opening, so the clock has to move before the
    // panel closes; otherwise no reply would be under way.
    harness.pass(300);
    tapRow(harness, 1);
    EXPECT_FALSE(menu(harness).profilePanel());
    harness.standIns.backend().release("app/user/me/short");
    harness.settle(1000);
    EXPECT_FALSE(menu(harness).profilePanel());
    EXPECT_FALSE(harness.visibleText("Check your results. You're crushin it!"));
}

TEST(Profile, ThousandsOfOwnPhotosAreFetchedOnlyAsTheirSlotsComeIntoSight)
{
    constexpr int photoCount = 5000;
    AppHarness harness;
    harness.standIns.backend().intercept([&](const demo::Request& request, demo::Reply normal) {
        if (!request.target.contains("/app/photos/me"))
            return normal;
        QJsonArray photos;
        // Ids run from 70001 to 75000 and file names from 1-1.jpg to 5000-1.jpg, so each slot has
        // a photo of its own to download.
        for (int number = 1; number <= photoCount; ++number)
            photos.append(QJsonObject{{"id", 70'000 + number},
                                      {"filePath", harness.standIns.photos().url() +
                                                       QString("/photos/%1-1.jpg").arg(number)}});
        return demo::jsonListReply(photos);
    });
    auto& host = harness.standIns.photos();
    const auto downloads = [&] { return host.requests("/photos/").size(); };
    const auto files = [&] {
        return QDir(harness.services().folders.temporary({})).entryList(QDir::Files).size();
    };
    ASSERT_TRUE(openProfile(harness, demoAccount));
    ProfileResults& results = *profile(harness).results();
    components::OwnPhotoGrid& grid = results.grid();
    engine::ScrollView& scroll = results.ProfileListScrollGroup();
    ASSERT_TRUE(harness.until([&] { return grid.slotCount() == photoCount; }));

    // The slots of half a view above and below the view, and no more: the view is 340 high, so
    // eight rows of tiles at most reach into those 680 points.
    const auto made = [&] { return int(grid.tempGreyRectangles999().size()); };
    // The squares are keyed by slot number in ascending order, so the two ends of the map give the
    // range in which each slot needs a tile. At least one square must exist when this is called.
    const auto shownTiles = [&] {
        const auto& squares = grid.tempGreyRectangles999();
        return testing_support::hasTiles(grid.placeHolderTableAll(), squares.begin()->first,
                                         squares.rbegin()->first);
    };
    ASSERT_TRUE(harness.until(shownTiles));
    harness.settle(1000);
    EXPECT_LE(made(), 3 * 8);
    // One download for each slot made: no photo is fetched twice, and none for a slot out of
    // reach.
    EXPECT_EQ(downloads(), made());
    EXPECT_LE(files(), made());
    // The view still reaches the last photo.
    EXPECT_GE(scroll.extent().height(), ProfileResults::slotCentre(photoCount, 3).y() + 42.5);

    // Far down, the photos there come; the first ones go with their tiles.
    const qsizetype before = downloads();
    // Slot 5000 lies 4999 / 3 = 1666 lines below the first, which is 166,600 points further down,
    // so the jumps to 100,000 and 150,000 both land among the photos.
    scroll.scrollTo({0, 100'000});
    EXPECT_FALSE(grid.tempGreyRectangles999().contains(1));
    EXPECT_FALSE(grid.placeHolderTableAll().tile(1));
    const int first = grid.tempGreyRectangles999().begin()->first;
    // The lower edge of the topmost slot must reach into the band that starts half a view, 340 / 2
    // = 170, above the new position.
    EXPECT_GE(ProfileResults::slotCentre(first, 3).y() + 42.5, 100'000 - 170);
    ASSERT_TRUE(harness.until(shownTiles));
    EXPECT_LE(made(), 3 * 8);
    // The jump passes over about a thousand lines; had their photos been fetched on the way, the
    // new downloads would far outnumber the slots at hand.
    EXPECT_LE(downloads() - before, made());

    // A download still on its way when its slot leaves sight stops, and leaves no file.
    const qsizetype beforeHold = downloads();
    const int filesThen = int(files());
    // Held replies keep the downloads open while the list moves away, which is the moment under
    // test.
    host.hold("/photos/");
    scroll.scrollTo({0, 150'000});
    // At least one download must have been asked for, or the scroll back would have nothing to
    // stop.
    ASSERT_TRUE(harness.until([&] { return downloads() > beforeHold; }));
    scroll.scrollTo({0, 0});
    // Released only after the scroll back, so that the replies find their slots already out of
    // sight.
    host.release("/photos/");
    ASSERT_TRUE(harness.until(shownTiles));
    harness.settle(1000);
    EXPECT_EQ(files(), filesThen);
    EXPECT_LE(files(), beforeHold);
}

} // namespace
