#include "platform/files.h"
#include "platform/http.h"
#include "standins/server.h"
#include "support/wait.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using platform::DownloadResult;
using platform::Http;
using platform::HttpReply;
using testing_support::waitFor;

class HttpTest : public ::testing::Test {
protected:
    demo::Server server;
    Http http;
    engine::Lifetime owner;

    QByteArray at(const char* path) const { return (server.url() + path).toUtf8(); }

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
    server.answer("/set", {.body = "ok", .headers = {{"Set-Cookie", "session=abc; Path=/"}}});
    ASSERT_FALSE(exchange({.url = at("/set")}).isError);
    exchange({.url = at("/next"), .headers = {{"Content-Type", "application/json"}}});

    QTemporaryDir folder;
    std::optional<DownloadResult> downloaded;
    http.download(at("/file"), folder.filePath("file"), owner,
                  [&](const DownloadResult& result) { downloaded = result; });
    ASSERT_TRUE(waitFor([&] { return downloaded.has_value(); }));

    const QList<demo::Request> requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    for (const demo::Request& request : requests)
        EXPECT_FALSE(request.hasHeader("Cookie")) << request.target.data();
}

struct RedirectCase {
    const char* what;
    platform::Headers headers;
    bool toOtherOrigin;
    bool followed;
};

const std::vector<RedirectCase> redirectCases = {
    {"own headers, same origin", {{"X-RazuRivod", "secret"}}, false, true},
    {"own headers, another port", {{"X-RazuRivod", "secret"}}, true, false},
    {"no headers of its own, another port", {}, true, true},
};

TEST_F(HttpTest, ARequestWithItsOwnHeadersIsNotFollowedToAnotherOrigin)
{
    demo::Server other;
    for (const RedirectCase& row : redirectCases) {
        SCOPED_TRACE(row.what);
        demo::Server& destination = row.toOtherOrigin ? other : server;
        destination.answer("/landed", {.body = "landed"});
        server.answer("/hop", demo::redirectTo((destination.url() + "/landed").toUtf8()));
        const qsizetype landedBefore = destination.requests("/landed").size();

        const HttpReply reply = exchange({.url = at("/hop"), .headers = row.headers});

        const QList<demo::Request> landed = destination.requests("/landed").mid(landedBefore);
        if (row.followed) {
            EXPECT_FALSE(reply.isError) << reply.response.toStdString();
            EXPECT_EQ(reply.status, 200);
            EXPECT_EQ(reply.body, "landed");
            ASSERT_EQ(landed.size(), 1);
            for (const auto& [name, value] : row.headers)
                EXPECT_EQ(landed.first().header(name), value);
        } else {
            EXPECT_TRUE(reply.isError);
            EXPECT_EQ(reply.response, "The server sent the request on to another address.");
            EXPECT_TRUE(landed.isEmpty());
        }
    }
}

TEST_F(HttpTest, ReplyHeadersAreFoundInAnyCase)
{
    server.answer("/signed", {.body = "{}", .headers = {{"X-RazuRivod", "tok"}}});
    const HttpReply reply = exchange({.url = at("/signed")});
    EXPECT_EQ(reply.header("x-razurivod"), "tok");
    EXPECT_TRUE(reply.hasHeader("X-RAZURIVOD"));
    EXPECT_EQ(reply.header("X-Other"), QByteArray());
    EXPECT_FALSE(reply.hasHeader("X-Other"));
}

const demo::Headers gzip{{"Content-Encoding", "gzip"}};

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
            EXPECT_NE(reply.response, QString::fromUtf8(row.reply.body));
        } else {
            EXPECT_EQ(reply.status, row.reply.status);
            EXPECT_EQ(reply.body, row.reply.body);
        }
    }
}

bool isPng(const QByteArray& content)
{
    return content.startsWith("\x89PNG");
}

struct DownloadCase {
    const char* what;
    demo::Reply reply;
    std::function<bool(const QByteArray&)> accept;
    bool saved;
};

// clang-format off
const std::vector<DownloadCase> downloadCases = {
    {"a success that is taken",      {.body = "\x89PNG new"},                  isPng, true},
    {"a success with no predicate",  {.body = "<html>new</html>"},             {},    true},
    {"a success that is not taken",  {.body = "<html>new</html>"},             isPng, false},
    {"not found",                    {.status = 404, .body = "\x89PNG new"},   isPng, false},
    {"a server error",               {.status = 500, .body = "\x89PNG new"},   {},    false},
    {"a redirect that leads nowhere",{.status = 302, .body = "\x89PNG new"},   {},    false},
    {"cut short",                    {.body = "\x89PNG new", .cutShort = true}, isPng, false},
    {"a body that does not unpack",  {.body = "\x89PNG new", .headers = gzip},  {},    false},
};
// clang-format on

TEST_F(HttpTest, ADownloadReplacesItsFileOnlyWithAcceptedSuccess)
{
    QTemporaryDir folder;
    for (const DownloadCase& row : downloadCases) {
        SCOPED_TRACE(row.what);
        const QString path = folder.filePath("image1.png");
        ASSERT_TRUE(platform::writeBytes(path, "old"));
        server.answer("/photo", row.reply);

        std::optional<DownloadResult> result;
        http.download(
            at("/photo"), path, owner, [&](const DownloadResult& got) { result = got; },
            row.accept);
        ASSERT_TRUE(waitFor([&] { return result.has_value(); }));

        EXPECT_EQ(result->saved, row.saved);
        EXPECT_EQ(result->failure.isEmpty(), row.saved);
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
    ASSERT_TRUE(waitFor([&] { return !server.requests("/slow").isEmpty(); }));

    download.cancel();
    EXPECT_FALSE(download.isPending());
    server.release("/slow");
    // A later exchange with the same server has ended by the time this one is answered.
    exchange({.url = at("/after")});
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(QFile::exists(folder.filePath("slow.png")));
}

} // namespace
