#include "platform/facebook.h"
#include "social_fixture.h"
#include "standins/samples.h"
#include "support/wait.h"
#include "support/web_user.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

using platform::FacebookClient;
using platform::FacebookReply;
using platform::FacebookSession;
using platform::FacebookToken;
using platform::FeedDialogResult;
using Phase = FacebookSession::Phase;
using testing_support::waitFor;
using testing_support::WebUser;

class FacebookTest : public testing_support::SocialFixture {
protected:
    // The order follows the fields of FacebookAddresses: app id, dialog, Graph and return address.
    // A test that needs a wrong or missing address changes a copy of this.
    platform::FacebookAddresses addresses() const
    {
        return {setting("RACEAPP_FACEBOOK_APP_ID"), setting("RACEAPP_FACEBOOK_DIALOG_URL"),
                setting("RACEAPP_FACEBOOK_GRAPH_URL"), setting("RACEAPP_FACEBOOK_REDIRECT_URL")};
    }

    /// Opens the sign-in and presses `choice` on its page.
    std::optional<FacebookSession> signIn(const QStringList& permissions,
                                          const QString& choice = "Log In")
    {
        // Stays empty if no answer comes in time, so callers check it before they read it. With
        // "Cancel" as the choice the same steps give a session that was not granted.
        std::optional<FacebookSession> session;
        facebook.login(permissions, owner, [&](const FacebookSession& got) { session = got; });
        EXPECT_TRUE(WebUser::sees(choice));
        EXPECT_TRUE(WebUser::press(choice));
        EXPECT_TRUE(waitFor([&] { return session.has_value(); }));
        return session;
    }

    // Waits for the outcome of one photo post. A refusal is a reply as well, with isError set, and
    // an empty optional means that no answer came.
    std::optional<FacebookReply> post(const QString& path, const QString& caption = {})
    {
        std::optional<FacebookReply> reply;
        facebook.postPhoto(path, caption, owner, [&](const FacebookReply& got) { reply = got; });
        EXPECT_TRUE(waitFor([&] { return reply.has_value(); }));
        return reply;
    }

    /// Keeps a token as an earlier run would have, and lets the client take it up.
    void restoreKept(const FacebookToken& token)
    {
        // The entry has to be in the keychain before restore() is called, since that call is what
        // reads it.
        keychain.entries.insert(FacebookClient::keychainEntry, token.toText());
        facebook.restore();
    }

    demo::Server& server() { return standIns.facebook(); }

    // The client is declared after the base fixture's server, web and keychain and uses them by
    // reference or address, so it is destroyed before they are. The owner goes first of all, which
    // ends its callbacks.
    FacebookClient facebook{addresses(), http, keychain, web, stage, clock};
    engine::Lifetime owner;
};

TEST_F(FacebookTest, SigningInOnThePageKeepsTheTokenAndWhatItGrants)
{
    const std::optional<FacebookSession> first = signIn({});
    ASSERT_TRUE(first && first->isLogin()) << first->failure.toStdString();
    std::optional<FacebookToken> token = facebook.token();
    ASSERT_TRUE(token);
    // The token is compared in two places: in the client, and in the text kept in the keychain
    // after it is read back. This covers the round trip through toText() and fromText() as well.
    EXPECT_EQ(token->accessToken, demo::sample::facebookToken);
    EXPECT_EQ(token->granted, QStringList{"public_profile"});
    // The end is worked out from the client's clock and a lifetime in seconds. Five seconds either
    // way allow for the time the sign-in takes.
    EXPECT_NEAR(clock.dateTime().secsTo(token->expires), 5183999, 5);
    EXPECT_EQ(
        FacebookToken::fromText(keychain.entries.value(FacebookClient::keychainEntry))->accessToken,
        demo::sample::facebookToken);

    const QUrlQuery dialog(QUrl(server().requests("/dialog/oauth?").value(0).target).query());
    EXPECT_EQ(dialog.queryItemValue("client_id"), demo::sample::facebookAppId);
    EXPECT_EQ(dialog.queryItemValue("redirect_uri", QUrl::FullyDecoded),
              standIns.facebookRedirectAddress());
    EXPECT_EQ(dialog.queryItemValue("response_type"), "token");
    // The state ties a return to the dialog that asked for it. It is 32 characters long, and the
    // second sign-in below must send a different one.
    EXPECT_EQ(dialog.queryItemValue("state").size(), 32);
    // With no permissions asked for, the parameter is left out entirely and not sent empty. The
    // second sign-in shows it with its one value.
    EXPECT_FALSE(dialog.hasQueryItem("scope"));
    EXPECT_EQ(server().requests("/me/permissions").value(0).header("Authorization"),
              QByteArray("Bearer ") + demo::sample::facebookToken);
    EXPECT_TRUE(standIns.web().requests("/return").isEmpty()) << "the return is caught, not loaded";

    // Signing in again while a token is held opens a new dialog, and the new grants take the place
    // of the old ones.
    const std::optional<FacebookSession> second = signIn({"publish_actions"});
    ASSERT_TRUE(second && second->isLogin());
    EXPECT_TRUE(facebook.token()->grants("publish_actions"));
    const QUrlQuery asked(QUrl(server().requests("/dialog/oauth?").value(1).target).query());
    EXPECT_EQ(asked.queryItemValue("scope"), "publish_actions");
    EXPECT_NE(asked.queryItemValue("state"), dialog.queryItemValue("state"));
}

