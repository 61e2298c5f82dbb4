#include "components/own_photo_detail.h"
#include "components/photo_tile.h"
#include "components/profile_results.h"
#include "components/share_bar.h"
#include "engine/image.h"
#include "engine/scenes.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "launch/photo_icon_view.h"
#include "launch/profile_photo_picker.h"
#include "launch_panels.h"
#include "platform/activity.h"
#include "platform/files.h"
#include "platform/twitter.h"
#include "shell/account.h"
#include "shell/screen_catalogue.h"
#include "shell/settings.h"
#include "shell/side_menu.h"
#include "support/log_capture.h"
#include "support/taps.h"
#include "support/web_user.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using components::ProfileResults;
using launch_panels::LaunchPanels;
using testing_support::WebUser;
namespace sample = demo::sample;

// Points on the stage, not offsets within a node. The tests use them for the large own photo and
// for the second photo view alike, so both have to keep their toggles, button and arrow at these
// places.
const QPointF facebookToggle{120, 400};
const QPointF twitterToggle{200, 400};
const QPointF postButton{160, 440};
const QPointF backArrow{25, 37};

/// The launch screen's profile of a signed-in athlete, as its side menu opens it.
class LaunchProfile : public ::testing::Test {
protected:
    /// Signed in as `account` on an earlier run; the launch screen shown, as for its menu.
    bool openProfile(const sample::Account& account = sample::demoAccount)
    {
        // Either sign ends the wait. An athlete with no results never gets a results view, so for
        // such an account the text is what stops it; with results, the view itself does.
        return startProfile(account) && launch.harness.until([&] {
            return launch.harness.visibleText("Find yourself in a race") || results();
        });
    }
    /// The same, without waiting for the summary.
    bool startProfile(const sample::Account& account = sample::demoAccount)
    {
        // The token and the name have to be stored before `launch.start()`, so that the app comes
        // up with them as if an earlier run had left them.
        launch.harness.keychain.entries.insert("user.txt", account.token);
        QDir().mkpath(launch.harness.data.path() + "/documents");
        platform::writeText(documents("name.txt"),
                            QString(account.firstName) + ' ' + account.lastName);
        if (!launch.start())
            return false;
        // `start()` leaves the app in the race hub, so the launch screen has to be made current
        // before the panel is opened over it.
        launch.harness.services().scenes.go(launch::LaunchScreen::name);
        launch.profile->open();
        return true;
    }
    // Dereferences the panel, so it is for use only while the panel is open. After `close()` the
    // pointer is null, and tests ask `launch.profile->panel()` directly.
    components::ProfilePanel& panel() { return *launch.profile->panel(); }
    ProfileResults* results() { return panel().results(); }
    // Takes a point in the list's own content and maps it to the stage, so a tap still hits its
    // row wherever the scroll group happens to stand. `results()` must not be null.
    QPointF onScreen(QPointF inContent)
    {
        return results()->ProfileListScrollGroup().content().mapToScene(inContent);
    }
    QString documents(const QString& name)
    {
        return launch.harness.data.path() + "/documents/" + name;
    }
    /// Opens the first own photo large, once its tile shows.
    bool openPhoto()
    {
        // `tile(1)` is null until the tile exists, so the wait comes before anything is read from
        // it. `results()` has to exist already, which `openProfile()` ensures for an account with
        // results.
        if (!launch.harness.until(
                [&] { return results()->placeHolderTableAll().tile(1) != nullptr; }))
            return false;
        // The tile's centre is worked out only after this pause, so the tap goes to where the tile
        // has ended up and not to where it first appeared.
        launch.harness.settle(1000);
        launch.harness.tap(account_steps::centreOf(*results()->placeHolderTableAll().tile(1)));
        launch.harness.pass(600); // The back arrow slides in.
        return panel().detail() != nullptr;
    }
    components::ShareBar& bar() { return *launch.profile->shareBar(); }
    static bool until(const std::function<bool()>& condition,
                      int milliseconds = testing_support::patience)
    {
        return testing_support::waitFor(condition, milliseconds);
    }
    // Waits for an alert and gives its title. If none comes the result is a null string, so a
    // comparison with the expected title fails instead of reading an alert that is not there.
    QString alertTitle()
    {
        return until([&] { return launch.harness.alerts().isShowing(); })
                   ? launch.harness.alerts().current()->title
                   : QString();
    }
    // Absence can only be shown by waiting, so a passing check uses up the whole half second. That
    // is why it sets its own time and does not take the default patience.
    bool noAlertComes()
    {
        return !until([&] { return launch.harness.alerts().isShowing(); }, 500);
    }
    // A failed `ASSERT_EQ` leaves only this helper, not the test that called it: the button is
    // then not pressed and the alert stays up for the steps that follow.
    void chooseDone()
    {
        ASSERT_EQ(launch.harness.alerts().current()->buttons, QStringList{"Done"});
        launch.choose(1);
    }
    /// Presses `choice` on the sign-in page open in the phone's window.
    bool press(const QString& choice, const QString& page)
    {
        // The page is looked for first, and the button is pressed only if the page is there. False
        // therefore means either that the wrong page is open or that the button could not be
        // pressed.
        QWidget* window = &launch.harness.app->window(1);
        return WebUser::sees(page, window) && WebUser::press(choice, window);
    }
    demo::Server& facebook() { return launch.harness.standIns.facebook(); }
    demo::Server& twitter() { return launch.harness.standIns.twitter(); }

