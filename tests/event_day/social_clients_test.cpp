#include "../platform/social_fixture.h"
#include "event_day/social_clients.h"
#include "platform/facebook.h"
#include "platform/twitter.h"
#include "standins/samples.h"
#include "support/wait.h"
#include "support/web_user.h"

#include <gtest/gtest.h>

namespace {

using testing_support::waitFor;
using testing_support::WebUser;

/// The hub's pages' view of the app's own clients, on the networks' stand-ins.
class SocialClientsTest : public testing_support::SocialFixture {
protected:
    /// Asks through `call`, answers the page that opens with `choice` unless it is empty, and
    /// returns what the page was told.
    std::optional<bool> answered(const std::function<void(std::function<void(bool)>)>& call,
                                 const QString& choice = {})
    {
        // Stays empty until the callback runs, so a call that reports nothing differs from one
        // that reports false and fails either comparison.
        std::optional<bool> told;
        call([&](bool outcome) { told = outcome; });
        if (!choice.isEmpty()) {
            // EXPECT rather than ASSERT: a function that returns a value cannot use ASSERT, which
            // returns without one.
            EXPECT_TRUE(WebUser::sees(choice));
            EXPECT_TRUE(WebUser::press(choice));
        }
        EXPECT_TRUE(waitFor([&] { return told.has_value(); }));
        return told;
    }

    // The values are given by position: consumer key, consumer secret, callback address.
    event_day::TwitterKeys keys() const
    {
        return {setting("RACEAPP_TWITTER_CONSUMER_KEY"), setting("RACEAPP_TWITTER_CONSUMER_SECRET"),
                setting("RACEAPP_TWITTER_CALLBACK_ADDRESS")};
    }

    // Members are built in the order declared, so both clients exist before the wrapper that is
    // given them. They are destroyed in reverse, with the owner going first.
    platform::FacebookClient facebook{
        {setting("RACEAPP_FACEBOOK_APP_ID"), setting("RACEAPP_FACEBOOK_DIALOG_URL"),
         setting("RACEAPP_FACEBOOK_GRAPH_URL"), setting("RACEAPP_FACEBOOK_REDIRECT_URL")},
        http,
        keychain,
        web,
        stage,
        clock};
    platform::TwitterClient twitter{
        setting("RACEAPP_TWITTER_API_URL"), http, keychain, web, stage, clock};
    event_day::SocialClients social{facebook, twitter};
    engine::Lifetime owner;
};

TEST_F(SocialClientsTest, AFacebookPostCountsOnlyWhenFacebookNamesIt)
{
    const QString photo = photoFile("2.png", "JPEG");
    const auto postPhoto = [&](auto done) { social.postPhoto(photo, std::nullopt, owner, done); };
    // No choice is passed because no page is to be answered: the post fails by itself while nobody
    // is signed in.
    EXPECT_EQ(answered(postPhoto), false) << "not signed in";

    const auto signIn = [&](auto done) { social.signIn({"publish_actions"}, owner, done); };
    // The cancelled sign-in comes first, since the successful one is what lets the post below go
    // through.
    EXPECT_EQ(answered(signIn, "Cancel"), false);
    EXPECT_EQ(answered(signIn, "Log In"), true);
    EXPECT_EQ(answered(postPhoto), true);
    // value(0) yields an empty request if none was sent, so the comparison fails instead of
    // reading past the list.
    EXPECT_EQ(standIns.facebook().requests("/me/photos").value(0).parts.value("source").content,
              contentOf(photo));

    // Status 200 alone is not enough; the body has to name the post that was made.
    standIns.facebook().answer("/me/photos", demo::Reply{.status = 200, .body = "{}"});
    EXPECT_EQ(answered(postPhoto), false) << "a reply that names no post";

    // A feed dialog that the user closes is no post.
    const QUrl link(standIns.web().url() + "/triathlon");
    const auto feed = [&](auto done) {
        social.feedDialog("Sunmeadow Triathlon 2015!", "I finished in 2:31:07 !", link, owner,
                          done);
    };
    // Closing the dialog has to report false, not just stay silent, or the helper would wait in
    // vain.
    EXPECT_EQ(answered(feed, "Cancel"), false);
    EXPECT_EQ(answered(feed, "Post"), true);
}

TEST_F(SocialClientsTest, TwitterAuthorisesWithThePagesKeysAndCountsATweetThatItTook)
{
    const auto authorise = [&](auto done) { social.authorise(keys(), owner, done); };
    EXPECT_EQ(answered(authorise, "Cancel"), false);
    EXPECT_EQ(answered(authorise, "Authorize app"), true);

    const QString photo = photoFile("1.png", "PNG");
    const auto tweet = [&](auto done) {
        social.tweet(keys(), "#SunmeadowTri2015", photo, owner, done);
    };
    EXPECT_EQ(answered(tweet), true);
    // One tweet with a photo makes exactly one request to the tweet address.
    EXPECT_EQ(standIns.twitter().requests("/2/tweets").size(), 1);

    // A reply does arrive here, but its status is an error, so the tweet does not count.
    standIns.twitter().answer("/2/tweets", demo::Reply{.status = 503, .body = "{}"});
    EXPECT_EQ(answered(tweet), false);

    // Keys that Twitter does not know sign nothing it accepts.
    event_day::TwitterKeys unknown = keys();
    // Only the secret differs, so it is the signature made with it that no longer fits a consumer
    // key Twitter knows.
    unknown.consumerSecret = "not-the-secret";
    const auto tweetUnknown = [&](auto done) {
        social.tweet(unknown, "#SunmeadowTri2015", std::nullopt, owner, done);
    };
    standIns.twitter().forget("/2/tweets");
    EXPECT_EQ(answered(tweetUnknown), false);
}

} // namespace
