/*
 * Works the event-day hub by touches at fixed screen points and checks which page opens, what can
 * still be touched meanwhile and whether the way back restores the panel. Pages and menus move
 * over time, so a touch is followed by a wait: a long one to see the final state, a short one to
 * catch a movement halfway. HubNavigation holds the shared checks, above all the state that a
 * closed page must leave behind. InformationImages runs one test for each row of a table of web
 * replies, which must be set up before the app starts.
 */
#include "engine/scroll_view.h"
#include "engine/text.h"
#include "event_day/circle_menu.h"
#include "event_day/day_schedule.h"
#include "event_day/info_pages.h"
#include "event_day/results_view.h"
#include "event_day/weekend_programme.h"
#include "hub_fixture.h"
#include "platform/web_view.h"
#include "standins/art/photo.h"
#include "support/web_user.h"

#include <QDir>

namespace {

using namespace testing_support;

constexpr QPointF mainCircle{255, 160};
/// The panel's buttons, where the panel rests after its drop-in.
QPointF panelButton(int number)
{
    // The first button is centred at y 370, the third at 450 and the fifth at 530, which is below
    // a screen 480 points high. The points hold for a panel that is not scrolled; callers subtract
    // the scroll offset otherwise.
    return {160, 165 + 180 + 40.0 * (number - 1) + 25};
}

class HubNavigation : public HubTest {
protected:
    event_day::CircleMenu& menu() { return hub().circleMenu(); }
    // The heights come in the menu's own order: 225, 290 and 355 when spread, and 160 for each
    // when gathered behind the main circle.
    std::vector<double> circleHeights()
    {
        std::vector<double> heights;
        for (engine::Button* circle : menu().circleMenuButtons())
            heights.push_back(circle->y());
        return heights;
    }
    /// The hub panel as it is at the start: shown and usable, the menu closed.
    void expectHubPanel()
    {
        // The panel's y is left out on purpose: the sponsor wall leaves it at 185 and not 165, so
        // a test that cares checks it itself. The x matters because a swipe to the results moves
        // the panel to -200.
        EXPECT_EQ(hub().hubScrollView().alpha(), 1);
        EXPECT_EQ(hub().hubScrollView().x(), 0);
        EXPECT_EQ(hub().sceneGroup().alpha(), 1);
        EXPECT_EQ(hub().sceneGroup().y(), 0);
        EXPECT_EQ(hub().uploadButton().alpha(), 1);
        EXPECT_EQ(services().titleBar.menuButton.alpha(), 1);
        EXPECT_EQ(menu().menuCircleMain().alpha(), 1);
        EXPECT_EQ(menu().menuCircleMain().rotation(), 0);
        EXPECT_FALSE(menu().isSpread());
        EXPECT_TRUE(services().titleBar.nameText.text().isEmpty());
    }
    /// The pages over the hub that are open now, by name.
    QString openPages()
    {
        // Comparing the joined text with a single name also proves that nothing else is open: a
        // press that slipped through to the schedule under the maps would give "schedule, maps".
        QStringList pages;
        const auto shown = [](const engine::Node& node) { return node.alpha() > 0; };
        if (shown(hub().scheduleScrollView()))
            pages << "schedule";
        if (shown(hub().courseMapScrollView()))
            pages << "maps";
        if (shown(hub().scrollViewMap()))
            pages << "sponsors";
        if (hub().findAthlete().isOpen())
            pages << "find an athlete";
        if (shown(hub().gallery().backButton()))
            pages << "gallery";
        // While the programme is open the results view is not looked at, so the two are never
        // listed together.
        if (hub().infoPages().programme())
            pages << "programme";
        else if (shown(hub().resultsScrollView()))
            pages << "results";
        return pages.join(", ");
    }
};

TEST_F(HubNavigation, TheMainCircleSpreadsItsCirclesAndGathersThemAgain)
{
    harness.tap(mainCircle);
    // Only 100 ms into the turn, so the next tap falls in the middle of it and must not gather the
    // circles.
    harness.pass(100);
    harness.tap(mainCircle); // while it turns: it only comes to the front
    harness.pass(700);
    EXPECT_EQ(circleHeights(), (std::vector<double>{225, 290, 355}));
    EXPECT_EQ(menu().menuCircleMain().rotation(), 45);
    // Nodes later in the group are drawn over earlier ones, so the last one is on top.
    EXPECT_EQ(hub().sceneGroup().nodes().last(), &menu().menuCircleMain())
        << "the main button lies on top";

    harness.tap(mainCircle);
    // Short enough to catch the dip: the first circle goes below 225 before it rises to 160.
    harness.pass(250);
    EXPECT_GT(circleHeights()[0], 225) << "a circle dips before it gathers";
    harness.pass(500);
    EXPECT_EQ(circleHeights(), (std::vector<double>{160, 160, 160}));
    EXPECT_EQ(menu().menuCircleMain().rotation(), 0);
}

TEST_F(HubNavigation, EachCircleOpensItsPageAndItsBackButtonReturnsToAClosedMenu)
{
    struct Row {
        const char* circle;
        double y;
        // A function, so that the button is looked up after the page has opened and not when the
        // table is built.
        std::function<engine::Node&()> backButton;
        // What the title bar reads while the page is open; empty for pages that set no title.
        const char* title;
    };
    const Row rows[] = {
        {"results", 225, [&]() -> engine::Node& { return hub().results().backButton(); }, ""},
        {"maps", 290, [&]() -> engine::Node& { return hub().courseMaps().backButton(); }, "Maps"},
        {"info", 355, [&]() -> engine::Node& { return hub().gallery().backButton(); }, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.circle);
        harness.tap(mainCircle);
        harness.pass(700);
        harness.tap({255, row.y});
        harness.pass(1000);
        EXPECT_EQ(hub().uploadButton().alpha(), 0);
        EXPECT_EQ(services().titleBar.menuButton.alpha(), 0);
        EXPECT_FALSE(reachable(menu().menuCircleMain()))
            << "the menu is hidden while a page is open";
        EXPECT_EQ(services().titleBar.nameText.text(), row.title);
        engine::Node& back = row.backButton();
        ASSERT_TRUE(reachable(back));
        EXPECT_EQ(back.pos(), QPointF(40, 40));

        harness.tap({40, 40});
        harness.pass(1000);
        expectHubPanel();
    }
}

TEST_F(HubNavigation, TheSponsorWallLeavesThePanelTwentyPointsLower)
{
    harness.tap(panelButton(3));
    harness.pass(500);
    EXPECT_EQ(hub().scrollViewMap().y(), 160);
    EXPECT_EQ(hub().scrollViewMap().alpha(), 1);
    EXPECT_TRUE(reachable(hub().infoPages().ppuBackButton()));
    ASSERT_TRUE(harness.until([&] { return !hub().scrollViewMap().content().nodes().isEmpty(); }))
        << "the sponsor image, downloaded or the app's own";

    harness.tap({40, 40});
    harness.pass(500);
    // That is 20 more than the 165 at which the panel rests after its drop-in.
    EXPECT_EQ(hub().hubScrollView().y(), 185);
    EXPECT_EQ(hub().scrollViewMap().alpha(), 0);
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
}

TEST_F(HubNavigation, TheSponsorWallScrollsBothEndsOfItsImageIntoSight)
{
    harness.tap(panelButton(3));
    engine::Group& content = hub().scrollViewMap().content();
    ASSERT_TRUE(harness.until([&] { return !content.nodes().isEmpty(); }));
    harness.pass(500);
    // Measured anew at each call, because the image moves between the checks.
    const auto shown = [&] { return content.nodes().front()->sceneBoundingRect(); };
    EXPECT_EQ(shown().height(), 4500);
    EXPECT_EQ(shown().top(), 130) << "at rest its first 30 points stand above the wall";

    // The pull of 200 points is far more than the 30 that are hidden, so the image comes to rest
    // at its upper limit.
    harness.drag({160, 200}, {160, 400}, 8);
    harness.settle(3000);
    EXPECT_EQ(shown().top(), 160) << "pulled down, its top edge shows at the wall's";

    // As far up as a finger can take it: flick after flick.
    for (int flick = 0; flick < 30; ++flick) {
        // Thirty flicks of 340 points make 10,200, well over the 4,180 needed: the image is 4,500
        // high and the wall shows 320 of it, from 160 to 480.
        harness.drag({160, 440}, {160, 100}, 5);
        harness.settle(3000);
    }
    EXPECT_EQ(shown().bottom(), engine::Stage::height) << "its foot shows at the screen's";
}

/// How the event's web host answers for the information image and the sponsor image, and what
/// the pages then show.
struct ImageReplyCase {
    // Downloaded is the image from the reply, OwnImage the one that comes with the app, and
    // Nothing means that neither page gets an image.
    enum class Shows { Downloaded, OwnImage, Nothing };
    const char* what;
    Shows shows;
    demo::Reply reply{};
    bool unanswered = false; ///< The request is never answered.
    bool unwritable = false; ///< The image's file cannot be written.
};
using Shows = ImageReplyCase::Shows;

// GoogleTest finds this function by the type of its argument and prints the row's name instead of
// the raw bytes of the struct.
void PrintTo(const ImageReplyCase& row, std::ostream* out)
{
    *out << row.what;
}

// Has to stay above the table: objects at this level are initialised in the order they are
// defined, and the rows copy these bytes.
const QByteArray anImage = demo::encodeImage(demo::paintPhoto(7, {64, 64}), "PNG");

// clang-format off
const ImageReplyCase imageReplyCases[] = {
    {"a whole image",                 Shows::Downloaded, {.body = anImage, .contentType = "image/png"}},
    {"not found",                     Shows::OwnImage,   {.status = 404}},
    {"a body cut short",              Shows::OwnImage,   {.body = anImage, .contentType = "image/png", .cutShort = true}},
    {"no answer at all",              Shows::OwnImage,   {}, true},
    {"a stall after the status",      Shows::OwnImage,   {.body = anImage, .contentType = "image/png", .trickleMilliseconds = 1000}},
    {"more than a download may hold", Shows::OwnImage,   {.body = anImage, .contentType = "image/png", .endless = true}},
    {"a file that cannot be written", Shows::OwnImage,   {.body = anImage, .contentType = "image/png"}, false, true},
    {"a server error",                Shows::Nothing,    {.status = 500}},
};
// clang-format on

class InformationImages : public HubTest, public ::testing::WithParamInterface<ImageReplyCase> {
protected:
    static constexpr const char* infoImage = "/triathlon/info.png";
    static constexpr const char* sponsorImage = "/triathlon/sponsors.png";