    // GoogleTest builds a new fixture for each test, so the app, the recorded calls and the
    // servers' request lists start afresh and counts such as "one request" hold.
    LaunchPanels launch;
};

// Follows the panel through its life: the hooks it calls, its layer in the view, the one summary
// request, a tapped row, a second opening and the close.
TEST_F(LaunchProfile, OpensOnTheLaunchScreenAndHandsATappedRowOn)
{
    ASSERT_TRUE(openProfile());
    shell::Services& services = launch.harness.services();
    // Opening keeps the "store" panel, has the others closed, and then stops the lights. The web
    // view hook is not called here, unlike when the sign-in panel opens.
    EXPECT_EQ(launch.calls, (QStringList{"close other: store", "lights"}));
    EXPECT_EQ(services.titleBar.nameText.text(), "");
    EXPECT_EQ(launch.launchList().y(), 1000);
    EXPECT_EQ(launch.launchList().alpha(), 0);
    // Later nodes lie on top, so the last three read from below upwards: side menu, profile panel,
    // title bar. The size check keeps the indices counted from the end within the list.
    const QList<engine::Node*> nodes = launch.launchView().nodes();
    ASSERT_GE(nodes.size(), 3);
    EXPECT_EQ(nodes[nodes.size() - 3], &services.sideMenu.globalIconsGroup);
    EXPECT_EQ(nodes[nodes.size() - 2], &panel().profilePanelGroup());
    EXPECT_EQ(nodes[nodes.size() - 1], &services.titleBar.menuGroup);
    EXPECT_TRUE(launch.harness.visibleText("Alex Rivera"));
    const auto summaries = launch.harness.standIns.backend().requests("app/user/me/short");
    ASSERT_EQ(summaries.size(), 1);
    EXPECT_EQ(summaries[0].header("X-RazuRivod"), sample::demoAccount.token);

    ASSERT_EQ(results()->rows().size(), 3u);
    EXPECT_TRUE(launch.harness.visibleText("Check your results. You're crushin it!"));
    // The tapped row's result arrives through the callback that `LaunchPanels::start()` gave the
    // panel. The tap hands the result on without closing the panel, so the results view is still
    // there afterwards.
    launch.harness.tap(onScreen({160, 230}));
    ASSERT_EQ(launch.opened.size(), 1u);
    ASSERT_TRUE(launch.opened[0].event);
    EXPECT_EQ(launch.opened[0].event->name, sample::festival.name);
    EXPECT_EQ(launch.opened[0].bib, sample::demoRunner.bib);
    EXPECT_TRUE(launch.profile->profileResultsView());

    // Opened again, the panel stays where it is and asks again; closed, it is gone.
    engine::Group* group = &panel().profilePanelGroup();
    // The same group address shows that the panel was reused and not rebuilt, and an x of 0 that
    // it did not slide in again. Only the summary is fetched anew, which takes the request count
    // from one to two.
    launch.profile->open();
    EXPECT_EQ(&panel().profilePanelGroup(), group);
    EXPECT_EQ(group->x(), 0);
    EXPECT_TRUE(launch.harness.until([&] {
        return launch.harness.standIns.backend().requests("app/user/me/short").size() == 2;
    }));
    launch.profile->close();
    EXPECT_FALSE(launch.profile->panel());
    EXPECT_FALSE(launch.profile->profileResultsView());
}