TEST_F(FacebookTest, ARestoredTokenIsTakenUpUnlessItHasExpiredOrIsUnreadable)
{
    // Each row gives the text found in the keychain and whether a client should take it up. A
    // token without an end counts as valid; one that ended a second ago does not, and neither does
    // text that lacks the access token.
    struct Case {
        const char* what;
        QString kept;
        bool takenUp;
    };
    const QDateTime now = clock.dateTime();
    const std::vector<Case> cases = {
        {"valid", FacebookToken{"kept", now.addDays(3), {"public_profile"}}.toText(), true},
        {"without an end", FacebookToken{"kept", {}, {}}.toText(), true},
        {"expired", FacebookToken{"kept", now.addSecs(-1), {}}.toText(), false},
        {"unreadable", "{\"granted\": []}", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // A new client for each row starts without a token, so a token taken up in one row cannot
        // pass for the result of the next.
        FacebookClient client(addresses(), http, keychain, web, stage, clock);
        keychain.entries.insert(FacebookClient::keychainEntry, row.kept);
        bool restored = false;
        client.restore([&] { restored = true; });
        // The callback must run whatever was found, and by the time restore() returns here. A
        // caller that waits for it is then not left hanging by a bad entry.
        ASSERT_TRUE(restored);
        EXPECT_EQ(client.token().has_value(), row.takenUp);
        if (row.takenUp) {
            EXPECT_EQ(client.token()->accessToken, "kept");
        }
    }
}

TEST_F(FacebookTest, APhotoReachesFacebookAsAMultipartFileOfItsRealType)
{
    ASSERT_TRUE(signIn({"publish_actions"})->isLogin());
    struct Case {
        const char* format;
        QByteArray type;
        const char* sentName;
    };
    // Both rows write a file called image7.png, and only the content differs. The type must come
    // from the content, so the JPEG is sent as image/jpeg and under the name image7.jpg.
    for (const Case& row :
         {Case{"PNG", "image/png", "image7.png"}, Case{"JPEG", "image/jpeg", "image7.jpg"}}) {
        SCOPED_TRACE(row.format);
        const QString path = photoFile("image7.png", row.format);
        // The server keeps the requests of earlier rows. The count before the post is therefore
        // the index of the new request: 0 in the first row, 1 in the second.
        const qsizetype before = server().requests("/me/photos").size();

        const std::optional<FacebookReply> reply = post(path, "At the finish & beyond");

        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->isError) << reply->response.toStdString();
        EXPECT_TRUE(reply->response.contains("\"post_id\""));
        const demo::Request sent = server().requests("/me/photos").value(before);
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.header("Authorization"),
                  QByteArray("Bearer ") + demo::sample::facebookToken);
        EXPECT_TRUE(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
        // The bytes must arrive as they are in the file, without being encoded again, even where
        // the file name is changed.
        EXPECT_EQ(sent.parts.value("source").content, contentOf(path));
        EXPECT_EQ(sent.parts.value("source").contentType, row.type);
        EXPECT_EQ(sent.parts.value("source").fileName, row.sentName);
        // The "&" would split a form-encoded value. In its own multipart section the caption needs
        // no escaping and arrives unchanged.
        EXPECT_EQ(sent.parts.value("caption").content, "At the finish & beyond");
    }
}

