/*
 * Exercises Http's request and download against a local demo::Server, with a second server
 * standing for another origin. Most tests walk a table: each row sets the server's reply, starts
 * an exchange, waits for the callback and compares the outcome with the row. Throughout, a reply
 * with an error status is still a reply, while a transfer that breaks, runs over a limit or is
 * sent on to a forbidden place is a failure. Downloads are judged by what is left in their folder
 * as well as by their result. Servers and folders outlive single rows, so rows either count from a
 * starting point or put the state back.
 */
#include "platform/files.h"
#include "platform/http.h"
#include "standins/server.h"
#include "support/wait.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::DownloadResult;
using platform::Http;
using platform::HttpReply;
using testing_support::waitFor;

// Members are destroyed in reverse order: the owner ends first, then the transport, then the
// server it talks to.
class HttpTest : public ::testing::Test {
protected:
    demo::Server server;
    Http http;
    engine::Lifetime owner;

    QByteArray at(const char* path) const { return (server.url() + path).toUtf8(); }

    // Sends one request and waits for its reply. Should none come, the test is marked as failed
    // and the caller gets a reply with isError set, so that silence is not mistaken for a success.
    HttpReply exchange(const platform::HttpRequest& request)
    {
        std::optional<HttpReply> reply;
        http.request(request, owner, [&](const HttpReply& got) { reply = got; });
        EXPECT_TRUE(waitFor([&] { return reply.has_value(); }));
        return reply.value_or(HttpReply{.isError = true});
    }
};

TEST_F(HttpTest, NoCookieIsStoredOrSentBack)
{
    // Path=/ makes the cookie fit every path on this server, so a client that kept cookies would
    // send it with both exchanges below.
    server.answer("/set", {.body = "ok", .headers = {{"Set-Cookie", "session=abc; Path=/"}}});
    ASSERT_FALSE(exchange({.url = at("/set")}).isError);
    exchange({.url = at("/next"), .headers = {{"Content-Type", "application/json"}}});

    QTemporaryDir folder;
    std::optional<DownloadResult> downloaded;
    // A download is a separate call on Http, so it is checked apart from request.
    http.download(at("/file"), folder.filePath("file"), owner,
                  [&](const DownloadResult& result) { downloaded = result; });
    ASSERT_TRUE(waitFor([&] { return downloaded.has_value(); }));

    const QList<demo::Request> requests = server.requests();
    // The exact count guards the loop below, which would also pass if a request had gone missing.
    ASSERT_EQ(requests.size(), 3);
    for (const demo::Request& request : requests)
        EXPECT_FALSE(request.hasHeader("Cookie")) << request.target.data();
}

// One redirect and whether it may be followed. Within the same origin all rows are followed.
// Towards another origin that holds just for a GET without a body and without headers other than
// Content-Type; a bodiless POST is already refused.
struct RedirectCase {
    const char* what;
    platform::Headers headers;
    // The other server differs in its port alone, which is enough to make it another origin.
    bool toOtherOrigin;
    bool followed;
    QByteArray method = "GET";
    QByteArray body{};
    // 302 unless a row says otherwise. The rows with 307 or 308 matter because those keep the
    // method and the body across the redirect.
    int status = 302;
};

const platform::Headers json{{"Content-Type", "application/json"}};
const platform::Headers token{{"Content-Type", "application/json"}, {"X-RazuRivod", "secret"}};
const QByteArray password = R"({"email":"a@b.example","password":"hunter2"})";

// clang-format off
const std::vector<RedirectCase> redirectCases = {
    {"a token, same origin",                 token,                                false, true},
    {"a token, another port",                token,                                true,  false},
    {"a signature, another port",            {{"Authorization", "OAuth sig"}},     true,  false},
    {"only the body's type, another port",   json,                                 true,  true},
    {"no headers of its own, another port",  {},                                   true,  true},
    // A body goes on with a 307 or a 308, and holds what only its origin may see.
    {"a sign-in's 307, same origin",         json,                                 false, true,  "POST", password, 307},
    {"a sign-in's 308, same origin",         json,                                 false, true,  "POST", password, 308},
    {"a sign-in's 307, another port",        json,                                 true,  false, "POST", password, 307},
    {"a sign-in's 308, another port",        json,                                 true,  false, "POST", password, 308},
    {"a body without headers, 307 away",     {},                                   true,  false, "PUT",  "photo",  307},
    {"a bodiless POST, 302 away",            {},                                   true,  false, "POST", {},       302},
};
// clang-format on