// The title is the panel's first node and the backdrop its second, so the backdrop is painted over
// it. Swapping the two would let "Store Screen" show through.
TEST_F(LaunchProfile, ItsBackdropHidesTheStoreScreenTitleBeneathIt)
{
    ASSERT_TRUE(openProfile(sample::newcomer));
    launch.harness.settle(1000);
    const QList<engine::Node*> nodes = panel().profilePanelGroup().nodes();
    ASSERT_GE(nodes.size(), 2);
    auto* title = dynamic_cast<engine::Text*>(nodes[0]);
    ASSERT_TRUE(title);
    EXPECT_EQ(title->text(), "Store Screen");
    EXPECT_EQ(title->sceneBoundingRect().center(), QPointF(160, 200));
    EXPECT_EQ(nodes[1], &panel().bgStore());
    EXPECT_TRUE(panel().bgStore().sceneBoundingRect().contains(title->sceneBoundingRect()));
    // `itemAt` gives the topmost item at a point. Asking at the title's own centre shows that
    // something covers it there, which the bounding rectangles alone would not prove.
    EXPECT_NE(launch.harness.stage().itemAt(QPointF(160, 200), {}), title);
}

// The pause before the last check gives a late photo request time to reach the server; without it
// an empty list would prove little.
TEST_F(LaunchProfile, AnAthleteWithoutResultsIsToldSoAndAsksForNoPhotos)
{
    ASSERT_TRUE(openProfile(sample::newcomer));
    EXPECT_TRUE(launch.harness.visibleText("No results!"));
    EXPECT_FALSE(results());
    launch.harness.settle(1000);
    EXPECT_TRUE(launch.harness.standIns.backend().requests("/app/photos/me").isEmpty());
}

TEST_F(LaunchProfile, ASummaryThatNamesAnErrorShowsTheHeaderAlone)
{
    // Installed before the panel opens, because opening is what sends the summary request. Only
    // that reply is changed: it keeps the athlete's results and gains an "error" key, so the test
    // shows that the error outweighs results that are present.
    launch.harness.standIns.backend().intercept(
        [](const demo::Request& request, demo::Reply normal) {
            if (!request.target.contains("me/short"))
                return normal;
            QJsonObject summary = QJsonDocument::fromJson(normal.body).object();
            summary["error"] = "NullUser";
            normal.body = QJsonDocument(summary).toJson(QJsonDocument::Compact);
            return normal;
        });
    // The capture has to exist before the panel opens or the line could be missed. That line is
    // the only sign that the reply was handled, as `openProfile()` would wait for content that
    // this reply is not meant to bring.
    testing_support::LogCapture log;
    ASSERT_TRUE(startProfile());
    ASSERT_TRUE(launch.harness.until([&] { return log.contains("summary says: NullUser"); }));
    launch.harness.settle(1500);
    EXPECT_TRUE(launch.harness.visibleText("Alex Rivera"));
    EXPECT_FALSE(results());
    EXPECT_FALSE(launch.harness.visibleText("No results!"));
    EXPECT_TRUE(launch.harness.standIns.backend().requests("/app/photos/me").isEmpty());
}

TEST_F(LaunchProfile, ABlackLineDividesEachRowFromTheOneAbove)
{
    ASSERT_TRUE(openProfile());
    QList<engine::Line*> dividers;
    for (engine::Node* node : results()->ProfileListScrollGroup().content().nodes())
        if (auto* line = dynamic_cast<engine::Line*>(node))
            dividers << line;
    // Three rows give two dividers: each lies between a row and the one above it, so the first row
    // has none.
    ASSERT_EQ(dividers.size(), 2);
    EXPECT_EQ(dividers[0]->sceneBoundingRect().center(), onScreen({160, 107.5}));
    for (engine::Line* divider : dividers) {
        EXPECT_EQ(divider->colour(), QColor(Qt::black));
        EXPECT_EQ(divider->alpha(), 1);
    }
}

// The scene is noted before the tap and compared after a pause, so a change of screen that came
// late would be noticed too. The results text shows that the panel itself stayed open.
TEST_F(LaunchProfile, TheBannerUnderTheResultsDoesNothing)
{
    ASSERT_TRUE(openProfile());
    launch.harness.settle(1000);
    const QString scene = launch.harness.services().scenes.current();
    launch.harness.tap({160, 452.5});
    launch.harness.settle(1000);
    EXPECT_EQ(launch.harness.services().scenes.current(), scene);
    EXPECT_TRUE(launch.harness.visibleText("Check your results. You're crushin it!"));
}

