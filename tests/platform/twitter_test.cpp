#include "platform/twitter.h"
#include "social_fixture.h"
#include "standins/samples.h"
#include "support/wait.h"
#include "web_user.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

using platform::TwitterClient;
using platform::TwitterOutcome;
using Kind = TwitterOutcome::Kind;
using testing_support::waitFor;
using testing_support::WebUser;

class TwitterTest : public testing_support::SocialFixture {
protected:
    TwitterTest()
    {
        twitter.initialise(setting("RACEAPP_TWITTER_CONSUMER_KEY"),
                           setting("RACEAPP_TWITTER_CONSUMER_SECRET"),
                           setting("RACEAPP_TWITTER_CALLBACK_ADDRESS"));
    }

    /// Reads the timeline with what the client has, without pressing anything.
    std::optional<TwitterOutcome> timeline()
    {
        std::optional<TwitterOutcome> outcome;
        twitter.requestHomeTimeline(owner, [&](const TwitterOutcome& got) { outcome = got; });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome;
    }

    std::optional<TwitterOutcome> tweet(const QString& message, const QString& image)
    {
        std::optional<TwitterOutcome> outcome;
        twitter.tweet(message, image, owner, [&](const TwitterOutcome& got) { outcome = got; });
        EXPECT_TRUE(waitFor([&] { return outcome.has_value(); }));
        return outcome;
    }

    /// The access token that an earlier run kept.
    void restoreKept(const QString& token, const QString& secret)
    {
        const QJsonObject kept{
            {"token", token}, {"secret", secret}, {"userId", demo::sample::twitterUserId}};
        keychain.entries.insert(TwitterClient::keychainEntry,
                                QJsonDocument(kept).toJson(QJsonDocument::Compact));
        twitter.restore();
    }

    demo::Server& server() { return standIns.twitter(); }

    TwitterClient twitter{setting("RACEAPP_TWITTER_API_URL"), http, keychain, web, stage, clock};
    engine::Lifetime owner;
};

TEST_F(TwitterTest, TheTimelineAuthorisesOnThePageOnceAndThenReadsWithTheToken)
{
    ASSERT_TRUE(twitter.isReady());
    std::optional<TwitterOutcome> outcome;
    twitter.requestHomeTimeline(owner, [&](const TwitterOutcome& got) { outcome = got; });
    ASSERT_TRUE(WebUser::sees("Authorize app"));
    ASSERT_TRUE(WebUser::press("Authorize app"));
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->kind, Kind::Done) << outcome->failure.toStdString();
    EXPECT_TRUE(twitter.isAuthorised());
    const QJsonObject kept =
        QJsonDocument::fromJson(keychain.entries.value(TwitterClient::keychainEntry).toUtf8())
            .object();
    EXPECT_EQ(kept.value("token").toString(), demo::sample::twitterToken);
    EXPECT_EQ(kept.value("secret").toString(), demo::sample::twitterTokenSecret);

    const QByteArray timelinePath =
        QByteArray("/2/users/") + demo::sample::twitterUserId + "/timelines/reverse_chronological";
    ASSERT_EQ(server().requests("/oauth/request_token").size(), 1);
    EXPECT_TRUE(server()
                    .requests("/oauth/request_token")[0]
                    .header("Authorization")
                    .contains("oauth_callback=\""));
    EXPECT_TRUE(server()
                    .requests("/oauth/access_token")[0]
                    .header("Authorization")
                    .contains("oauth_verifier=\""));
    EXPECT_EQ(server().requests(timelinePath).size(), 1);
    EXPECT_TRUE(standIns.web().requests("/return").isEmpty()) << "the callback is caught";

    outcome.reset();
    twitter.requestHomeTimeline(owner, [&](const TwitterOutcome& got) { outcome = got; });
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->kind, Kind::Done);
    EXPECT_EQ(server().requests("/oauth/request_token").size(), 1) << "no second authorisation";
    EXPECT_EQ(server().requests(timelinePath).size(), 2);
}

TEST_F(TwitterTest, ACancelledAuthorisationGrantsNothing)
{
    std::optional<TwitterOutcome> outcome;
    twitter.requestHomeTimeline(owner, [&](const TwitterOutcome& got) { outcome = got; });
    ASSERT_TRUE(WebUser::sees("Authorize app"));
    ASSERT_TRUE(WebUser::press("Cancel"));
    ASSERT_TRUE(waitFor([&] { return outcome.has_value(); }));
    EXPECT_EQ(outcome->kind, Kind::Cancelled);
    EXPECT_FALSE(twitter.isAuthorised());
    EXPECT_TRUE(server().requests("/oauth/access_token").isEmpty());
    EXPECT_TRUE(keychain.entries.isEmpty());
}