TEST_F(HttpTest, ARequestWithACredentialOrABodyIsKeptFromAnotherOrigin)
{
    // Lives through all rows, as does the fixture's server, so the records of both keep growing.
    demo::Server other;
    for (const RedirectCase& row : redirectCases) {
        SCOPED_TRACE(row.what);
        // A reference, so that the answer and the counts below belong to whichever server the row
        // redirects to.
        demo::Server& destination = row.toOtherOrigin ? other : server;
        destination.answer("/landed", {.body = "landed"});
        server.answer("/hop",
                      demo::redirectTo((destination.url() + "/landed").toUtf8(), row.status));
        // Marks where this row begins. With two earlier landings recorded, mid(2) below yields
        // just the ones this row adds.
        const qsizetype landedBefore = destination.requests("/landed").size();
        const qsizetype otherBefore = other.requests().size();

        const HttpReply reply = exchange(
            {.method = row.method, .url = at("/hop"), .headers = row.headers, .body = row.body});

        const QList<demo::Request> landed = destination.requests("/landed").mid(landedBefore);
        if (row.followed) {
            EXPECT_FALSE(reply.isError) << reply.response.toStdString();
            EXPECT_EQ(reply.status, 200);
            EXPECT_EQ(reply.body, "landed");
            // Stops the test here if nothing landed, since first() on an empty list is not
            // allowed.
            ASSERT_EQ(landed.size(), 1);
            // The body's type goes the way of the body, which a redirected GET has not.
            for (const auto& [name, value] : row.headers) {
                if (name != "Content-Type") {
                    EXPECT_EQ(landed.first().header(name), value);
                }
            }
            // Empty for the GET rows; for a 307 or 308 the body must arrive unchanged.
            EXPECT_EQ(landed.first().body, row.body);
        } else {
            EXPECT_TRUE(reply.isError);
            // The caller gets a failure with this text, and not the redirect itself as a reply.
            EXPECT_EQ(reply.response, "The server sent the request on to another address.");
            EXPECT_TRUE(landed.isEmpty());
            EXPECT_EQ(other.requests().size(), otherBefore) << "the other origin heard nothing";
        }
    }
}

/// Limits small enough for a test to meet them.
const platform::HttpLimits small{.replyBytes = 64 * 1024,
                                 .downloadBytes = 32 * 1024,
                                 .graceMilliseconds = 300,
                                 .slowestBytesPerSecond = 100,
                                 .wholeMilliseconds = 1500};

// One reply, tried as a request and as a download against the small limits. A byte every 50 ms is
// 20 a second, under the 100 required, so it fails after the grace time. A byte every 5 ms is 200
// a second, fast enough, so just the 1500 ms for the whole can end it. The last body is 4 + 32,764
// = 32,768 bytes, exactly downloadBytes: reaching a limit is allowed, passing it is not.
struct OverLimitCase {
    const char* what;
    demo::Reply reply;
    bool whole; ///< Within the limits.
    const char* failure;
};

// Request and download must fail with the same words, so both are compared with these texts.
const QByteArray tooLargeText = "The server sent more than a reply can hold.";
const QByteArray tooSlowText = "The server did not answer in time.";

// clang-format off
const std::vector<OverLimitCase> overLimitCases = {
    {"a body without end",                  {.body = "\x89PNG [1,2,3]", .endless = true},          false, tooLargeText},
    {"a length over the limit",             {.body = "\x89PNG" + QByteArray(64 * 1024 + 1, 'x')},  false, tooLargeText},
    {"a byte each 50 ms: under the slowest rate", {.body = "\x89PNG", .trickleMilliseconds = 50}, false, tooSlowText},
    {"a byte each 5 ms: over the whole time",     {.body = "\x89PNG", .trickleMilliseconds = 5},  false, tooSlowText},
    {"a reply as large as the limit",       {.body = "\x89PNG" + QByteArray(32 * 1024 - 4, 'x')},  true,  ""},
};
// clang-format on