TEST_F(LaunchProfile, APhotoSharesWithTheSeriesTweetAndSaysSuccessForEitherNetwork)
{
    // Twitter authorised on an earlier run: the marker is read as the launch module loads.
    launch.harness.keychain.entries.insert(
        platform::TwitterClient::keychainEntry,
        QJsonDocument(QJsonObject{{"token", sample::twitterToken},
                                  {"secret", sample::twitterTokenSecret},
                                  {"userId", sample::twitterUserId}})
            .toJson(QJsonDocument::Compact));
    // The folder is made here because the file is written before `openProfile()`, which would
    // otherwise be the one to create it. Both this file and the keychain entry have to be there
    // when the app starts.
    QDir().mkpath(QFileInfo(documents("test2.txt")).path());
    ASSERT_TRUE(platform::writeText(documents("test2.txt"), "My app state data"));
    ASSERT_TRUE(openProfile());
    ASSERT_TRUE(openPhoto());
    EXPECT_TRUE(launch.harness.visibleText("Photos2"));
    EXPECT_TRUE(launch.harness.visibleText("Post"));
    // The rows and tiles are only made transparent while the large photo shows. They are not taken
    // down, so going back has just to restore their alpha to 1.
    EXPECT_EQ(panel().profilePhotoGroup()->alpha(), 0);

    // With both toggles off, pressing the button brings only a request to choose a network. The
    // alert has to be dismissed before the toggles can be used.
    launch.harness.tap(postButton);
    EXPECT_EQ(alertTitle(), "Please Select Either Facebook or Twitter");
    launch.choose(1);
    launch.harness.tap(twitterToggle);
    EXPECT_TRUE(bar().twitterIsOn());
    EXPECT_TRUE(twitter().requests().isEmpty()) << "authorised before: nothing asked";

    launch.harness.tap(postButton);
    ASSERT_EQ(alertTitle(), "Success");
    EXPECT_EQ(launch.harness.alerts().current()->message,
              "Your Post(s) has been successfully submited");
    const shell::Settings& settings = launch.harness.services().settings;
    // By the time the alert shows, the tweet has been sent, so no further wait is needed.
    // `value(0)` gives an empty request if there is none, which makes the comparison fail instead
    // of reading past the list.
    const QJsonObject tweet = twitter().requests("/2/tweets").value(0).json();
    EXPECT_EQ(tweet.value("text").toString(), settings.sponsorSocialHandle + " Check Out The " +
                                                  settings.sponsorShopName + " Race Series! - " +
                                                  settings.seriesSiteName);
    // The upload is compared with the tile's cached image in the temporary folder, named after the
    // photo's id. The bytes have to match exactly, so the picture may not be encoded again on its
    // way out.
    const QString photo = launch.harness.services().folders.temporary(
        "image" + results()->placeHolderTableAll().tile(1)->id() + ".png");
    EXPECT_EQ(twitter().requests("/2/media/upload").value(0).parts.value("media").content,
              platform::readBytes(photo).value_or(QByteArray()));
    chooseDone();

    // Back: the rows and tiles again; the next photo starts with both toggles off.
    launch.harness.tap(backArrow);
    EXPECT_FALSE(panel().detail());
    EXPECT_EQ(panel().profilePhotoGroup()->alpha(), 1);
    EXPECT_TRUE(launch.harness.visibleText(sample::bigRace.name));
    ASSERT_TRUE(openPhoto());
    EXPECT_FALSE(bar().twitterIsOn());
    EXPECT_FALSE(bar().facebookIsOn());
}

TEST_F(LaunchProfile, AFacebookPostCountsOnlyOnceItsReplyNamesThePost)
{
    ASSERT_TRUE(openProfile());
    ASSERT_TRUE(openPhoto());
    // Tapping the toggle opens Facebook's log-in page, and the toggle turns on only once that has
    // been completed, hence the wait before posting.
    launch.harness.tap(facebookToggle);
    ASSERT_TRUE(press("Log In", "Log In"));
    ASSERT_TRUE(until([&] { return bar().facebookIsOn(); }));

    // Facebook takes the photo but names no post: nothing is said, as nothing was posted.
    facebook().answer("/me/photos", demo::jsonReply({{"success", true}}));
    launch.harness.tap(postButton);
    ASSERT_TRUE(press("Log In", "publish_actions"));
    // The request has to arrive before the silence is timed; otherwise the half second could run
    // out before the reply had any chance to raise an alert.
    ASSERT_TRUE(until([&] { return facebook().requests("/me/photos").size() == 1; }));
    EXPECT_TRUE(noAlertComes());

    // Drops the prepared answer, so the server gives its usual reply again. The requests already
    // counted remain, which is why the total below is two. The permission page is not pressed a
    // second time.
    facebook().forget("/me/photos");
    launch.harness.tap(postButton);
    ASSERT_EQ(alertTitle(), "Success");
    EXPECT_EQ(facebook().requests("/me/photos").size(), 2);
    chooseDone();
}

