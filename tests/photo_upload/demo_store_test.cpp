#include "engine/clock.h"
#include "photo_upload/object_store.h"
#include "standins/samples.h"
#include "standins/server.h"
#include "standins/store/object_store.h"

#include <gtest/gtest.h>

namespace {

using photo_upload::Credentials;
using photo_upload::RequestResult;

/// The demo's own store, which the app's signer must satisfy without a lenient switch.
class DemoStoreTest : public ::testing::Test {
protected:
    // Runs after all the members are built, so the server, key id and secret are ready for use
    // here.
    DemoStoreTest() { demo::serveStore(server, "dirizuziz", keyId, secret); }

    photo_upload::BucketHandle bucketWith(const Credentials& credentials)
    {
        store.credentials = credentials;
        return store.getBucket("dirizuziz");
    }

    // A refusal such as 403 is still an answered exchange and not an error. Without a response the
    // code is 0, which matches no expected status.
    static int codeOf(const RequestResult& result)
    {
        EXPECT_FALSE(result.isError) << result.errorMessage.toStdString();
        return result.response ? result.response->code : 0;
    }

    // Needs a result that has a response. Gives an empty string when the body is no XML or has no
    // Code.
    static QString errorCodeOf(const RequestResult& result)
    {
        const auto document = photo_upload::convertXml(result.response->body);
        const auto* code = document ? document->field("Code") : nullptr;
        return code ? code->text() : QString();
    }

    const QString keyId = demo::sample::storeAccessKeyId;
    const QString secret = demo::sample::storeSecretKey;
    demo::Server server;
    engine::Clock clock;
    platform::async_http http;
    // Must stay below `server`, `clock` and `http`: members are built in the order of declaration,
    // and this one takes the server's port and uses the other two.
    photo_upload::s3 store{http, clock, QString("s3.localhost:%1").arg(server.port())};
};

struct RefusalCase {
    const char* what;
    Credentials credentials;
    platform::Headers headers;
    int status;
    const char* code;
};

TEST_F(DemoStoreTest, RefusesAWrongSecretKeyIdOrDigestAndStoresNothing)
{
    // The first two rows tell a known key id with a wrong secret from an id the store doesn't
    // know. The last two carry the right credentials, so the digest alone is what gets them
    // refused.
    const std::vector<RefusalCase> cases = {
        {"a wrong secret",
         {keyId, "wrong/Secret+Key/For/The/Local/Store/0001"},
         {},
         403,
         "SignatureDoesNotMatch"},
        {"the undefined credentials", {}, {}, 403, "InvalidAccessKeyId"},
        {"a digest of another body",
         {keyId, secret},
         {{"Content-MD5", "kAFQmDzST7DWlj99KOF/cg=="}},
         400,
         "BadDigest"},
        {"a digest that is none",
         {keyId, secret},
         {{"Content-MD5", "not a digest"}},
         400,
         "InvalidDigest"},
    };
    for (const RefusalCase& row : cases) {
        SCOPED_TRACE(row.what);
        const RequestResult put =
            bucketWith(row.credentials).put("trevaneImages/1.png", "photo", row.headers);
        EXPECT_EQ(codeOf(put), row.status);
        EXPECT_EQ(errorCodeOf(put), row.code);
        // Asked with the right credentials, so that 404 means the object is absent and not that
        // the question was refused.
        EXPECT_EQ(codeOf(bucketWith({keyId, secret}).head("trevaneImages/1.png")), 404);
    }
}

TEST_F(DemoStoreTest, StoresWhatIsSignedRightAndAnyoneMayReadIt)
{
    const photo_upload::BucketHandle bucket = bucketWith({keyId, secret});
    EXPECT_EQ(codeOf(bucket.put("trevaneImages/1.png", "photo",
                                {{"Content-Type", "image/png"}, {"x-amz-meta-bib", "1042"}})),
              200);
    // The target checked next has no bucket name in its path: the bucket is addressed by the host.
    // That check reads the last request received, so no other request may come between.
    const auto listing = bucket.list({.prefix = "trevaneImages/"});
    // Only the parameters given, escaped; the store signs the resource "/dirizuziz/" for it.
    EXPECT_EQ(server.requests().last().target, "/?prefix=trevaneImages%2F");
    ASSERT_TRUE(listing.bucket);
    EXPECT_EQ(listing.bucket->field("Contents")->items().at(0).field("Key")->text(),
              "trevaneImages/1.png");

    // Goes past the signer, with no credentials at all. The type and the bib must come back as
    // they were stored.
    const platform::ExchangeResult plain =
        http.request({.url = ("http://" + bucket.host + "/trevaneImages/1.png").toUtf8()});
    ASSERT_TRUE(plain.response);
    EXPECT_EQ(plain.response->code, 200);
    EXPECT_EQ(plain.response->body, "photo");
    EXPECT_EQ(plain.response->headers.at("content-type"), "image/png");
    EXPECT_EQ(plain.response->headers.at("x-amz-meta-bib"), "1042");

    for (const QByteArray method : {"PUT", "DELETE"}) {
        const platform::ExchangeResult unsigned_ = http.request(
            {.method = method, .url = ("http://" + bucket.host + "/trevaneImages/1.png").toUtf8()});
        EXPECT_EQ(unsigned_.response->code, 403) << method.data();
    }
    // Still there after the unsigned DELETE, so the 403 really kept the object.
    EXPECT_EQ(codeOf(bucket.get("trevaneImages/1.png")), 200);
    // Comes last because it leaves the wrong secret in the shared store object.
    EXPECT_EQ(codeOf(bucketWith({keyId, "wrong"}).list()), 403);
}

} // namespace
