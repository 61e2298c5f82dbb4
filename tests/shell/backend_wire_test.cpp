/*
 * Drives the backend's operations against the fixture's server and compares each request that
 * arrives with the one expected: method, target, own headers and body. The table rows hold lambdas
 * that call one operation with the fixture's owner and a Done value, so a single loop can run
 * operations whose reply types differ. A second table holds path arguments that form a dot
 * segment; these must fail through the handler, later and without a request. Replies come
 * asynchronously, so the tests wait for the handler before they read what the server recorded.
 */
#include "backend_fixture.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace shell_tests {
namespace {

using shell::Backend;

/// What the transport adds on its own; every other header is the app's.
bool isTransportHeader(const QByteArray& name)
{
    // The entries must be lower case, because the name is lowered before the lookup: header names
    // differ in case from sender to sender.
    static const QByteArrayList transport{
        "host", "connection", "accept-encoding", "accept-language", "user-agent", "content-length"};
    return transport.contains(name.toLower());
}

// Sorting takes the sending order out of the comparison. Duplicates stay in, so a header sent
// twice still fails a test.
demo::Headers ownHeaders(const demo::Request& request)
{
    demo::Headers own;
    std::ranges::copy_if(request.headers, std::back_inserter(own),
                         [](const auto& header) { return !isTransportHeader(header.first); });
    std::ranges::sort(own);
    return own;
}

// Expected where the app adds no header at all; a stray Content-Type on such a request fails its
// row. This and the next constant are copied into the table when it is built, so they must be
// defined above it.
const demo::Headers none{};
// Also expected on GET requests, which carry no body.
const demo::Headers json{{"Content-Type", "application/json"}};

// The order of the two pairs is free, since the test sorts the expected headers before it compares
// them.
demo::Headers withToken(const QByteArray& token)
{
    return {{"Content-Type", "application/json"}, {"X-RazuRivod", token}};
}

/// Stands for the handler of any operation, and only tells that the reply came.
struct Done {
    // Takes no argument, so a test that needs the content of the reply uses Catch instead.
    std::function<void()> arrived;