TEST_F(HttpTest, AReplyOverItsSizeOrTimeFailsAndADownloadLeavesNoFile)
{
    // One transport for all: a reply that it ended keeps none of its others waiting.
    Http bounded(small);
    QTemporaryDir folder;
    for (const OverLimitCase& row : overLimitCases) {
        SCOPED_TRACE(row.what);
        server.answer("/hostile", row.reply);
        QElapsedTimer took;
        took.start();
        std::optional<HttpReply> reply;
        // Started together with the download below on one transport; the wait covers both, so
        // neither may block the other.
        bounded.request({.url = at("/hostile")}, owner, [&](const HttpReply& got) { reply = got; });
        std::optional<DownloadResult> downloaded;
        const QString path = folder.filePath("image7.png");
        bounded.download(at("/hostile"), path, owner,
                         [&](const DownloadResult& got) { downloaded = got; });
        ASSERT_TRUE(waitFor([&] { return reply && downloaded; }));

        EXPECT_EQ(reply->isError, !row.whole);
        EXPECT_EQ(downloaded->saved, row.whole);
        EXPECT_EQ(downloaded->transferFailed, !row.whole);
        if (!row.whole) {
            EXPECT_EQ(reply->response.toUtf8(), row.failure);
            EXPECT_EQ(downloaded->failure.toUtf8(), row.failure);
            // Looks at the whole folder and not just at path, so a partly written file under
            // another name counts as well.
            EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "a download left a file";
        }
        // At most 4500 ms for both: the 1500 ms limit plus slack for connecting and for a busy
        // machine.
        EXPECT_LT(took.elapsed(), small.wholeMilliseconds + 3000);
        // A row that saved its file would otherwise break the empty-folder check of any row after
        // it.
        platform::removeFile(path);
    }
    // The default limits hold what a real server sends.
    EXPECT_GE(platform::HttpLimits{}.replyBytes, 10 * 5.6 * platform::HttpLimits::megabyte);
}

TEST_F(HttpTest, ReplyHeadersAreFoundInAnyCase)
{
    server.answer("/signed", {.body = "{}", .headers = {{"X-RazuRivod", "tok"}}});
    const HttpReply reply = exchange({.url = at("/signed")});
    EXPECT_EQ(reply.header("x-razurivod"), "tok");
    EXPECT_TRUE(reply.hasHeader("X-RAZURIVOD"));
    // A missing header reads as empty, so hasHeader is what tells it from one sent without a
    // value.
    EXPECT_EQ(reply.header("X-Other"), QByteArray());
    EXPECT_FALSE(reply.hasHeader("X-Other"));
}

// Put on bodies that are not compressed, so that unpacking them has to fail.
const demo::Headers gzip{{"Content-Encoding", "gzip"}};

// Sets a broken transfer against an error status. A 404 that is cut short is an error; the same
// status with its whole body is not.
struct FaultCase {
    const char* what;
    demo::Reply reply;
    bool isError;
};

// clang-format off
const std::vector<FaultCase> faultCases = {
    {"cut short",                     {.body = R"({"status":"success"})", .cutShort = true},               true},
    {"an error status cut short",     {.status = 404, .body = R"({"error":"x"})", .cutShort = true},       true},
    {"a body that does not unpack",   {.body = R"({"status":"success"})", .headers = gzip},                true},
    {"a whole reply with status 400", {.status = 400, .body = R"({"error":"MissingName"})"},               false},
    {"a whole reply with status 404", {.status = 404, .body = R"({"error":"NotFound"})"},                  false},
    {"a whole reply with status 503", {.status = 503, .body = R"({"error":"Busy"})"},                      false},
};
// clang-format on

