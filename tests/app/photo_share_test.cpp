#include "components/share_bar.h"
#include "components/sign_in_marker.h"
#include "engine/image.h"
#include "photo_pages.h"
#include "platform/facebook.h"
#include "platform/files.h"
#include "platform/twitter.h"
#include "share_steps.h"
#include "standins/samples.h"
#include "support/web_user.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>

namespace {

using testing_support::AppHarness;
using testing_support::PhotoPages;
using testing_support::WebUser;
namespace sample = demo::sample;

using share_steps::facebookToggle;
using share_steps::twitterToggle;
const QPointF shareButton = share_steps::sendButton;
const QString tweetText = QStringLiteral("@raceapp Check Out My Time! - raceapp.example");

/// The photo detail of the race page's first strip photo, on a fresh device.
class PhotoShare {
public:
    // Declared before pages, which keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    AppHarness harness;
    PhotoPages pages{harness};
    // Null until open() has succeeded, and not owned. bar(), photoPath() and photoContent()
    // dereference it unchecked, so they are for use while the detail page is open.
    race_hub::PhotoDetail* detail = nullptr;

    // Returns void because gtest's ASSERT macros need that. A failed one records the failure and
    // leaves open(), not the test that called it.
    void open(const QMap<QString, QString>& environment = {})
    {
        harness.make(environment);
        ASSERT_TRUE(pages.openBigRace());
        components::PhotoTile* tile = pages.stripTile();
        ASSERT_TRUE(tile);
        harness.tap(PhotoPages::onScreen(*tile));
        detail = pages.detail();
        ASSERT_TRUE(detail);
    }

    components::ShareBar& bar() { return detail->shareBar(); }
    QString photoPath() { return harness.services().folders.temporary(detail->sharePhotoFile()); }
    // A file that cannot be read counts as empty content, so comparing it with an upload that has
    // a body fails instead of crashing.
    QByteArray photoContent() { return platform::readBytes(photoPath()).value_or(QByteArray()); }
    demo::Server& facebook() { return harness.standIns.facebook(); }
    demo::Server& twitter() { return harness.standIns.twitter(); }

    void authorisedTwitterBefore() { ASSERT_TRUE(share_steps::twitterAuthorisedBefore(harness)); }
    QString marker() { return share_steps::twitterMarker(harness); }