    // Lets one Done be passed to every operation in the tables: the compiler deduces Record from
    // the handler type that the called operation takes. The conversion must stay implicit, or the
    // lambdas below would not compile.
    template <typename Record>
    operator Backend::Handler<Record>() const
    {
        // The function is copied into the handler, since the Done passed to a row is a temporary
        // that is gone by the time the reply comes.
        return [arrived = arrived](const shell::Reply<Record>&) { arrived(); };
    }
};

/// Sends one operation with the owner and handler given.
using Send = std::function<void(Backend&, const engine::Lifetime&, const Done&)>;

struct WireCase {
    const char* what;
    // Takes its operation's arguments from the lambda's own text, so each row shows the call
    // beside the request it must produce.
    Send send;
    QByteArray method;
    // The path and query as sent, compared byte for byte after percent-encoding. For example, the
    // typed bib "A 12&bib=9" must arrive as "A%2012%26bib%3D9"; left as it is, its ampersand would
    // start a second bib parameter.
    QByteArray target;
    demo::Headers headers;
    QJsonObject body{}; ///< Empty: no body at all.
};

// Its colons and slashes are expected unescaped inside the filePath value of the upload rows.
const QString objectAddress = "http://s3.example:9000/trevaneImages/1700000000.png";

// clang-format off
const std::vector<WireCase> wireCases = {
    {"events of a brand", [](auto& b, auto& o, auto& d) { b.GetEventsByUserGroup(16, 0, o, d); },
     "GET", "/marvo-server/events/search/webappsearch?userGroupId=16&time=0", json},
    {"event details", [](auto& b, auto& o, auto& d) { b.GetIndividualEventDetails(203, o, d); },
     "GET", "/marvo-server/events/details/203", json},
    {"course maps", [](auto& b, auto& o, auto& d) { b.GetMapsByEvent(203, o, d); },
     "GET", "/marvo-server//eventmaps/search?event=203", json},
    {"photos of an event", [](auto& b, auto& o, auto& d) { b.GetPhotosByEvent(203, o, d); },
     "GET", "/marvo-server/raceimages/search?eventId=203", json},
    {"a gallery page", [](auto& b, auto& o, auto& d) { b.GetPhotosByEvent2(203, 2, o, d); },
     "GET", "/marvo-server/raceimages/search?eventId=203&page=2", json},
    {"photos of a typed bib that looks like a key", [](auto& b, auto& o, auto& d) { b.GetPhotosByEventAndBib(203, "A 12&bib=9", o, d); },
     "GET", "/marvo-server/raceimages/search?eventId=203&bib=A%2012%26bib%3D9", json},
    {"own photos", [](auto& b, auto& o, auto& d) { b.PhotoByProfile("tok-1", o, d); },
     "GET", "/marvo-server//app/photos/me", withToken("tok-1")},
    {"bib lookup by event id, bib of delimiters", [](auto& b, auto& o, auto& d) { b.GetResultsByIdAndBib(203, "#?/%", o, d); },
     "GET", "/marvo-server/raceresults/byIdAndBib/203/%23%3F%2F%25", json},
    {"bib lookup by a unicode event name", [](auto& b, auto& o, auto& d) { b.GetResultsByBib("Zoë's Run", "1042", o, d); },
     "GET", "/marvo-server/raceresults/bybib/Zo%C3%AB%27s%20Run/1042", json},
    {"name search, first and rest", [](auto& b, auto& o, auto& d) { b.GetResultsByName(203, "O'Brien", "& Co", o, d); },
     "GET", "/marvo-server/raceresults/search?event=203&name=O%27Brien%20%26%20Co", json},
    {"name search, one unicode word", [](auto& b, auto& o, auto& d) { b.GetResultsByName(203, "Ólafsdóttir", std::nullopt, o, d); },
     "GET", "/marvo-server/raceresults/search?event=203&name=%C3%93lafsd%C3%B3ttir", json},
    {"overall leaderboard", [](auto& b, auto& o, auto& d) { b.GetAwardsByGender(203, 2031, "", o, d); },
     "GET", "/marvo-server/raceresults/search?event=203&type=2031&gender=", json},
    {"women's leaderboard", [](auto& b, auto& o, auto& d) { b.GetAwardsByGender(203, 2031, "F", o, d); },
     "GET", "/marvo-server/raceresults/search?event=203&type=2031&gender=F", json},
    {"claim", [](auto& b, auto& o, auto& d) { b.ClaimResult(55, "tok-2", o, d); },
     "PUT", "/marvo-server//app/results/claim/55", withToken("tok-2")},
    {"user summary, signed in", [](auto& b, auto& o, auto& d) { b.GetUserDetailsShort("tok-3", o, d); },
     "GET", "/marvo-server/app/user/me/short", withToken("tok-3")},
    {"user summary, no token", [](auto& b, auto& o, auto& d) { b.GetUserDetailsShort(std::nullopt, o, d); },
     "GET", "/marvo-server/app/user/me/short", json},
    {"sign-in", [](auto& b, auto& o, auto& d) { b.loginUser("a+b&c@x.org", "pa\"ss\\wörd ", o, d); },
     "POST", "/marvo-server/app/token/generate", json,
     {{"email", "a+b&c@x.org"}, {"password", "pa\"ss\\wörd "}}},
    {"registration", [](auto& b, auto& o, auto& d) { b.RegisterUserMinimal(" Zoe@X.org", "pw\n", "Zoë", "O'Brien & Co", o, d); },
     "POST", "/marvo-server//app/token/register", json,
     {{"email", " Zoe@X.org"}, {"password", "pw\n"}, {"firstname", "Zoë"}, {"lastname", "O'Brien & Co"}}},
    {"password reset, e-mail with plus and ampersand", [](auto& b, auto& o, auto& d) { b.forgotPW("a+b&c@x.org", o, d); },
     "GET", "/marvo-server//app/password/reset?email=a%2Bb%26c@x.org", none},
    {"upload notice without bibs", [](auto& b, auto& o, auto& d) { b.uploadNotice(objectAddress, 203, {}, o, d); },
     "GET", "/marvo-server/raceimages/api?filePath=http://s3.example:9000/trevaneImages/1700000000.png"
            "&raceId=203", none},
    {"upload notice with three bibs", [](auto& b, auto& o, auto& d) { b.uploadNotice(objectAddress, 203, {"12", "7&8", "Zoë"}, o, d); },
     "GET", "/marvo-server/raceimages/api?filePath=http://s3.example:9000/trevaneImages/1700000000.png"
            "&raceId=203&bib=12&bib=7%268&bib=Zo%C3%AB", none},
    {"events of a region", [](auto& b, auto& o, auto& d) { b.GetEventsByRegion(3, o, d); },
     "GET", "/marvo-server/events/region/3", json},
    {"prize spin", [](auto& b, auto& o, auto& d) { b.prizeEvent("tok-4", o, d); },
     "GET", "/marvo-server//app/prizes/spin/1", withToken("tok-4")},
    {"series search, three words", [](auto& b, auto& o, auto& d) { b.searchAthletes("Mary", "Ann Smith", o, d); },
     "GET", "/marvo-server/raceresults/seriessearch?name=Mary%20Ann%20Smith&series=1", json},
};
// clang-format on

TEST_F(BackendTest, EveryOperationGoesOutExactlyAsTheServiceExpects)
{
    for (const WireCase& row : wireCases) {
        SCOPED_TRACE(row.what);
        // The server keeps the requests of earlier rows, so this count marks where the present
        // row's begin.
        const qsizetype before = server.requests().size();
        bool answered = false;
        row.send(backend, owner, Done{[&] { answered = true; }});
        // Ends the whole test on a timeout; the lines below need a request that has been received.
        ASSERT_TRUE(testing_support::waitFor([&] { return answered; }));

        const QList<demo::Request> received = server.requests().mid(before);
        // Catches a request sent twice as well as one never sent, and guards first(), which must
        // not be called on an empty list.
        ASSERT_EQ(received.size(), 1);
        const demo::Request& request = received.first();
        EXPECT_EQ(request.method, row.method);
        EXPECT_EQ(request.target, row.target);
        // A copy, because the rows are const and sorting works in place.
        demo::Headers expected = row.headers;
        std::ranges::sort(expected);
        EXPECT_EQ(ownHeaders(request), expected);
        if (row.body.isEmpty()) {
            // No bytes at all are allowed here; even an empty JSON object "{}" would fail.
            EXPECT_EQ(request.body, QByteArray());
        } else {
            // Compared as parsed objects, so key order and spacing do not matter. A body that is
            // not JSON parses to an empty object, fails here and is printed raw.
            EXPECT_EQ(QJsonDocument::fromJson(request.body).object(), row.body)
                << request.body.data();
        }
    }
}

// Has no expected request, since none may go out.
struct RefusedCase {
    const char* what;
    Send send;
};

// clang-format off
const std::vector<RefusedCase> refusedCases = {
    {"bib \"..\" by event id", [](auto& b, auto& o, auto& d) { b.GetResultsByIdAndBib(203, "..", o, d); }},
    {"bib \".\" by event id", [](auto& b, auto& o, auto& d) { b.GetResultsByIdAndBib(203, ".", o, d); }},
    {"event name \".\"", [](auto& b, auto& o, auto& d) { b.GetResultsByBib(".", "1042", o, d); }},
    {"event name \"..\"", [](auto& b, auto& o, auto& d) { b.GetResultsByBib("..", "1042", o, d); }},
    {"bib \"..\" by event name", [](auto& b, auto& o, auto& d) { b.GetResultsByBib("Spring Run", "..", o, d); }},
};
// clang-format on

TEST_F(BackendTest, ADotSegmentFailsTheRequestWithoutSendingIt)
{
    for (const RefusedCase& row : refusedCases) {
        SCOPED_TRACE(row.what);
        int calls = 0;
        row.send(backend, owner, Done{[&] { ++calls; }});
        // A refusal must reach the caller in the same order as a real reply: first the request
        // function returns, then the handler runs.
        EXPECT_EQ(calls, 0) << "the handler ran inside the request function";
        // Waiting here also keeps the counter alive until the handler that refers to it has run.
        ASSERT_TRUE(testing_support::waitFor([&] { return calls > 0; }));
    }
    // The same refusal once more with a typed handler, because Done throws the reply's content
    // away.
    Catch<std::optional<shell::RaceResult>> refused;
    backend.GetResultsByIdAndBib(203, "..", owner, refused.handler());
    ASSERT_TRUE(refused.arrived());
    EXPECT_TRUE(refused.reply->isError);
    // A refusal must carry a text of its own, as there is no answer from the server to take one
    // from.
    EXPECT_FALSE(refused.reply->failure.isEmpty());
    EXPECT_FALSE(refused.reply->value.has_value());

    // Dots that make no dot segment go out as they are.
    Catch<std::optional<shell::RaceResult>> dots;
    // Three dots are an ordinary path segment, so only "." and ".." may be refused.
    backend.GetResultsByIdAndBib(203, "...", owner, dots.handler());
    ASSERT_TRUE(dots.arrived());
    EXPECT_FALSE(dots.reply->isError);
    // Covers the whole test: five rows and one more refused call came before, and the server has
    // still seen just the request with three dots.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().target, "/marvo-server/raceresults/byIdAndBib/203/...");
}

TEST_F(BackendTest, ARefusalReachesNoHandlerWhoseOwnerHasEnded)
{
    int calls = 0;
    {
        // Ends at the closing brace, right after the call and before the event loop runs again, so
        // the posted refusal finds its owner gone.
        engine::Lifetime page;
        // The counter outlives the page on purpose: a handler that ran after all would be counted,
        // not lost.
        backend.GetResultsByBib("..", "1042", page, [&](const auto&) { ++calls; });
    }
    // A reply that comes later than the refusal was posted.
    Catch<std::vector<shell::RaceImage>> later;
    backend.GetPhotosByEvent(203, owner, later.handler());
    // Without this wait the count below would be zero simply because nothing had been delivered
    // yet.
    ASSERT_TRUE(later.arrived());
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace shell_tests