TEST_F(HttpTest, ATransferFaultIsAFailureWhileAnErrorStatusIsAReply)
{
    for (const FaultCase& row : faultCases) {
        SCOPED_TRACE(row.what);
        server.answer("/fault", row.reply);
        const HttpReply reply = exchange({.url = at("/fault")});
        EXPECT_EQ(reply.isError, row.isError);
        if (row.isError) {
            EXPECT_FALSE(reply.response.isEmpty());
            // The text must describe the fault and not pass on the partial body: a truncated
            // {"status":"success"} could otherwise be read as a success.
            EXPECT_NE(reply.response, QString::fromUtf8(row.reply.body));
        } else {
            EXPECT_EQ(reply.status, row.reply.status);
            EXPECT_EQ(reply.body, row.reply.body);
        }
    }
}

// Looks at the first four bytes alone, which is enough to tell the image bodies here from the HTML
// ones.
bool isPng(const QByteArray& content)
{
    return content.startsWith("\x89PNG");
}

// One download over an existing file. The file is replaced when three things hold: the transfer is
// whole, the status is a success and the predicate, if given, takes the content. The 404 row has a
// body that isPng would take and the truncated row starts like an image, yet neither may be saved.
struct DownloadCase {
    const char* what;
    demo::Reply reply;
    // May be empty, in which case the content of any success is taken.
    std::function<bool(const QByteArray&)> accept;
    bool saved;
    // The 302 row sets this too: its reply names no place to go, and that counts as a failed
    // transfer and not as an answer.
    bool transferFailed = false; ///< Rather than an answer that brings no file.
};

// clang-format off
const std::vector<DownloadCase> downloadCases = {
    {"a success that is taken",      {.body = "\x89PNG new"},                  isPng, true},
    {"a success with no predicate",  {.body = "<html>new</html>"},             {},    true},
    {"a success that is not taken",  {.body = "<html>new</html>"},             isPng, false},
    {"not found",                    {.status = 404, .body = "\x89PNG new"},   isPng, false},
    {"a server error",               {.status = 500, .body = "\x89PNG new"},   {},    false},
    {"a redirect that leads nowhere",{.status = 302, .body = "\x89PNG new"},   {},    false, true},
    {"cut short",                    {.body = "\x89PNG new", .cutShort = true}, isPng, false, true},
    {"a body that does not unpack",  {.body = "\x89PNG new", .headers = gzip},  {},    false, true},
};
// clang-format on

TEST_F(HttpTest, ADownloadReplacesItsFileOnlyWithAcceptedSuccess)
{
    QTemporaryDir folder;
    for (const DownloadCase& row : downloadCases) {
        SCOPED_TRACE(row.what);
        const QString path = folder.filePath("image1.png");
        // Written anew for each row, because a row that saves leaves its own content behind.
        ASSERT_TRUE(platform::writeBytes(path, "old"));
        server.answer("/photo", row.reply);

        std::optional<DownloadResult> result;
        http.download(
            at("/photo"), path, owner, [&](const DownloadResult& got) { result = got; },
            row.accept);
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }));

        EXPECT_EQ(result->saved, row.saved);
        EXPECT_EQ(result->transferFailed, row.transferFailed);
        // A failure text is there exactly when nothing was saved, also for a whole answer that was
        // turned down.
        EXPECT_EQ(result->failure.isEmpty(), row.saved);
        // Either the complete new body or the untouched old one; a mixture or a missing file
        // fails.
        EXPECT_EQ(platform::readBytes(path), row.saved ? row.reply.body : QByteArray("old"));
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1) << "a stray file was left";
    }
}

TEST_F(HttpTest, ACancelledDownloadNeverCallsItsHandler)
{
    QTemporaryDir folder;
    server.hold("/slow");
    int calls = 0;
    platform::Download download = http.download(at("/slow"), folder.filePath("slow.png"), owner,
                                                [&](const DownloadResult&) { ++calls; });
    EXPECT_TRUE(download.isPending());
    // The cancel should meet a download the server already knows of, not one that never left.
    ASSERT_TRUE(waitFor([&] { return !server.requests("/slow").isEmpty(); }));

    download.cancel();
    EXPECT_FALSE(download.isPending());
    // Lets the held reply go out after the cancel, which gives a handler that was still attached
    // its chance to run.
    server.release("/slow");
    // A later exchange with the same server has ended by the time this one is answered.
    exchange({.url = at("/after")});
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("slow.png")));
}

} // namespace