TEST_F(TwitterTest, AnAuthorisationWhoseOwnerHasGoneStillKeepsTheTokenButTellsNoOne)
{
    auto page = std::make_unique<engine::Lifetime>();
    bool told = false;
    twitter.requestHomeTimeline(*page, [&](const TwitterOutcome&) { told = true; });
    ASSERT_TRUE(WebUser::sees("Authorize app"));
    page.reset();
    ASSERT_TRUE(WebUser::press("Authorize app"));
    ASSERT_TRUE(waitFor([&] { return !server().requests("timelines").isEmpty(); }));
    EXPECT_TRUE(twitter.isAuthorised());
    EXPECT_TRUE(keychain.entries.contains(TwitterClient::keychainEntry));

    // By the time a later call has its answer, the dropped one has come too.
    EXPECT_EQ(timeline()->kind, Kind::Done);
    EXPECT_FALSE(told);
}

TEST_F(TwitterTest, ATweetCarriesTheUploadedImage)
{
    restoreKept(demo::sample::twitterToken, demo::sample::twitterTokenSecret);
    const QString image = photoFile("image5.png", "PNG");

    std::optional<TwitterOutcome> outcome =
        tweet("@raceapp Check Out My Time! - raceapp.example", image);

    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, Kind::Done) << outcome->failure.toStdString();
    const demo::Request upload = server().requests("/2/media/upload").value(0);
    EXPECT_EQ(upload.parts.value("media").content, contentOf(image));
    EXPECT_EQ(upload.parts.value("media").contentType, "image/png");
    EXPECT_EQ(upload.parts.value("media_category").content, "tweet_image");
    const demo::Request sent = server().requests("/2/tweets").value(0);
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    const QJsonObject body = sent.json();
    EXPECT_EQ(body.value("text").toString(), "@raceapp Check Out My Time! - raceapp.example");
    const QJsonArray media = body.value("media").toObject().value("media_ids").toArray();
    // The stand-in takes only the ids of media that it has received.
    ASSERT_EQ(media.size(), 1);
    EXPECT_FALSE(media[0].toString().isEmpty());

    outcome = tweet("I finished in 1:02:03 !  #sunmeadowtri", {});
    EXPECT_EQ(outcome->kind, Kind::Done);
    EXPECT_FALSE(server().requests("/2/tweets").value(1).json().contains("media"));
    EXPECT_EQ(server().requests("/2/media/upload").size(), 1);
}

TEST_F(TwitterTest, RequestsThatTwitterCannotAuthenticateFail)
{
    // The consumer secret is wrong: the first step is refused, and no page opens.
    twitter.initialise(setting("RACEAPP_TWITTER_CONSUMER_KEY"), "not-the-secret",
                       setting("RACEAPP_TWITTER_CALLBACK_ADDRESS"));
    std::optional<TwitterOutcome> outcome = timeline();
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->kind, Kind::Failed);
    EXPECT_TRUE(outcome->failure.contains("401")) << outcome->failure.toStdString();
    EXPECT_EQ(WebUser::openView(), nullptr);

    // A kept token that the user has revoked: refused, and forgotten.
    twitter.initialise(setting("RACEAPP_TWITTER_CONSUMER_KEY"),
                       setting("RACEAPP_TWITTER_CONSUMER_SECRET"),
                       setting("RACEAPP_TWITTER_CALLBACK_ADDRESS"));
    restoreKept("revoked-token", "revoked-secret");
    outcome = tweet("Hello", {});
    EXPECT_EQ(outcome->kind, Kind::Failed);
    EXPECT_FALSE(twitter.isAuthorised());
    EXPECT_FALSE(keychain.entries.contains(TwitterClient::keychainEntry));

    // The right token signed with the wrong token secret.
    restoreKept(demo::sample::twitterToken, "not-the-token-secret");
    outcome = timeline();
    EXPECT_EQ(outcome->kind, Kind::Failed);
    EXPECT_FALSE(twitter.isAuthorised());
}

TEST_F(TwitterTest, WithoutConsumerCredentialsNothingIsDone)
{
    TwitterClient client(setting("RACEAPP_TWITTER_API_URL"), http, keychain, web, stage, clock);
    EXPECT_FALSE(client.isReady());
    client.initialise(setting("RACEAPP_TWITTER_CONSUMER_KEY"), {},
                      setting("RACEAPP_TWITTER_CALLBACK_ADDRESS"));
    EXPECT_FALSE(client.isReady());
    bool told = false;
    client.requestHomeTimeline(owner, [&](const TwitterOutcome&) { told = true; });
    client.tweet("Hello", {}, owner, [&](const TwitterOutcome&) { told = true; });
    EXPECT_FALSE(web.isStarted());
    EXPECT_TRUE(server().requests().isEmpty());
    EXPECT_FALSE(told);
}

} // namespace
