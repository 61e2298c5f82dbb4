/*
 * Drives async_http against a local demo::Server in both its forms: the blocking request that
 * returns an ExchangeResult, and the one that takes an owner and a callback. withCallback waits
 * for the second form's result, which lets a test loop over both and hold them to the same checks.
 * The server is told beforehand how to treat a path: answer sets its reply, while hold keeps it
 * waiting until release. The remaining tests cover when a callback may come at all, after a
 * cancel, a refusal or the end of its owner.
 */
#include "platform/http_helper.h"
#include "standins/server.h"
#include "support/wait.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using platform::async_http;
using platform::ExchangeResult;
using testing_support::waitFor;

// A new fixture is built for each test, so the server's record of requests starts empty and whole
// counts can be compared.
class HttpHelperTest : public ::testing::Test {
protected:
    QByteArray at(const char* path) const { return (server.url() + path).toUtf8(); }

    // Turns the callback form into a plain call. If the wait runs out, the test is marked as
    // failed but goes on with a default result; ASSERT_TRUE cannot be used here, as it needs a
    // function that returns void.
    ExchangeResult withCallback(async_http& helper, const platform::HttpRequest& request)
    {
        std::optional<ExchangeResult> got;
        // The returned handle is dropped on purpose of brevity only: dropping it does not cancel
        // the exchange, and the callback still comes.
        helper.request(request, owner, [&](const ExchangeResult& result) { got = result; });
        EXPECT_TRUE(waitFor([&] { return got.has_value(); }));
        return got.value_or(ExchangeResult{});
    }

    demo::Server server;
    // Declared after the server and therefore destroyed before it, so no callback is owed any more
    // when the server goes down.
    engine::Lifetime owner;
};

TEST_F(HttpHelperTest, TheBlockingFormLetsNothingOfTheAppRunButItsWaitHook)
{
    server.hold("/slow");
    bool timerRan = false;
    bool queuedRan = false;
    // This timer and the queued call below are both due at once. They would run as soon as this
    // thread's event loop turned, which makes them a probe for any event processing inside the
    // blocking call.
    QTimer::singleShot(0, [&] { timerRan = true; });
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&] { queuedRan = true; }, Qt::QueuedConnection);

    int frames = 0;
    bool ranMeanwhile = false;
    async_http helper([&] {
        // Latches: once either flag has been seen during the wait, the result stays true.
        ranMeanwhile = ranMeanwhile || timerRan || queuedRan;
        // The server has the request; it answers after a few frames.
        if (++frames == 3)
            server.release("/slow");
    });
    // Cannot return before the hook has run three times, because the third run is what releases
    // the path.
    const ExchangeResult result = helper.request({.url = at("/slow")});

    EXPECT_GE(frames, 3);
    EXPECT_FALSE(ranMeanwhile);
    EXPECT_FALSE(timerRan || queuedRan);
    EXPECT_FALSE(result.isError) << result.errorMessage.toStdString();
    // No answer was set for this path, so the server replies 404, which still counts as a
    // completed exchange.
    EXPECT_EQ(result.response->code, 404);
    // Shows that both were really queued and merely held back; otherwise the checks above would
    // pass for nothing.
    EXPECT_TRUE(waitFor([&] { return timerRan && queuedRan; }));
}

// One reply and whether it should count as an error. That depends on the exchange arriving whole,
// not on the status: the 404 and 500 rows expect false, the truncated body true.
struct ReplyCase {
    const char* what;
    demo::Reply reply;
    bool isError;
};

// clang-format off
const std::vector<ReplyCase> replyCases = {
    {"a body",              {.body = "<ListBucketResult/>", .headers = {{"X-Amz-Request-Id", "7"}}}, false},
    {"not found",           {.status = 404, .body = "<Error><Code>NoSuchKey</Code></Error>"},       false},
    {"a server error",      {.status = 500, .body = "<Error/>"},                                    false},
    {"a redirect, not followed", demo::redirectTo("http://127.0.0.1:1/elsewhere"),                 false},
    {"cut short",           {.body = "<ListBucketResult>", .cutShort = true},                      true},
};
// clang-format on

TEST_F(HttpHelperTest, AnyStatusIsAReplyAndOnlyALostExchangeIsAnError)
{
    async_http helper;
    for (const ReplyCase& row : replyCases) {
        SCOPED_TRACE(row.what);
        server.answer("/object", row.reply);
        const platform::HttpRequest request{.method = "PUT", .url = at("/object"), .body = "abc"};
        // Both exchanges are over before the first check runs, the blocking one first.
        for (const ExchangeResult& result :
             {helper.request(request), withCallback(helper, request)}) {
            EXPECT_EQ(result.isError, row.isError);
            // The result carries its request even when the exchange failed.
            EXPECT_EQ(result.request.url, request.url);
            if (row.isError) {
                EXPECT_FALSE(result.errorMessage.isEmpty());
                EXPECT_FALSE(result.response);
                continue;
            }
            ASSERT_TRUE(result.response);
            // In the redirect row this is the redirect's own status; following it would have led
            // to another address and another result.
            EXPECT_EQ(result.response->code, row.reply.status);
            // status holds the whole status line. The space after the number closes it off, as in
            // "HTTP/1.1 404 ", and the reason phrase is left open.
            EXPECT_TRUE(result.response->status.startsWith(
                "HTTP/1.1 " + QByteArray::number(row.reply.status) + ' '));
            EXPECT_EQ(result.response->body, row.reply.body);
            // Names are stored in lower case: X-Amz-Request-Id has to be looked up as
            // x-amz-request-id.
            for (const auto& [name, value] : row.reply.headers)
                EXPECT_EQ(result.response->headers.at(name.toLower()), value);
        }
    }
    EXPECT_EQ(server.requests("/elsewhere").size(), 0);
}

