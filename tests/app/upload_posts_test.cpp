#include "components/share_bar.h"
#include "engine/button.h"
#include "platform/twitter.h"
#include "support/wait.h"
#include "upload_fixture.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace upload_tests {
namespace {

namespace sample = demo::sample;

const QPointF facebookToggle{120, 407};
const QPointF twitterToggle{200, 407};

/// The upload screen with Twitter authorised on an earlier run: its token kept, its marker
/// written.
class UploadPostsTest : public UploadTest {
protected:
    // Call this before start(), so that the app finds the token and the marker when it launches.
    void authoriseTwitterBefore()
    {
        const QJsonObject kept{{"token", sample::twitterToken},
                               {"secret", sample::twitterTokenSecret},
                               {"userId", sample::twitterUserId}};
        harness.keychain.entries.insert(platform::TwitterClient::keychainEntry,
                                        QJsonDocument(kept).toJson(QJsonDocument::Compact));
        // The marker needs its folder, and start(), which creates it as well, runs only later.
        QDir().mkpath(harness.data.filePath("documents"));
        ASSERT_TRUE(
            platform::writeText(harness.data.filePath("documents/test2.txt"), "My app state data"));
    }
    demo::Server& facebook() { return harness.standIns.facebook(); }
    demo::Server& twitter() { return harness.standIns.twitter(); }
    // Returns -1 when no such node is shown, a value that no expected alpha equals, so a missing
    // toggle fails the comparison instead of dereferencing null.
    double alphaOf(const char* id) { return node(id) ? node(id)->alpha() : -1; }
    /// Replies from loopback come within milliseconds; half a second without an alert is none.
    bool noAlertComes()
    {
        // An alert ends the wait at once, so a failing check is quick, while a passing one takes
        // the full 500 ms.
        return !testing_support::waitFor([&] { return harness.alerts().isShowing(); }, 500);
    }
};

TEST_F(UploadPostsTest, AnAuthorisedTwitterGoesOnAtOnceAndTheUploadedPhotoIsTweetedSilently)
{
    authoriseTwitterBefore();
    start();
    // Whether the store takes the photo or not, the tweet goes: it posts the local file.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "stored");
        // Requests from the first pass are still recorded in the second, so each pass counts from
        // here. With one tweet already sent, `tweeted` is 1: the new one makes the size 2 and lies
        // at index 1.
        const qsizetype tweeted = twitter().requests("/2/tweets").size();
        const qsizetype asked = twitter().requests().size();
        if (refused)
            store().answer("/trevaneImages/", {.status = 403, .body = "<Error/>"});
        open();
        pick();
        harness.tap(twitterToggle);
        ASSERT_TRUE(screen()->shareBar()->twitterIsOn());
        EXPECT_DOUBLE_EQ(alphaOf("twitterButton2"), 1);
        EXPECT_DOUBLE_EQ(alphaOf("fbButton2"), 0.4);
        EXPECT_EQ(platform::readText(documents("test2.txt")), "My app state data");
        EXPECT_EQ(twitter().requests().size(), asked) << "Twitter is asked nothing yet";

        upload();
        ASSERT_TRUE(uploadEnded());
        // The activity indicator covers the upload, not the tweet, which may arrive after it has
        // gone out.
        ASSERT_TRUE(testing_support::waitFor(
            [&] { return twitter().requests("/2/tweets").size() == tweeted + 1; }));
        const QJsonObject tweet = twitter().requests("/2/tweets").value(tweeted).json();
        EXPECT_EQ(tweet.value("text").toString(), " #mymarvo");
        EXPECT_EQ(tweet.value("media").toObject().value("media_ids").toArray().size(), 1);
        // Should the saved image be unreadable, the fallback "none" makes the comparison fail,
        // where an empty fallback could match an empty part.
        EXPECT_EQ(twitter().requests("/2/media/upload").last().parts.value("media").content,
                  platform::readBytes(temporary("savedImage.png")).value_or("none"));
        EXPECT_TRUE(facebook().requests().isEmpty());

        // Only the upload's own outcome is told, if anything.
        if (refused) {
            EXPECT_TRUE(noAlertComes()) << harness.alertTitle().toStdString();
        } else {
            EXPECT_EQ(harness.alertTitle(), "Photo Upload Success!");
            // The success alert has to be answered first, or noAlertComes() would find that same
            // alert still showing.
            answer("OK");
            EXPECT_TRUE(noAlertComes()) << harness.alertTitle().toStdString();
        }
    }
}

TEST_F(UploadPostsTest, WithBothTogglesOffNothingIsPosted)
{
    // Twitter is authorised here as well, so that the silence checked below is due to the toggle
    // and not to a missing token.
    authoriseTwitterBefore();
    start();
    open();
    pick();
    // On and off again within the visit: off is off.
    harness.tap(twitterToggle);
    harness.tap(twitterToggle);
    EXPECT_DOUBLE_EQ(alphaOf("twitterButton2"), 0.4);
    upload();
    ASSERT_TRUE(uploadEnded());
    ASSERT_EQ(puts().size(), 1);
    EXPECT_EQ(harness.alertTitle(), "Photo Upload Success!");
    answer("OK");
    EXPECT_TRUE(noAlertComes());
    EXPECT_TRUE(twitter().requests().isEmpty());
    EXPECT_TRUE(facebook().requests().isEmpty());
}

} // namespace
} // namespace upload_tests