    void SetUp() override
    {
        const ImageReplyCase& row = GetParam();
        // The limits are set before the app starts, so the stalled and the endless reply run into
        // them within the test's waiting time.
        harness.httpLimits = smallHttpLimits;
        demo::Server& web = harness.standIns.web();
        for (const char* image : {infoImage, sponsorImage}) {
            if (row.unanswered)
                web.hold(image);
            else
                web.answer(image, row.reply);
        }
        // A folder that bears the file's name keeps the file from being opened for writing. The
        // path is worked out from the harness's data folder because the app's services are not
        // running yet.
        if (row.unwritable) {
            const platform::Folders folders(harness.data.path());
            for (const char* file :
                 {event_day::InfoPages::infoFile, event_day::InfoPages::sponsorFile})
                ASSERT_TRUE(QDir().mkpath(folders.temporary(file)))
                    << "a folder in the file's place";
        }
        // Comes last because it starts the app and opens the hub; the replies, limits and blocked
        // files above must be there by then.
        HubTest::SetUp();
    }

    /// The images that `layer` shows, by name; "downloaded" for a downloaded one.
    static QStringList shown(engine::Group& layer)
    {
        QStringList names;
        // Nodes that are not images, such as the spacer beside the information image, are passed
        // over, and so are images that have not loaded.
        for (QGraphicsItem* item : layer.childItems())
            if (auto* image = dynamic_cast<engine::Image*>(item); image && image->isLoaded())
                names << (image->name().isEmpty() ? QStringLiteral("downloaded") : image->name());
        return names;
    }
};

// The sponsor wall is checked without being opened: its image is fetched without a tap on its
// button.
TEST_P(InformationImages, FallBackToTheAppsOwnWhenNotFoundOrWhenTheTransferFails)
{
    harness.tap(mainCircle);
    harness.pass(700);
    harness.tap({255, 225}); // "results": the information image
    const ImageReplyCase& row = GetParam();
    engine::Group& information = hub().results().infoLayer();
    engine::Group& sponsors = hub().scrollViewMap().content();
    // Absence can only be shown by waiting: the wait must run out its 1,000 ms with both layers
    // empty, without even a spacer. The checks below expect an image, so the test ends here.
    if (row.shows == Shows::Nothing) {
        EXPECT_FALSE(harness.until(
            [&] { return !information.nodes().isEmpty() || !sponsors.nodes().isEmpty(); }, 1000))
            << "another status adds nothing";
        return;
    }
    // A list of one name, so a page that showed both the download and the app's own image would
    // fail too.
    const auto expected = [&](const char* ownImage) {
        return QStringList{row.shows == Shows::Downloaded ? QStringLiteral("downloaded")
                                                          : QString(ownImage)};
    };
    EXPECT_TRUE(harness.until([&] { return shown(information) == expected("infoImage.png"); }))
        << shown(information).join(", ").toStdString();
    EXPECT_TRUE(harness.until([&] { return shown(sponsors) == expected("sponsors.png"); }))
        << shown(sponsors).join(", ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(, InformationImages, ::testing::ValuesIn(imageReplyCases),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a test
                             // name: "not found" becomes "not_found". The descriptions must
                             // therefore be made of such characters and spaces, and differ from
                             // each other.
                             QString name = QString(info.param.what).replace(' ', '_');
                             return name.toStdString();
                         });

TEST_F(HubNavigation, DragsThatStartOnAPanelButtonScrollAndPressNothing)
{
    // Eleven points is just past the ten that still count as a tap.
    for (const QPointF travel : {QPointF(0, -11), QPointF(-11, 0), QPointF(11, 0)}) {
        harness.drag(panelButton(1), panelButton(1) + travel, 4);
        harness.pass(1000);
        EXPECT_EQ(services().titleBar.nameText.text(), "") << "the schedule opened";
    }
    // The lowest button lies below the screen until the panel is scrolled up.
    harness.drag({160, 420}, {160, 300}, 8);
    harness.pass(2000);
    const double scrolled = hub().hubScrollView().contentOffset().y();
    ASSERT_GT(scrolled, 0);
    // The offset turns the button's unscrolled place into the one on the screen: if the panel were
    // scrolled by 80 points, the fifth button would be at y 450 instead of 530.
    harness.tap(panelButton(5) - QPointF(0, scrolled));
    // One address and no more, so the drags before opened nothing in the browser either.
    ASSERT_EQ(harness.browser.opened.size(), 1);
    EXPECT_EQ(harness.browser.opened.front().toString(),
              harness.standIns.web().url() + "/triathlon");
}

TEST_F(HubNavigation, TheProgrammeOpensInAWebViewBelowTheTitleBarUntilTheBackButton)
{
    // The fourth button is centred at y 490, below the screen's foot, so the panel is scrolled up
    // first.
    harness.drag({160, 420}, {160, 300}, 8);
    harness.pass(2000);
    harness.tap(panelButton(4) - QPointF(0, hub().hubScrollView().contentOffset().y()));
    harness.pass(800);
    platform::WebView* programme = hub().infoPages().programme();
    ASSERT_TRUE(programme);
    EXPECT_TRUE(programme->isOpen());
    EXPECT_TRUE(harness.until([&] {
        return !harness.standIns.web().requests("/triathlon/programme").isEmpty();
    })) << "the page is asked of the event's web host";
    EXPECT_TRUE(WebUser::sees("Digital Event Programme")) << "and shows";
    // The programme has no back button of its own; it uses that of the results view.
    EXPECT_TRUE(reachable(hub().results().backButton()));
    EXPECT_EQ(hub().uploadButton().alpha(), 0);

    harness.tap({40, 40});
    // The web view goes with the tap itself, while the panel still needs time to come back.
    EXPECT_FALSE(hub().infoPages().programme());
    harness.pass(600);
    expectHubPanel();
}

TEST_F(HubNavigation, ALeftwardSwipeOfSeventyPointsOpensTheResultsViewAndLeavesTheMenusAsTheyAre)
{
    // From x 250 to 185 is 65 points; the next drag ends at 180 and makes the full 70.
    harness.drag({250, 300}, {185, 300}, 6);
    harness.pass(1000);
    EXPECT_FALSE(hub().results().hasField()) << "65 points are not yet a swipe";

    harness.drag({250, 300}, {180, 300}, 6);
    harness.pass(1000);
    // The field exists only while the results view is open, so hasField() serves as the sign of
    // that here.
    ASSERT_TRUE(hub().results().hasField());
    EXPECT_EQ(hub().resultsScrollView().alpha(), 1);
    EXPECT_EQ(hub().hubScrollView().alpha(), 0);
    EXPECT_EQ(hub().hubScrollView().x(), -200);
    EXPECT_TRUE(shows("Leaderboard"));
    EXPECT_FALSE(reachable(hub().results().backButton())) << "the swipe opens no back button";
    // Unlike a page opened from the circle menu, the swipe leaves the menu button and the main
    // circle usable, and they are the way out of this view.
    EXPECT_TRUE(reachable(services().titleBar.menuButton));
    EXPECT_TRUE(reachable(menu().menuCircleMain()));

    // The way back goes through the circle menu, whose "results" circle shows the back button.
    harness.tap(mainCircle);
    harness.pass(700);
    harness.tap({255, 225});
    harness.pass(700);
    ASSERT_TRUE(reachable(hub().results().backButton()));
    harness.tap({40, 40});
    harness.pass(1000);
    EXPECT_FALSE(hub().results().hasField());
    expectHubPanel();

    // The maps, opened over it, take the results view away, and their way back leads home.
    harness.drag({250, 300}, {170, 300}, 6);
    harness.pass(1000);
    harness.tap(mainCircle);
    harness.pass(700);
    harness.tap({255, 290});
    harness.pass(500);
    // The results view has to go when the maps open, because the maps' back button leads straight
    // to the panel and not to the page before.
    EXPECT_FALSE(hub().results().hasField());
    EXPECT_EQ(hub().resultsScrollView().alpha(), 0);
    harness.tap({40, 40});
    harness.pass(1000);
    expectHubPanel();
}

TEST_F(HubNavigation, APageOpenedWhileThePanelDropsInFindsThePanelInPlaceOnTheWayBack)
{
    struct Row {
        const char* screen;
        // Where the panel ends up after the way back: 185 behind the sponsor wall and 165 behind
        // the other pages.
        double restsAt;
        qint64 backButtonIn; ///< how long its back button takes to come to (40, 40)
    };
    const Row rows[] = {
        {"home-schedule", 165, 300}, {"home-maps", 165, 300},     {"home-gallery", 165, 700},
        {"home-results", 165, 100},  {"home-sponsors", 185, 300}, {"home-find-athlete", 165, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.screen);
        // Another scene is made current before the hub is removed, and the next opening then
        // builds a new hub whose panel drops in afresh.
        services().scenes.go("races");
        services().scenes.remove("home");
        services().catalogue.open(row.screen);
        // The longest of these waits is 700 ms, so the back button is tapped in each row while the
        // panel is still on its way down.
        harness.pass(row.backButtonIn); // the panel's drop-in takes 800 ms
        harness.tap({40, 40});
        harness.pass(2000);
        expectHubPanel();
        EXPECT_EQ(hub().hubScrollView().y(), row.restsAt);
    }
}

/// The scroll views under `root` that draw a bar while they move.
QList<const engine::ScrollView*> withScrollBars(const QGraphicsItem& root)
{
    // Goes through the children at any depth, also inside a scroll view that was itself found. The
    // root is not counted.
    QList<const engine::ScrollView*> found;
    for (const QGraphicsItem* item : root.childItems()) {
        if (const auto* scroll = dynamic_cast<const engine::ScrollView*>(item);
            scroll && scroll->scrollBar())
            found << scroll;
        found << withScrollBars(*item);
    }
    return found;
}

TEST_F(HubNavigation, OnlyTheLeaderboardsViewAndADaysProgrammeShowAScrollBar)
{
    const QList<const engine::ScrollView*> built = withScrollBars(hub().sceneGroup());
    ASSERT_EQ(built.size(), 1);
    EXPECT_EQ(built.front(), &hub().resultsScrollView());

    harness.tap(panelButton(1));
    harness.pass(500);
    harness.tap({160, 60 + 80}); // Friday
    ASSERT_TRUE(hub().schedule().day());
    // Searches only the open day, so the leaderboard's view is not found a second time.
    const QList<const engine::ScrollView*> withDay = withScrollBars(*hub().schedule().day());
    ASSERT_EQ(withDay.size(), 1);
    // The bar belongs to the view that holds the times, not to another one in the day.
    EXPECT_TRUE(withDay.front()->isAncestorOf(harness.visibleText("10:00am-7:00pm")));
}

// The day images are 165 points apart, so their middles lie at y 140, 305 and 470.
TEST_F(HubNavigation, TheScheduleOpensADayAndTheBackButtonGoesOneLevelAtATime)
{
    harness.tap(panelButton(1));
    harness.pass(500);
    EXPECT_EQ(services().titleBar.nameText.text(), "Schedule");
    EXPECT_EQ(hub().scheduleScrollView().y(), 60);

    harness.tap({160, 60 + 80}); // Friday
    ASSERT_TRUE(hub().schedule().day());
    EXPECT_EQ(services().titleBar.nameText.text(), "Friday");
    EXPECT_TRUE(shows("Packet Pick-Up: Long Course and Olympic"));
    EXPECT_TRUE(shows("10:00am-7:00pm"));
    // The list beneath takes no touches while a day lies over it.
    harness.tap({160, 60 + 165 + 80});
    EXPECT_EQ(services().titleBar.nameText.text(), "Friday");

    harness.tap({40, 40});
    // No wait is needed, since a day closes at once; the list beneath fades and needs one.
    EXPECT_FALSE(hub().schedule().day());
    EXPECT_EQ(services().titleBar.nameText.text(), "Schedule");
    harness.tap({160, 60 + 330 + 80}); // Sunday
    EXPECT_TRUE(shows("Olympic Distance Swim Start"));
    EXPECT_TRUE(shows("7:00am – 7:45am"));
    // The first tap closes the day and the second the list of days.
    harness.tap({40, 40});
    harness.tap({40, 40});
    harness.pass(500);
    expectHubPanel();
}

TEST_F(HubNavigation, EachDayScrollsToItsLastRowAndSundayNeedsNoScrolling)
{
    harness.tap(panelButton(1));
    harness.pass(500);
    // The day images, on the schedule list at y 60.
    const QPointF days[] = {{160, 60 + 80}, {160, 60 + 165 + 80}, {160, 60 + 330 + 80}};
    for (int day = 0; day < 3; ++day) {
        const event_day::ProgrammeDay& programme = event_day::weekendProgramme()[day];
        SCOPED_TRACE(programme.name.toStdString());
        harness.tap(days[day]);
        ASSERT_TRUE(hub().schedule().day());
        ASSERT_EQ(services().titleBar.nameText.text(), programme.name);
        // Eight flicks of 300 points, and a pause after each so that the view comes to rest within
        // its limits.
        for (int flick = 0; flick < 8; ++flick) {
            harness.drag({160, 420}, {160, 120}, 5);
            harness.settle(3000);
        }
        // Looked up after the scrolling, because its place on the screen is what counts.
        const engine::Text* last = harness.visibleText(programme.items.back().name);
        ASSERT_TRUE(last);
        const QRectF shown = last->sceneBoundingRect();
        EXPECT_GE(shown.top(), 60) << "under the title bar";
        EXPECT_LE(shown.bottom(), 480) << "below the screen";
        const engine::Text* first = harness.visibleText(programme.items.front().name);
        // A day with an end marker is taller than the screen and scrolls as far as that marker; a
        // day without one does not scroll.
        if (programme.endMarker > 0) {
            // Past the last row, as far as the end marker.
            EXPECT_LT(first->sceneBoundingRect().bottom(), 60);
            // Rows are 65 points high. With ten rows and a marker at 750, the last row would end
            // 100 above the marker, so its foot would be expected 380 below the title bar, at y
            // 440, give or take 15.
            EXPECT_NEAR(shown.bottom() - 60,
                        480 - (programme.endMarker - 65 * int(programme.items.size())), 15);
        } else {
            // The first row still ends at y 125, where it was before the flicks.
            EXPECT_EQ(first->sceneBoundingRect().bottom(), 60 + 65) << "Sunday's rows fit";
        }
        harness.tap({40, 40});
        ASSERT_FALSE(hub().schedule().day());
    }
}

TEST_F(HubNavigation, AMapOpensOnATapThatGoesTenPointsUpOrDownAndAnyWaySideways)
{
    harness.tap(mainCircle);
    harness.pass(700);
    harness.tap({255, 290});
    harness.pass(500);
    // One setting holds the addresses, separated by spaces, in the order of the maps on the page.
    const QStringList addresses = services().settings.courseMapAddresses.split(' ');
    const QPointF firstMap{160, 60 + 80};

    harness.drag(firstMap, firstMap + QPointF(0, 11), 3);
    // Lets the list spring back to its top, so that the first map is under the finger again for
    // the next touch.
    harness.pass(2000);
    EXPECT_TRUE(harness.browser.opened.isEmpty()) << "a drag of 11 points scrolls";

    harness.drag(firstMap, firstMap + QPointF(0, 10), 3);
    // A sideways drag of 240 points still counts as a tap, because only the way up or down is
    // limited.
    harness.drag(firstMap + QPointF(-120, 0), firstMap + QPointF(120, 0), 8);
    harness.tap(firstMap + QPointF(0, 165)); // the second map
    ASSERT_EQ(harness.browser.opened.size(), 3);
    EXPECT_EQ(harness.browser.opened[0].toString(), addresses[0]);
    EXPECT_EQ(harness.browser.opened[1].toString(), addresses[0]);
    EXPECT_EQ(harness.browser.opened[2].toString(), addresses[1]);
}

} // namespace

