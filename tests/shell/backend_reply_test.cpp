#include "backend_fixture.h"
#include "standins/samples.h"
#include "standins/stand_ins.h"

namespace shell_tests {
namespace {

using shell::RaceImage;
using shell::RaceResult;
using shell::StatusReply;

struct BodyCase {
    const char* what;
    QByteArray body;
    QByteArray contentType;
    bool isJson;
    bool isList;
    bool isBlank;   ///< JSON null or the empty text.
    size_t photos;  ///< Elements of a list reply.
    bool hasResult; ///< Whether a single-record lookup finds a result.
};

// clang-format off
const std::vector<BodyCase> bodyCases = {
    {"empty list",       "[]",                                   "application/json", true,  true,  false, 0, false},
    {"list of two",      R"([{"id":1,"filePath":"a"},{"id":2}])", "application/json", true,  true,  false, 2, false},
    {"list of a result", R"([{"id":5,"bib":1042}])",             "application/json", true,  true,  false, 1, false},
    {"a result",         R"({"id":5,"bib":1042})",               "application/json", true,  false, false, 0, true},
    {"error object",     R"({"error":"NotFound"})",              "application/json", true,  false, false, 0, false},
    {"empty object",     "{}",                                   "application/json", true,  false, false, 0, false},
    {"empty text",       R"("")",                                "application/json", true,  false, true,  0, false},
    {"null",             "null",                                 "application/json", true,  false, true,  0, false},
    {"HTML page",        "<html><body>Bad Gateway</body></html>", "text/html",       false, false, false, 0, false},
    {"empty body",       "",                                     "application/json", false, false, false, 0, false},
    {"two values",       "[],[]",                                "application/json", false, false, false, 0, false},
    {"list amid blanks", " \r\n[{\"id\":1}]\n ",                 "application/json", true,  true,  false, 1, false},
    {"a list cut short", R"([{"id":1},)",                        "application/json", false, false, false, 0, false},
};
// clang-format on

TEST_F(BackendTest, ListAndSingleRecordRepliesDecodeByTheShapeOfTheBody)
{
    for (const BodyCase& row : bodyCases) {
        SCOPED_TRACE(row.what);
        const demo::Reply reply{.body = row.body, .contentType = row.contentType};
        server.answer("raceimages/search", reply);
        server.answer("raceresults/bybib", reply);

        Catch<std::vector<RaceImage>> photos;
        Catch<std::optional<RaceResult>> result;
        backend.GetPhotosByEvent(101, owner, photos.handler());
        backend.GetResultsByBib("Golden Bay Marathon", "1042", owner, result.handler());
        ASSERT_TRUE(photos.arrived() && result.arrived());

        EXPECT_FALSE(photos.reply->isError);
        EXPECT_EQ(photos.reply->status, 200);
        EXPECT_EQ(photos.reply->isJson, row.isJson);
        EXPECT_EQ(photos.reply->isList, row.isList);
        EXPECT_EQ(photos.reply->isBlank, row.isBlank);
        EXPECT_EQ(photos.reply->value.size(), row.photos);
        EXPECT_EQ(result.reply->value.has_value(), row.hasResult);
        if (row.hasResult) {
            EXPECT_EQ(result.reply->value->bib, "1042");
        }
    }
}

TEST_F(BackendTest, TheTokenHeaderAndTheStatusCodeArePassedThrough)
{
    // The service's header names may come in any case.
    server.answer("app/token/generate", {.status = 201,
                                         .body = R"({"status":"success","time":"t"})",
                                         .headers = {{"x-razurivod", "tok/+= 1"}}});
    server.answer("/app/password/reset", {.status = 404, .body = R"({"error":"ResetError"})"});
    server.answer("raceimages/api", {.status = 201, .body = "<html>created</html>"});

    Catch<StatusReply> signIn;
    Catch<StatusReply> reset;
    Catch<std::monostate> notice;
    backend.loginUser("demo@raceapp.example", "finishline", owner, signIn.handler());
    backend.forgotPW("nobody@raceapp.example", owner, reset.handler());
    backend.uploadNotice("http://s3.example/trevaneImages/1.png", 101, {}, owner, notice.handler());
    ASSERT_TRUE(signIn.arrived() && reset.arrived() && notice.arrived());

    EXPECT_EQ(signIn.reply->status, 201);
    EXPECT_EQ(signIn.reply->token, "tok/+= 1");
    EXPECT_EQ(signIn.reply->value.status, "success");
    EXPECT_EQ(signIn.reply->value.time, "t");
    EXPECT_EQ(signIn.reply->value.error, std::nullopt);

    EXPECT_FALSE(reset.reply->isError) << "an error status is a reply like any other";
    EXPECT_EQ(reset.reply->status, 404);
    EXPECT_EQ(reset.reply->token, std::nullopt);
    EXPECT_EQ(reset.reply->value.error, "ResetError");
    EXPECT_EQ(reset.reply->value.status, std::nullopt);

    EXPECT_FALSE(notice.reply->isError);
    EXPECT_EQ(notice.reply->status, 201);
}

TEST_F(BackendTest, AReplyCutShortIsAFailureAndDecodesNothing)
{
    server.answer("app/token/generate", {.body = R"({"status":"success","time":"t"})",
                                         .headers = {{"X-RazuRivod", "tok"}},
                                         .cutShort = true});
    Catch<StatusReply> signIn;
    backend.loginUser("demo@raceapp.example", "finishline", owner, signIn.handler());
    ASSERT_TRUE(signIn.arrived());

    EXPECT_TRUE(signIn.reply->isError);
    EXPECT_FALSE(signIn.reply->failure.isEmpty());
    EXPECT_FALSE(signIn.reply->failure.contains("finishline"));
    EXPECT_EQ(signIn.reply->token, std::nullopt);
    EXPECT_EQ(signIn.reply->value.status, std::nullopt);
    EXPECT_FALSE(signIn.reply->isJson);
}

TEST_F(BackendTest, AReplyAfterItsOwnerEndedReachesNoHandler)
{
    server.hold("raceimages/search");
    int calls = 0;
    auto probe = std::make_shared<int>(0);
    const std::weak_ptr<int> handlerAlive = probe;
    {
        engine::Lifetime page;
        backend.GetPhotosByEvent(101, page, [&calls, probe](const auto&) { ++calls; });
        probe.reset();
        ASSERT_TRUE(testing_support::waitFor([&] { return !server.requests().isEmpty(); }));
    }
    server.release("raceimages/search");

    // The exchange ends, and lets go of the handler, without calling it.
    ASSERT_TRUE(testing_support::waitFor([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return handlerAlive.expired();
    }));
    EXPECT_EQ(calls, 0);
}

TEST(BackendAgainstStandIns, RealisticRepliesDecodeIntoRecords)
{
    demo::StandIns standIns(QDateTime(QDate(2024, 5, 1), QTime(9, 0)));
    platform::Http http;
    shell::Backend backend(http, (standIns.backend().url() + "/marvo-server/").toUtf8());
    engine::Lifetime owner;
    using demo::sample::demoAccount;
    using demo::sample::demoRunner;

    Catch<StatusReply> signIn;
    Catch<std::optional<RaceResult>> found;
    Catch<std::optional<RaceResult>> unknown;
    backend.loginUser(demoAccount.email, demoAccount.password, owner, signIn.handler());
    backend.GetResultsByIdAndBib(demo::sample::bigRace.id, demoRunner.bib, owner, found.handler());
    backend.GetResultsByIdAndBib(demo::sample::bigRace.id, demo::sample::unknownBib, owner,
                                 unknown.handler());
    ASSERT_TRUE(signIn.arrived() && found.arrived() && unknown.arrived());
    EXPECT_EQ(signIn.reply->token, demoAccount.token);
    ASSERT_TRUE(found.reply->value);
    EXPECT_EQ(found.reply->value->bib, demoRunner.bib);
    EXPECT_EQ(found.reply->value->firstname, demoRunner.firstName);
    EXPECT_FALSE(found.reply->value->timeofficialdisplay.isEmpty());
    EXPECT_TRUE(unknown.reply->isList);
    EXPECT_FALSE(unknown.reply->value);

    Catch<shell::UserSummary> user;
    backend.GetUserDetailsShort(*signIn.reply->token, owner, user.handler());
    ASSERT_TRUE(user.arrived());
    EXPECT_EQ(user.reply->value.firstname, demoAccount.firstName);
    ASSERT_TRUE(user.reply->value.results);
    ASSERT_FALSE(user.reply->value.results->empty());
    EXPECT_TRUE(user.reply->value.results->front().event.has_value());
}

TEST_F(BackendTest, ASignInOrARegistrationSentOnToAnotherOriginIsRefusedUnheard)
{
    demo::Server elsewhere;
    elsewhere.answer("", {.body = R"({"status":"success"})",
                          .headers = {{"X-RazuRivod", "the other origin's token"}}});
    for (const int status : {307, 308}) {
        SCOPED_TRACE(status);
        server.answer("app/token/", [&](const demo::Request& request) {
            return demo::redirectTo(elsewhere.url().toUtf8() + request.target, status);
        });
        Catch<StatusReply> signIn;
        Catch<StatusReply> registration;
        backend.loginUser("runner@raceapp.example", "hunter2", owner, signIn.handler());
        backend.RegisterUserMinimal("runner@raceapp.example", "hunter2", "Ada", "Ray", owner,
                                    registration.handler());
        ASSERT_TRUE(signIn.arrived() && registration.arrived());
        for (const auto* reply : {signIn.reply.get(), registration.reply.get()}) {
            EXPECT_TRUE(reply->isError);
            EXPECT_FALSE(reply->token);
        }
    }
    EXPECT_TRUE(elsewhere.requests().isEmpty()) << "the e-mail and password went elsewhere";
}

} // namespace
} // namespace shell_tests