    /// Presses `choice` on the sign-in or authorisation page that has opened.
    bool press(const QString& choice, const QString& page)
    {
        // The page is recognised by a text on it, apart from the button to press: press("Cancel",
        // "Log In") waits to see "Log In" and then presses Cancel. If the page is not seen,
        // nothing is pressed.
        return WebUser::sees(page) && WebUser::press(choice);
    }
    /// Waits for answers from loopback. The app's clock stands still meanwhile: the sign-ins
    /// are stamped with its time, which the stand-ins check against their own.
    static bool until(const std::function<bool()>& condition,
                      int milliseconds = testing_support::patience)
    {
        return testing_support::waitFor(condition, milliseconds);
    }
    /// Whether an alert with `title` comes.
    bool alerted(const QString& title)
    {
        // Waits for an alert of whatever title and compares afterwards, so a wrong alert fails at
        // once. The order also keeps current() from being dereferenced while nothing shows.
        return until([&] { return harness.alerts().isShowing(); }) &&
               harness.alerts().current()->title == title;
    }
    /// Replies from loopback come within milliseconds; half a second without an alert is none.
    bool noAlertComes()
    {
        // An alert still open from an earlier step would count as one that came, so close it with
        // chooseDone() first. A passing check takes the whole half second.
        return !until([&] { return harness.alerts().isShowing(); }, 500);
    }
    void chooseDone()
    {
        // Needs an alert on show, which callers make sure of with alerted().
        ASSERT_EQ(harness.alerts().current()->buttons, QStringList{"Done"});
        harness.tap(harness.alerts().buttonCentre(1));
        ASSERT_FALSE(harness.alerts().isShowing());
    }
};

TEST(PhotoShare, AShareWithNeitherNetworkOnOnlyAsksForOne)
{
    PhotoShare share;
    share.open();
    // Both toggles are untouched here. The alert is expected as soon as the tap returns, without
    // waiting for a network.
    share.harness.tap(shareButton);
    ASSERT_TRUE(share.harness.alerts().isShowing());
    const platform::AlertSpec& alert = *share.harness.alerts().current();
    EXPECT_EQ(alert.title, "Please Select Either Facebook or Twitter");
    EXPECT_EQ(alert.message, "Thanks!");
    EXPECT_EQ(alert.buttons, QStringList{"OK"});
    EXPECT_TRUE(share.facebook().requests().isEmpty());
    EXPECT_TRUE(share.twitter().requests().isEmpty());
    EXPECT_EQ(WebUser::openView(), nullptr);
}

TEST(PhotoShare, TwitterIsAuthorisedOnceAndTheTweetCarriesThePhotoOnShow)
{
    PhotoShare share;
    share.open();
    share.harness.tap(twitterToggle);
    ASSERT_TRUE(share.press("Cancel", "Authorize app"));
    ASSERT_TRUE(share.until([&] { return WebUser::openView() == nullptr; }));
    EXPECT_FALSE(share.bar().twitterIsOn());
    // A cancelled authorisation must leave neither the toggle on nor a marker file behind.
    EXPECT_FALSE(platform::fileExists(share.marker()));

    share.harness.tap(twitterToggle);
    ASSERT_TRUE(share.press("Authorize app", "Authorize app"));
    ASSERT_TRUE(share.until([&] { return share.bar().twitterIsOn(); }));
    EXPECT_EQ(platform::readText(share.marker()), "My app state data");

    share.harness.tap(shareButton);
    // "Success1" is the title when the tweet completes the share; when a Facebook post completes
    // it, the title is "Success".
    ASSERT_TRUE(share.alerted("Success1"));
    EXPECT_EQ(share.harness.alerts().current()->message,
              "Your Post(s) has been successfully submited");
    // value(0) gives an empty request if none was recorded, so a missing upload shows as failed
    // comparisons.
    const demo::Request upload = share.twitter().requests("/2/media/upload").value(0);
    EXPECT_EQ(upload.parts.value("media").content, share.photoContent());
    EXPECT_EQ(upload.parts.value("media_category").content, "tweet_image");
    const QJsonObject tweet = share.twitter().requests("/2/tweets").value(0).json();
    EXPECT_EQ(tweet.value("text").toString(), tweetText);
    EXPECT_EQ(tweet.value("media").toObject().value("media_ids").toArray().size(), 1);
    share.chooseDone();

    // Off asks nothing; on again needs no second authorisation.
    const qsizetype asked = share.twitter().requests().size();
    share.harness.tap(twitterToggle);
    EXPECT_FALSE(share.bar().twitterIsOn());
    share.harness.tap(twitterToggle);
    EXPECT_TRUE(share.bar().twitterIsOn());
    EXPECT_EQ(share.twitter().requests().size(), asked);
}

TEST(PhotoShare, FacebookSignsInAsItGoesOnAndAsksToPublishOnlyToPost)
{
    PhotoShare share;
    share.open();
    share.harness.tap(facebookToggle);
    ASSERT_TRUE(share.press("Cancel", "Log In"));
    EXPECT_TRUE(share.until([&] { return WebUser::openView() == nullptr; }));
    EXPECT_FALSE(share.bar().facebookIsOn());

    share.harness.tap(facebookToggle);
    ASSERT_TRUE(share.press("Log In", "Log In"));
    ASSERT_TRUE(share.until([&] { return share.bar().facebookIsOn(); }));
    // Dialogs count from zero in the order they were opened: 0 is the cancelled log-in, 1 the
    // completed one, 2 the request to publish that the share brings up.
    const auto scopeOf = [&](int dialog) {
        return QUrlQuery(QUrl(share.facebook().requests("/dialog/oauth?").value(dialog).target))
            .queryItemValue("scope");
    };
    EXPECT_EQ(scopeOf(1), "");
    EXPECT_TRUE(share.facebook().requests("/me/photos").isEmpty());

    share.harness.tap(shareButton);
    ASSERT_TRUE(share.press("Log In", "publish_actions"));
    EXPECT_EQ(scopeOf(2), "publish_actions");
    ASSERT_TRUE(share.alerted("Success"));
    const demo::Request posted = share.facebook().requests("/me/photos").value(0);
    EXPECT_EQ(posted.parts.value("source").content, share.photoContent());
    EXPECT_EQ(posted.parts.value("caption").content, "");
    share.chooseDone();

    // Signed in to publish now: the next share posts at once, and says so again.
    share.harness.tap(shareButton);
    ASSERT_TRUE(share.alerted("Success"));
    // Still the three dialogs from before, although there are now two posts: the second share
    // opened no page.
    EXPECT_EQ(share.facebook().requests("/dialog/oauth?").size(), 3);
    EXPECT_EQ(share.facebook().requests("/me/photos").size(), 2);
}

TEST(PhotoShare, EachShareCountsOnlyItsOwnPostsAndOnlyThoseThatSucceeded)
{
    PhotoShare share;
    // Has to come before open(), so that the app starts with the authorisation in place.
    share.authorisedTwitterBefore();
    share.open();
    // Authorised on an earlier run: on at once, without asking Twitter.
    share.harness.tap(twitterToggle);
    EXPECT_TRUE(share.bar().twitterIsOn());
    EXPECT_TRUE(share.twitter().requests().isEmpty());
    share.harness.tap(facebookToggle);
    ASSERT_TRUE(share.press("Log In", "Log In"));
    ASSERT_TRUE(share.until([&] { return share.bar().facebookIsOn(); }));

    // The tweet goes while Facebook asks to publish: 1 of 2, then the post, last, says so.
    share.harness.tap(shareButton);
    ASSERT_TRUE(WebUser::sees("publish_actions"));
    ASSERT_TRUE(share.until([&] { return share.twitter().requests("/2/tweets").size() == 1; }));
    // The recorded request shows only that the tweet was sent. This wait gives its answer time to
    // arrive and to be counted wrongly.
    EXPECT_TRUE(share.noAlertComes());
    ASSERT_TRUE(WebUser::press("Log In"));
    ASSERT_TRUE(share.alerted("Success"));
    share.chooseDone();

    // Facebook refuses the post: the tweet alone is not the whole share.
    share.facebook().answer("/me/photos",
                            demo::jsonReply({{"error", QJsonObject{{"code", 2}}}}, 500));
    share.harness.tap(shareButton);
    ASSERT_TRUE(share.until([&] { return share.twitter().requests("/2/tweets").size() == 2; }));
    EXPECT_TRUE(share.noAlertComes());
    // Comes after the wait above, so that the refusal has been served before the usual answer
    // returns.
    share.facebook().forget("/me/photos");

    // The next share starts from nothing: its Facebook post alone is not enough either.
    share.twitter().hold("/2/tweets");
    share.harness.tap(shareButton);
    ASSERT_TRUE(share.until([&] { return share.facebook().requests("/me/photos").size() == 3; }));
    // With the tweet held, this share stands at 1 of 2. Had the tweet of the refused share still
    // counted, the post would make 2 and the alert would come now.
    EXPECT_TRUE(share.noAlertComes());
    share.twitter().release("/2/tweets");
    ASSERT_TRUE(share.alerted("Success1"));
}

TEST(PhotoShare, AnswersForAClosedPhotoChangeNothing)
{
    PhotoShare share;
    share.authorisedTwitterBefore();
    share.open();
    share.harness.tap(twitterToggle);
    share.twitter().hold("/2/media/upload");
    share.harness.tap(shareButton);
    // Going back sooner could close the page before the upload was under way, and the late answer
    // would not be tested.
    ASSERT_TRUE(
        share.until([&] { return !share.twitter().requests("/2/media/upload").isEmpty(); }));
    share.pages.back();
    EXPECT_FALSE(share.pages.hub().top());
    share.twitter().release("/2/media/upload");
    // The share itself carries on after the page has closed: the upload's answer still leads to a
    // tweet. Only its outcome goes unannounced.
    ASSERT_TRUE(share.until([&] { return !share.twitter().requests("/2/tweets").isEmpty(); }));
    EXPECT_TRUE(share.noAlertComes());
}

TEST(PhotoShare, WithoutItsSettingsANetworkIsNotReadyAndItsToggleDoesNothing)
{
    struct Row {
        const char* setting;
        QPointF toggle;
    };
    for (const Row& row : {Row{"RACEAPP_FACEBOOK_APP_ID", facebookToggle},
                           Row{"RACEAPP_TWITTER_CONSUMER_KEY", twitterToggle}}) {
        SCOPED_TRACE(row.setting);
        PhotoShare share;
        // With this in place a ready Twitter toggle goes on at once, so its staying off in the
        // second row comes from the setting.
        share.authorisedTwitterBefore();
        share.open({{row.setting, ""}});
        share.harness.tap(row.toggle);
        // Time for a toggle to go on late or for a sign-in page to open, so that the checks below
        // do not pass too early.
        share.harness.pass(500);
        EXPECT_FALSE(share.bar().facebookIsOn());
        EXPECT_FALSE(share.bar().twitterIsOn());
        EXPECT_EQ(WebUser::openView(), nullptr);
        share.harness.tap(shareButton);
        EXPECT_EQ(share.harness.alerts().current()->title,
                  "Please Select Either Facebook or Twitter");
        EXPECT_TRUE(share.facebook().requests().isEmpty());
        EXPECT_TRUE(share.twitter().requests().isEmpty());
    }
}

} // namespace