TEST_F(HubNavigation, TheHubsContentSlidesAsideWithTheSideMenuAndBackWithIt)
{
    engine::Group& content = hub().sceneGroup();
    engine::Group& titleBar = services().titleBar.menuGroup;
    // Taken before the menu opens: the button then moves 200 points to the right with the title
    // bar, which is why the closing tap adds 200.
    const QPointF menuButton = centreOf(services().titleBar.menuButton);
    harness.tap(menuButton);
    // The slide overshoots to 250 and is back at 200 by 530 ms, so the two waits look at two
    // stages of one movement.
    harness.pass(300);
    EXPECT_EQ(content.x(), 250) << "past the menu first";
    harness.pass(230);
    EXPECT_EQ(content.x(), 200);
    EXPECT_EQ(titleBar.x(), 200);

    harness.pass(500); // the menu swallows touches for half a second
    harness.tap(menuButton + QPointF(200, 0));
    // Halfway through the 200 ms of the way back, so the content must be between the two ends.
    harness.pass(100);
    EXPECT_GT(content.x(), 0);
    EXPECT_LT(content.x(), 200);
    harness.pass(100);
    EXPECT_EQ(content.x(), 0) << "back in 200 ms";
    harness.settle(1000);
    EXPECT_EQ(titleBar.x(), 0);
    EXPECT_EQ(content.y(), 0);
}