TEST_F(HttpHelperTest, EitherFormGivesUpWhenThePeerGoesQuiet)
{
    server.hold("/quiet");
    // An empty hook is allowed. Both limits are 300 ms, so either form gives up soon although the
    // server never answers the held path.
    async_http helper({}, {.heldStall = 300, .idle = 300});
    for (const ExchangeResult& result :
         {helper.request({.url = at("/quiet")}), withCallback(helper, {.url = at("/quiet")})}) {
        EXPECT_TRUE(result.isError);
        EXPECT_EQ(result.errorMessage, "timeout");
    }
    server.release("/quiet");
}

TEST_F(HttpHelperTest, EitherFormGivesUpOnAReplyWithoutEndOrABodyThatTrickles)
{
    // The two 5000 ms limits are kept out of the way: a byte every 50 ms never leaves the line
    // idle that long. That pace is about 20 bytes a second, far under 1024, so the trickle fails
    // on its rate once the 300 ms of grace are over. The endless body runs into the 65,536 byte
    // limit instead.
    async_http helper({}, {.heldStall = 5000,
                           .idle = 5000,
                           .whole = {.replyBytes = 64 * 1024,
                                     .graceMilliseconds = 300,
                                     .slowestBytesPerSecond = 1024,
                                     .wholeMilliseconds = 2000}});
    server.answer("/endless", {.body = "[1,2,3]", .endless = true});
    server.answer("/trickle", {.body = "[1,2,3]", .trickleMilliseconds = 50});
    for (const auto& [path, message] :
         {std::pair{"/endless", "reply too large"}, std::pair{"/trickle", "timeout"}}) {
        SCOPED_TRACE(path);
        for (const ExchangeResult& result :
             {helper.request({.url = at(path)}), withCallback(helper, {.url = at(path)})}) {
            EXPECT_TRUE(result.isError);
            EXPECT_EQ(result.errorMessage, message);
        }
    }
}

TEST_F(HttpHelperTest, ACancelledExchangeNeverCallsBack)
{
    async_http helper;
    server.hold("/slow");
    int calls = 0;
    platform::PendingExchange pending =
        helper.request({.url = at("/slow")}, owner, [&](const ExchangeResult&) { ++calls; });
    EXPECT_TRUE(pending.isPending());
    // Waits until the request has arrived, so the cancel meets an exchange that is under way and
    // not one still to be sent.
    ASSERT_TRUE(waitFor([&] { return !server.requests("/slow").isEmpty(); }));
    pending.cancel();
    EXPECT_FALSE(pending.isPending());
    // Released after the cancel, so that a reply can really come back and would be counted if it
    // were passed on.
    server.release("/slow");

    // A later exchange on the same worker comes back; the cancelled one still does not.
    const ExchangeResult later = withCallback(helper, {.url = at("/later")});
    EXPECT_FALSE(later.isError);
    // Runs whatever is still queued for this thread, so a late callback would be counted before
    // the check.
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);

    // Nor does one refused before it went out, nor one whose owner has ended.
    platform::PendingExchange refused = helper.refuse({.url = at("/never")}, "No file.", owner,
                                                      [&](const ExchangeResult&) { ++calls; });
    // A refusal reports later, not inside refuse, which leaves room to cancel it here.
    refused.cancel();
    {
        // Ends at the closing brace, before the event loop has had a turn to deliver the reply.
        engine::Lifetime gone;
        helper.request({.url = at("/later")}, gone, [&](const ExchangeResult&) { ++calls; });
    }
    withCallback(helper, {.url = at("/later")});
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(server.requests("/never").isEmpty());
}

TEST_F(HttpHelperTest, ARefusedRequestFailsLaterAndSendsNothing)
{
    async_http helper;
    std::optional<ExchangeResult> got;
    helper.refuse({.url = at("/never")}, "No file.", owner,
                  [&](const ExchangeResult& result) { got = result; });
    // Must come before any waiting: a caller may rely on refuse returning before its callback
    // runs.
    EXPECT_FALSE(got) << "the callback ran inside the call";
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_TRUE(got->isError);
    EXPECT_EQ(got->errorMessage, "No file.");
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(HttpHelperTest, ANameUnderLocalhostReachesLoopbackAndKeepsItsHost)
{
    // The port belongs to the Host header, as it is not the default one for http.
    const QByteArray host =
        QByteArray("dirizuziz.s3.localhost:") + QByteArray::number(server.port());
    async_http helper;
    platform::Http http;
    const ExchangeResult result =
        helper.request({.url = "http://" + host + "/trevaneImages/1.png"});
    ASSERT_FALSE(result.isError) << result.errorMessage.toStdString();
    std::optional<platform::HttpReply> reply;
    http.request({.url = "http://" + host + "/trevaneImages/2.png"}, owner,
                 [&](const platform::HttpReply& got) { reply = got; });
    ASSERT_TRUE(waitFor([&] { return reply.has_value(); }));
    EXPECT_FALSE(reply->isError) << reply->response.toStdString();

    // The path matches as a prefix, so this finds both 1.png and 2.png. Two requests here mean
    // that async_http and Http each reached the local server by that name.
    const QList<demo::Request> requests = server.requests("/trevaneImages/");
    ASSERT_EQ(requests.size(), 2);
    for (const demo::Request& request : requests)
        EXPECT_EQ(request.header("Host"), host);
}

} // namespace