TEST_F(LaunchProfile, TheSecondPhotoViewAsksBeforeEachToggleAndOnlyShowsAnUpload)
{
    ASSERT_TRUE(openProfile());
    ASSERT_TRUE(
        launch.harness.until([&] { return results()->placeHolderTableAll().tile(1) != nullptr; }));
    launch.profile->photoIconEvent(results()->placeHolderTableAll().tile(1)->id());
    ASSERT_TRUE(launch.profile->iconView());
    // This bar belongs to the photo view and hides the fixture's `bar()`, which is the other
    // photo's. The reference may not be used once the view has closed.
    components::ShareBar& bar = launch.profile->iconView()->bar();
    EXPECT_TRUE(launch.harness.visibleText("Photos"));
    EXPECT_EQ(panel().profilePhotoGroup()->alpha(), 0);

    // An off toggle asks; only "Yes" turns it on. An on toggle goes off without asking.
    for (const auto& [toggle, question] : {std::pair{facebookToggle, "Post To Facebook?"},
                                           std::pair{twitterToggle, "Post To Twitter?"}}) {
        SCOPED_TRACE(question);
        launch.harness.tap(toggle);
        ASSERT_EQ(account_steps::alertShown(launch.harness),
                  QString("Share With The World! / ") + question);
        EXPECT_EQ(launch.harness.alerts().current()->buttons, (QStringList{"No", "Yes"}));
        // Buttons are counted from one: with "No" and "Yes", 1 declines and 2 accepts.
        launch.choose(1);
        EXPECT_FALSE(bar.facebookIsOn() || bar.twitterIsOn());
        launch.harness.tap(toggle);
        launch.choose(2);
        // The two differ only when exactly one is on, so this also shows that the other network's
        // toggle was left alone. Each round ends with both off, so the second starts like the
        // first.
        EXPECT_TRUE(bar.facebookIsOn() != bar.twitterIsOn());
        launch.harness.tap(toggle);
        EXPECT_FALSE(launch.harness.alerts().isShowing());
        EXPECT_FALSE(bar.facebookIsOn() || bar.twitterIsOn());
    }

    // Both toggles are off here, yet this view goes straight to "Uploading...", where the other
    // one asks for a network. The message changes within 1500 ms and the view is gone by 2000,
    // with no request sent to either network.
    launch.harness.tap(postButton);
    platform::ActivityIndicator& activity = launch.harness.services().activity;
    EXPECT_TRUE(activity.isOn());
    EXPECT_TRUE(launch.harness.visibleText("Uploading..."));
    launch.harness.pass(1500);
    EXPECT_TRUE(launch.harness.visibleText("Uploaded!"));
    launch.harness.pass(500);
    EXPECT_FALSE(activity.isOn());
    EXPECT_FALSE(launch.harness.visibleText("Uploaded!"));
    EXPECT_FALSE(launch.profile->iconView());
    EXPECT_EQ(panel().profilePhotoGroup()->alpha(), 1);
    EXPECT_TRUE(facebook().requests().isEmpty());
    EXPECT_TRUE(twitter().requests().isEmpty());

    // Its back arrow closes it too, and a panel closed mid-upload leaves nothing turning.
    launch.profile->photoIconEvent(results()->placeHolderTableAll().tile(1)->id());
    launch.harness.pass(600);
    launch.harness.tap(backArrow);
    EXPECT_FALSE(launch.profile->iconView());
    launch.profile->photoIconEvent(results()->placeHolderTableAll().tile(1)->id());
    // Closing the panel with the upload still under way has to switch the activity indicator off
    // as well, since nothing else would remain to stop it.
    launch.harness.tap(postButton);
    launch.profile->close();
    EXPECT_FALSE(activity.isOn());
    EXPECT_FALSE(launch.harness.visibleText("Uploading..."));
}