TEST_F(HubNavigation, TheSideMenuLeavesTheHubsContentAloneOnceTheHubIsGone)
{
    services().scenes.go("races");
    services().scenes.remove("home");
    // The pointer is shared through the services and would otherwise outlive the hub that it
    // belongs to.
    EXPECT_EQ(services().handOver.sceneGroup, nullptr);
    harness.tap(centreOf(services().titleBar.menuButton));
    harness.settle(1000);
    // The title bar still slides, so the menu did open; there was just no hub content to take
    // along.
    EXPECT_EQ(services().titleBar.menuGroup.x(), 200);
}

TEST_F(HubNavigation, EachOpeningOfTheInformationLaysItsImageOverTheOnesBefore)
{
    // Not found makes the app use its own image, which can be told by its name when the images are
    // counted.
    harness.standIns.web().answer("/triathlon/info.png", demo::Reply{.status = 404});
    const auto ownImages = [&] {
        int count = 0;
        for (QGraphicsItem* item : hub().results().infoLayer().childItems())
            if (auto* image = dynamic_cast<engine::Image*>(item);
                image && image->name() == "infoImage.png")
                ++count;
        return count;
    };
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        harness.tap(mainCircle);
        harness.pass(700);
        harness.tap({255, 225});
        // The count grows with each opening, so the second one waits for two images and then finds
        // four nodes in the layer.
        ASSERT_TRUE(harness.until([&] { return ownImages() == opening; }));
        EXPECT_EQ(hub().results().infoLayer().nodes().size(), 2 * opening) << "and a spacer each";
        harness.tap({40, 40});
        harness.pass(1000);
    }
}

