#include "components/share_bar.h"
#include "components/sign_in_marker.h"
#include "engine/stage.h"
#include "platform/files.h"
#include "platform/twitter.h"
#include "standins/samples.h"
#include "support/app_harness.h"
#include "support/web_user.h"

#include <QJsonDocument>
#include <QUrlQuery>

namespace {

using components::ShareBar;
using components::ShareBarSpec;
using components::SignInMarker;
using testing_support::AppHarness;
using testing_support::waitFor;
using testing_support::WebUser;

// The toggles' art hangs from y 410 and is 60 high, so its middle lies at 410 + 30 = 440. An
// anchor of 0.5 makes x the middle already. Moving the art in twoStepBar() means moving these
// points too.
const QPointF facebookToggle{120, 440};
const QPointF twitterToggle{200, 440};
const QPointF postButton{160, 380};

/// A share bar that signs in to Facebook in two steps each time, swaps its art, posts in the
/// feed dialog and tweets text alone: the description of a screen other than the race hub's.
ShareBarSpec twoStepBar()
{
    return {
        .facebook = {.id = "fb",
                     .image = "fb.png",
                     .size = {60, 60},
                     .at = {120, 410},
                     .anchor = {0.5, 0},
                     .imageOn = "fbover.png",
                     .idOn = "fb_over"},
        .twitter = {.id = "twitter",
                    .image = "twitter.png",
                    .size = {60, 60},
                    .at = {200, 410},
                    .anchor = {0.5, 0},
                    .imageOn = "twitterover.png",
                    .idOn = "twitter_over"},
        .send = engine::ButtonSpec{.id = "post",
                                   .at = postButton,
                                   .size = {295, 35},
                                   .image = "post.png",
                                   .imagePressed = "post_over.png",
                                   .label = "POST"},
        .facebookPost = {.toggleSignIn = components::FacebookShare::SignIn::TwoSteps,
                         .signInToPost = true,
                         .post = platform::FeedPost{"Race!", "I finished in 1:02:03 !",
                                                    "http://127.0.0.1/race"}},
        .tweet = {.message = "I finished in 1:02:03 !", .withPhoto = false},
    };
}

class ShareBarTest : public ::testing::Test {
protected:
    // A gtest ASSERT returns from its function, which a constructor cannot do, so a failed start
    // is recorded here and the test body still runs.
    ShareBarTest()
    {
        harness.start();
        EXPECT_TRUE(harness.until([&] { return harness.services().scenes.current() == "races"; }));
    }

    QString documents(const QString& name) { return harness.data.path() + "/documents/" + name; }
    // The bar is handed the addresses of the fixture's markers, so it must not outlive the
    // fixture; the tests keep it in a local.
    std::unique_ptr<ShareBar> make(ShareBarSpec spec)
    {
        return std::make_unique<ShareBar>(
            harness.stage().top(),
            components::ShareServices{harness.services(), &twitterMarker, &facebookMarker},
            std::move(spec), documents("none.png"));
    }
    /// Whether the art with this id shows.
    static bool shows(ShareBar& bar, const QString& id)
    {
        // A hidden node with the right id does not end the search, so swapped-out art counts as
        // absent whether it was removed or only hidden.
        for (engine::Node* node : bar.group().nodes())
            if (node->id() == id && node->isVisible())
                return true;
        return false;
    }
    // The page is checked first and && stops there on a mismatch, so a button such as "Log In",
    // which several pages carry, is not pressed on the wrong one.
    static bool press(const QString& choice, const QString& page)
    {
        return WebUser::sees(page) && WebUser::press(choice);
    }
    bool alerts() { return harness.alerts().isShowing(); }
    demo::Server& facebook() { return harness.standIns.facebook(); }
    demo::Server& twitter() { return harness.standIns.twitter(); }