TEST_F(FacebookTest, APostThatFacebookRefusesIsAFailure)
{
    const QString photo = photoFile("image3.png", "PNG");
    // The name ends in .png but the content is plain text, so a check by file name alone would let
    // it through.
    const QString notAPhoto = folder.filePath("notes.png");
    ASSERT_TRUE(platform::writeBytes(notAPhoto, "not a photo at all"));

    // Signed in, but without the permission to publish.
    ASSERT_TRUE(signIn({})->isLogin());
    std::optional<FacebookReply> reply = post(photo);
    EXPECT_TRUE(reply->isError);
    EXPECT_TRUE(reply->response.contains("publish_actions")) << reply->response.toStdString();
    EXPECT_TRUE(facebook.token()) << "a missing permission keeps the token";

    // A reply that names no post, though it has a success status.
    ASSERT_TRUE(signIn({"publish_actions"})->isLogin());
    // The reply has a success status and even says so in its body, but has no post id. The client
    // must look for the id and not trust the status.
    server().answer("/me/photos", demo::jsonReply({{"success", true}}));
    EXPECT_TRUE(post(photo)->isError);
    // Removes the prepared answer, so the last check runs against the server's normal behaviour.
    server().forget("/me/photos");

    // The count is taken after the earlier posts and must not change, which shows that the file is
    // turned down before anything is sent.
    const qsizetype sent = server().requests("/me/photos").size();
    reply = post(notAPhoto);
    EXPECT_TRUE(reply->isError);
    EXPECT_EQ(server().requests("/me/photos").size(), sent) << "what is no photo is not sent";
}

TEST_F(FacebookTest, ARevokedTokenFailsThePostAndIsForgotten)
{
    // The token has no end and lists the permission to publish, so the client has no reason of its
    // own to reject it. The refusal has to come from the server.
    restoreKept({"revoked-by-the-user", {}, {"public_profile", "publish_actions"}});
    ASSERT_TRUE(facebook.token());

    const std::optional<FacebookReply> reply = post(photoFile("image1.png", "PNG"));

    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->isError);
    EXPECT_TRUE(reply->response.contains("190")) << reply->response.toStdString();
    // The token must go from memory and from the keychain; if it stayed in the keychain, the next
    // restore would bring it back.
    EXPECT_FALSE(facebook.token()) << "the next share signs in again";
    EXPECT_FALSE(keychain.entries.contains(FacebookClient::keychainEntry));
}

TEST_F(FacebookTest, ACancelledOrForgedReturnIsNoSignIn)
{
    std::optional<FacebookSession> session = signIn({"publish_actions"}, "Cancel");
    ASSERT_TRUE(session);
    // A refusal by the user is told apart from a failure, so a caller can stay quiet about the
    // first and report the second.
    EXPECT_EQ(session->phase, Phase::Cancelled);
    EXPECT_FALSE(facebook.token());

    // A page that sends the browser back with a token, but not with the state that we sent.
    server().answer("/dialog/oauth/confirm", [this](const demo::Request&) {
        return demo::redirectTo((standIns.facebookRedirectAddress() + "#access_token=" +
                                 demo::sample::facebookToken + "&expires_in=3600&state=forged")
                                    .toUtf8());
    });
    session = signIn({});
    ASSERT_TRUE(session);
    EXPECT_EQ(session->phase, Phase::Failed);
    EXPECT_FALSE(facebook.token());
    // No permissions request was made, so the state is checked before the token is used for
    // anything.
    EXPECT_TRUE(server().requests("/me/permissions").isEmpty());
    EXPECT_FALSE(keychain.entries.contains(FacebookClient::keychainEntry));
}

TEST_F(FacebookTest, ASignInWhoseOwnerHasGoneStillKeepsTheTokenButTellsNoOne)
{
    auto page = std::make_unique<engine::Lifetime>();
    bool told = false;
    facebook.login({}, *page, [&](const FacebookSession&) { told = true; });
    ASSERT_TRUE(WebUser::sees("Log In"));
    // The owner ends while the page is still open. That silences the callback but must not stop
    // the sign-in, as the user can still press the button.
    page.reset();
    ASSERT_TRUE(WebUser::press("Log In"));
    // No callback will come, so the keychain entry is the sign to wait for.
    ASSERT_TRUE(waitFor([&] { return keychain.entries.contains(FacebookClient::keychainEntry); }));
    EXPECT_TRUE(facebook.token());
    EXPECT_FALSE(told);
}