TEST_F(HubNavigation, APageOpeningOverThePanelLetsNoPressOfThePanelThroughWhileItFades)
{
    const auto circle = [this](double y) {
        harness.tap(mainCircle);
        harness.pass(700);
        harness.tap({255, y});
    };
    const auto backButton = [this] {
        harness.tap({40, 40});
        harness.pass(1000);
    };
    struct Row {
        const char* page;
        std::function<void()> open;
        // Half of this passes before the stray press. With 0 the press follows the opening touch
        // directly, and the panel's opacity is not checked.
        qint64 fadesFor;     ///< how long the panel takes to go
        // The id of the button; it must differ from the one that opens the page, so that a press
        // let through would open a second page.
        const char* pressed; ///< another of the panel's buttons, pressed on its label
        std::function<void()> back;
        double above = 0; ///< how far above the label's middle
    };
    const Row rows[] = {
        {"schedule", [&] { harness.tap(panelButton(1)); }, 0, "sponsorButton", backButton},
        {"maps", [&] { circle(290); }, 0, "sponsorButton2", backButton},
        {"gallery", [&] { circle(355); }, 500, "sponsorButton2", backButton},
        // Above the leaderboard's reload button, which takes the touch as it fades in.
        {"results",
         [&] {
             harness.drag({250, 300}, {170, 300}, 6);
         },
         700, "sponsorButton2",
         [&] {
             // No back button: the way back is the "results" circle's.
             circle(225);
             harness.pass(700);
             // The circle menu has just brought up the results view's back button, which the swipe
             // does not show.
             backButton();
         },
         8},
        {"results", [&] { circle(225); }, 100, "sponsorButton2", backButton},
        {"sponsors", [&] { harness.tap(panelButton(3)); }, 100, "sponsorButton2", backButton},
        {"programme",
         [&] {
             // Its button lies partly below the screen's foot until the panel is scrolled up.
             harness.drag({160, 420}, {160, 300}, 8);
             harness.pass(2000);
             // Found by its id and tapped where it lies now, so the scroll offset is already
             // counted in.
             harness.tap(centreOf(*withId(hub().hubScrollView(), "regButton")));
         },
         100, "sponsorButton", backButton},
        {"find an athlete", [&] { harness.tap(panelButton(2)); }, 100, "sponsorButton2",
         backButton},
    };
    for (const Row& row : rows) {
        // Two rows are called "results", the fourth and the fifth, so the number tells them apart.
        SCOPED_TRACE(::testing::Message() << "row " << &row - rows + 1 << ": " << row.page);
        // Each row gets a newly built hub, so that nothing left by one page can hide a fault in
        // the next.
        services().scenes.go("races");
        services().scenes.remove("home");
        services().catalogue.open("home");
        harness.pass(1000);

        row.open();
        // For the swipe to the results this is 350 of its 700 ms, when the panel is half gone but
        // still drawn.
        harness.pass(row.fadesFor / 2);
        if (row.fadesFor > 0) {
            ASSERT_GT(hub().hubScrollView().alpha(), 0) << "still fading";
        }
        // The label's place is read at this moment, because the panel may be moving while it
        // fades.
        harness.tap(centreOf(*withId(hub().hubScrollView(), row.pressed)) - QPointF(0, row.above));
        harness.pass(1000);
        // The page is given a second to finish opening first, and so is any page that the stray
        // press might have opened.
        EXPECT_EQ(openPages(), row.page);
        EXPECT_TRUE(harness.browser.opened.isEmpty());

        row.back();
        expectHubPanel();
        EXPECT_EQ(openPages(), "");
        // A working hub: its first button opens the schedule again.
        harness.tap(centreOf(*withId(hub().hubScrollView(), "sponsorButton2")));
        // The schedule must open after the way back, which shows that the block on presses is
        // lifted along with the page.
        harness.pass(500);
        EXPECT_EQ(openPages(), "schedule");
        backButton();
    }
}
// The same rule one level up: here the view that fades is itself a page, with a button of its own
// under the finger.
TEST_F(HubNavigation, TheResultsViewFadingOutUnderTheGalleryLetsNoPressOfItsOwnThrough)
{
    harness.drag({250, 300}, {170, 300}, 6);
    harness.pass(1000);
    ASSERT_TRUE(shows("Leaderboard"));
    harness.tap(mainCircle);
    harness.pass(700);
    harness.tap({255, 355});
    // Early enough in the change of pages that the results view has not gone yet.
    harness.pass(200);
    ASSERT_GT(hub().resultsScrollView().alpha(), 0) << "still fading";
    harness.tap({160, 391}); // the leaderboard's reload button
    // Long enough for a reload started by the tap to be answered, or to fail and raise an alert.
    harness.pass(8000);
    EXPECT_EQ(harness.alertTitle(), "");
    EXPECT_EQ(openPages(), "gallery");

    harness.tap({40, 40});
    harness.pass(1000);
    expectHubPanel();
}