    // The harness must stay the first member: the markers below take their paths from its data
    // folder as they are built.
    AppHarness harness;
    SignInMarker twitterMarker{documents("test2.txt")};
    SignInMarker facebookMarker{documents("test.txt")};
};

TEST_F(ShareBarTest, ATwoStepBarSignsInTwiceAndCountsAFeedPostOnlyWhenPosted)
{
    auto bar = make(twoStepBar());
    bool done = false;
    bar->onDone([&] { done = true; });
    EXPECT_TRUE(shows(*bar, "fb"));
    EXPECT_FALSE(shows(*bar, "fb_over"));

    harness.tap(facebookToggle);
    // The two steps are told apart by their text: the second page is the one that names the
    // publish_actions permission.
    ASSERT_TRUE(press("Log In", "Log In"));
    ASSERT_TRUE(press("Log In", "publish_actions"));
    ASSERT_TRUE(waitFor([&] { return bar->facebookIsOn(); }));
    EXPECT_TRUE(shows(*bar, "fb_over"));
    EXPECT_FALSE(shows(*bar, "fb"));
    EXPECT_EQ(platform::readText(documents("test.txt")), "My app state data");
    EXPECT_TRUE(facebookMarker.isSet());
    // An empty scope alone could also mean that no dialog was requested; finding publish_actions
    // at index 1 shows that there were two.
    const auto scope = [&](int dialog) {
        return QUrlQuery(QUrl(facebook().requests("/dialog/oauth?").value(dialog).target))
            .queryItemValue("scope");
    };
    EXPECT_EQ(scope(0), "");
    EXPECT_EQ(scope(1), "publish_actions");

    // Every post signs in to publish first; a feed dialog closed without posting counts nothing.
    harness.tap(postButton);
    ASSERT_TRUE(press("Log In", "publish_actions"));
    ASSERT_TRUE(press("Cancel", "Post to Facebook"));
    // A single check straight after Cancel could pass before a late alert came up, so the wait
    // must run out without one.
    EXPECT_FALSE(waitFor([&] { return alerts(); }, 500));
    harness.tap(postButton);
    ASSERT_TRUE(press("Log In", "publish_actions"));
    ASSERT_TRUE(press("Post", "I finished in 1:02:03 !"));
    ASSERT_TRUE(waitFor([&] { return alerts(); }));
    EXPECT_EQ(harness.alerts().current()->title, "Success");
    harness.tap(harness.alerts().buttonCentre(1));
    EXPECT_TRUE(done);
    // A feed post goes through the dialog alone, so the photo endpoint must stay untouched.
    EXPECT_TRUE(facebook().requests("/me/photos").isEmpty());
}

// With no send button and no alerts in the spec, nothing can be tapped to post: the test calls
// postFunction() itself and judges by what Twitter received.
TEST_F(ShareBarTest, ASilentBarTweetsTextAloneAndSaysNothing)
{
    ShareBarSpec spec = twoStepBar();
    spec.send.reset();
    spec.alerts.reset();
    twitterMarker.set();
    harness.keychain.entries.insert(
        platform::TwitterClient::keychainEntry,
        QJsonDocument(QJsonObject{{"token", demo::sample::twitterToken},
                                  {"secret", demo::sample::twitterTokenSecret},
                                  {"userId", demo::sample::twitterUserId}})
            .toJson());
    // The fixture has already started the app, so the token must be in the keychain before this
    // call and the toggle tapped only after it.
    harness.services().twitter.restore();
    auto bar = make(spec);

    bar->postFunction();
    EXPECT_FALSE(alerts()) << "nothing chosen, nothing said";
    harness.tap(twitterToggle);
    // There is no wait here: with the token restored, the toggle switches on within the tap,
    // without a web page.
    ASSERT_TRUE(bar->twitterIsOn());
    EXPECT_TRUE(shows(*bar, "twitter_over"));
    bar->postFunction();
    ASSERT_TRUE(waitFor([&] { return !twitter().requests("/2/tweets").isEmpty(); }));
    const QJsonObject tweet = twitter().requests("/2/tweets").value(0).json();
    EXPECT_EQ(tweet.value("text").toString(), "I finished in 1:02:03 !");
    EXPECT_FALSE(tweet.contains("media"));
    EXPECT_TRUE(twitter().requests("/2/media/upload").isEmpty());
    EXPECT_FALSE(waitFor([&] { return alerts(); }, 500));
}

} // namespace