TEST_F(FacebookTest, ANewDialogEndsTheOpenOneAsCancelled)
{
    std::optional<FacebookSession> first;
    facebook.login({}, owner, [&](const FacebookSession& got) { first = got; });
    ASSERT_TRUE(WebUser::sees("Log In"));
    std::optional<FeedDialogResult> feed;
    facebook.showFeedDialog({"Race", "Done", "http://127.0.0.1/"}, owner,
                            [&](const FeedDialogResult& got) { feed = got; });
    // The first callback may not run from within showFeedDialog(), or its code would run in the
    // middle of the other caller's work. It has run by the time the new page can be seen.
    EXPECT_FALSE(first) << "not told from inside the call that replaced it";
    ASSERT_TRUE(WebUser::sees("Post to Facebook"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->phase, Phase::Cancelled);
}

TEST_F(FacebookTest, TheFeedDialogTellsAPostOnlyWhenThereIsOne)
{
    const platform::FeedPost post{"Sunmeadow Triathlon 2015!", "I finished in 1:02:03 & more !",
                                  standIns.web().url() + "/triathlon?from=app&x=1"};
    // One row posts and the other cancels. Cancelling still gives a result, with posted false and
    // no post id.
    for (const auto& [choice, posted] : {std::pair{"Post", true}, std::pair{"Cancel", false}}) {
        SCOPED_TRACE(choice);
        std::optional<FeedDialogResult> result;
        facebook.showFeedDialog(post, owner, [&](const FeedDialogResult& got) { result = got; });
        // Seeing the description and the link on the page shows that "&", "?" and "=" survived the
        // trip through the dialog's address.
        ASSERT_TRUE(WebUser::sees(post.description));
        ASSERT_TRUE(WebUser::sees(post.link));
        ASSERT_TRUE(WebUser::press(choice));
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
        EXPECT_EQ(result->posted, posted);
        EXPECT_EQ(result->postId.isEmpty(), !posted);
    }
    // The first of the two requests is read. The values are compared after decoding, so the check
    // does not depend on which characters the client chose to escape.
    const QUrlQuery sent(QUrl(server().requests("/dialog/feed?").value(0).target).query());
    EXPECT_EQ(sent.queryItemValue("app_id"), demo::sample::facebookAppId);
    EXPECT_EQ(sent.queryItemValue("name", QUrl::FullyDecoded), post.name);
    EXPECT_EQ(sent.queryItemValue("link", QUrl::FullyDecoded), post.link);
}

TEST_F(FacebookTest, ADialogThatFacebookRefusesToShowFailsTheSignIn)
{
    struct Case {
        const char* what;
        platform::FacebookAddresses addresses;
    };
    // Each copy differs from the working addresses in one field, so the refusal can be traced to
    // that field.
    platform::FacebookAddresses otherApp = addresses();
    otherApp.appId = "999";
    platform::FacebookAddresses unregistered = addresses();
    unregistered.redirectURL = standIns.web().url() + "/elsewhere";
    for (const Case& row :
         {Case{"another app id", otherApp}, Case{"an unregistered return address", unregistered}}) {
        SCOPED_TRACE(row.what);
        FacebookClient client(row.addresses, http, keychain, web, stage, clock);
        std::optional<FacebookSession> session;
        client.login({}, owner, [&](const FacebookSession& got) { session = got; });
        // No button is pressed here. The client has to notice the refusal by itself, report a
        // failure and close the view.
        ASSERT_TRUE(waitFor([&] { return session.has_value(); }));
        EXPECT_EQ(session->phase, Phase::Failed);
        EXPECT_EQ(WebUser::openView(), nullptr) << "no error page is left on the screen";
    }
}

TEST_F(FacebookTest, WithoutAnAppIdNothingIsDone)
{
    platform::FacebookAddresses incomplete = addresses();
    incomplete.appId.clear();
    FacebookClient client(incomplete, http, keychain, web, stage, clock);
    EXPECT_FALSE(client.isReady());
    // The fixture's client has the full set of addresses and is ready, so it is the missing app id
    // that makes the other one not ready.
    EXPECT_TRUE(facebook.isReady());

    bool told = false;
    // All three calls return without a page, a request or a callback. A caller therefore has to
    // ask isReady() first and must not wait for an answer.
    client.login({}, owner, [&](const FacebookSession&) { told = true; });
    client.postPhoto(photoFile("image2.png", "PNG"), {}, owner,
                     [&](const FacebookReply&) { told = true; });
    client.showFeedDialog({"a", "b", "http://127.0.0.1/"}, owner,
                          [&](const FeedDialogResult&) { told = true; });
    EXPECT_EQ(WebUser::openView(), nullptr);
    // The web engine has not even been started, so an app without an app id does not pay for it.
    EXPECT_FALSE(web.isStarted());
    EXPECT_TRUE(server().requests().isEmpty());
    EXPECT_FALSE(told);
}

} // namespace