TEST_F(LaunchProfile, APickedPhotoTakesThePlaceOfTheResultsAndIsKeptInNoFile)
{
    ASSERT_TRUE(openProfile());
    ASSERT_TRUE(
        launch.harness.until([&] { return results()->placeHolderTableAll().tile(1) != nullptr; }));
    engine::ScrollView& scroll = results()->ProfileListScrollGroup();
    // The wait above makes sure that the tile is there, so that its cached image can serve as the
    // picture chosen from the gallery.
    const QString cached = launch.harness.services().folders.temporary(
        "image" + results()->placeHolderTableAll().tile(1)->id() + ".png");

    // Without the device, or with nothing chosen, the results stay.
    launch.harness.camera.present = false;
    launch.profile->photoPicker("photo");
    EXPECT_EQ(account_steps::alertShown(launch.harness),
              "Nimbrel / This device does not have a camera.");
    launch.choose(1);
    launch.harness.photos.present = false;
    launch.profile->photoPicker("gallery");
    EXPECT_EQ(account_steps::alertShown(launch.harness),
              "Nimbrel / This device does not have a photo library.");
    launch.choose(1);
    EXPECT_EQ(scroll.alpha(), 1);
    launch.harness.photos.present = true;
    // The results hide as soon as the gallery opens, before a choice is made, so cancelling has to
    // bring them back. With a missing device they are not hidden at all.
    launch.profile->photoPicker("gallery");
    EXPECT_EQ(scroll.alpha(), 0);
    ASSERT_TRUE(launch.harness.photos.cancel());
    EXPECT_EQ(scroll.alpha(), 1);

    launch.profile->photoPicker("gallery");
    ASSERT_TRUE(launch.harness.photos.choose(cached));
    ASSERT_TRUE(launch.harness.until([&] { return launch.profile->picker()->showsPhoto(); }));
    EXPECT_EQ(scroll.alpha(), 0);
    // Looks for a copy of the picked photo by the start of its name; the cached tile image does
    // not match the pattern and so does not disturb the check.
    EXPECT_EQ(QDir(launch.harness.services().folders.folder(platform::Folders::Kind::Temporary))
                  .entryList({"profilePick*"}),
              QStringList());
    launch.harness.tap({160, 460});
    EXPECT_TRUE(launch.harness.visibleText("Uploading..."));
    launch.harness.pass(2100);
    // "Uploaded!" has gone, and with it the photo: the results are back, their rows in reach.
    EXPECT_FALSE(launch.profile->picker()->showsPhoto());
    EXPECT_EQ(scroll.alpha(), 1);
    EXPECT_EQ(panel().pageBackground()->alpha(), 1);
    // Being visible is not enough: a leftover photo or backdrop could still lie over the rows and
    // take their touches. The label therefore has to be found at its own place first, and a real
    // tap has to open the row.
    const QPointF firstName = onScreen({100, 55});
    EXPECT_TRUE(
        testing_support::liesOn(launch.harness.stage(), firstName, testing_support::Spot::Label));
    launch.harness.settle(1000);
    launch.harness.tap(firstName);
    EXPECT_EQ(launch.opened.size(), 1u);
    EXPECT_FALSE(launch.harness.services().activity.isOn());
    EXPECT_TRUE(facebook().requests().isEmpty());
}

} // namespace

namespace {

/// The developers' ways in: over the launch screen, and gone cleanly with the app, even in the
/// middle of an upload.
TEST(LaunchPanelScreens, OpenOverTheLaunchScreenAndGoWithTheApp)
{
    account_steps::AppHarness harness;
    ASSERT_TRUE(harness.startInHub());
    shell::Services& services = harness.services();
    services.catalogue.open("launch-sign-in");
    EXPECT_EQ(services.scenes.current(), launch::LaunchScreen::name);
    harness.settle(1000);
    EXPECT_TRUE(harness.visibleText("Forgot your password?"));
    harness.tap(account_steps::cancelButton);
    EXPECT_FALSE(harness.visibleText("Forgot your password?"));

    // Signs in by hand, without the panel: the token, the name and the side menu are set one by
    // one, because the profile screen opened next is that of a signed-in athlete.
    services.account.setToken(sample::demoAccount.token);
    services.account.setName("Alex Rivera");
    services.sideMenu.showSignedIn("Alex Rivera");
    services.catalogue.open("launch-profile-photo-icon");
    ASSERT_TRUE(harness.until([&] { return harness.visibleText("Photos") != nullptr; }));
    harness.tap(postButton);
    EXPECT_TRUE(services.activity.isOn());
    // Destroys the app while the upload is still running, and coming through that is the check. It
    // has to be the last step, as the services used above go with the app.
    harness.app.reset();
}

} // namespace
