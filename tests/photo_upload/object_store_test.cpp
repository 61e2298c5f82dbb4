/*
 * Puts, reads, lists and deletes objects on a live s3rver process, once through the blocking calls
 * and once through the callbacks. A test calls the fixture's helpers, and run() picks the form
 * from the test parameter, so one test body holds both forms to the same expectations. GoogleTest
 * builds the fixture anew for each test, which therefore starts with its own server and an empty
 * bucket. SetUp stops a test whose server did not start, before a request is made to port 0.
 */
#include "engine/clock.h"
#include "photo_upload/object_store.h"
#include "s3rver.h"
#include "support/log_capture.h"
#include "support/unprivileged.h"
#include "support/wait.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using photo_upload::BucketHandle;
using photo_upload::ListQuery;
using photo_upload::RequestResult;
using photo_upload::XmlValue;

enum class Form { Blocking, Callback };

// GoogleTest finds this overload by argument lookup and uses it to print the parameter in failure
// messages, so it must stay in the same namespace as Form.
void PrintTo(Form form, std::ostream* out)
{
    *out << (form == Form::Blocking ? "blocking" : "with a callback");
}

/// Every operation in one form, against s3rver.
class StoreRoundTrip : public ::testing::TestWithParam<Form> {
protected:
    // A fatal failure here keeps the test body from running, so a machine without node reports
    // that one reason and not a row of failed requests.
    void SetUp() override { ASSERT_TRUE(s3rver.problem.isEmpty()) << s3rver.problem.toStdString(); }

    /// Runs an operation in the form under test; the callback form waits for its reply.
    template <typename Blocking, typename WithCallback>
    RequestResult run(Blocking blocking, WithCallback withCallback)
    {
        if (GetParam() == Form::Blocking)
            return blocking();
        std::optional<RequestResult> got;
        // The reply lands in a local, so this function has to wait before it returns. If no reply
        // comes in time, the expectation fails and the caller gets an empty result, which code()
        // turns into 0.
        withCallback(owner, [&](const RequestResult& result) { got = result; });
        EXPECT_TRUE(testing_support::waitFor([&] { return got.has_value(); }));
        return got.value_or(RequestResult{});
    }

    // Gives the HTTP status, or 0 when there was no response. A 404 is still an answer from the
    // store and must not set isError, so tests that expect a refusal can use this helper too.
    int code(const RequestResult& result) const
    {
        EXPECT_FALSE(result.isError) << result.errorMessage.toStdString();
        return result.response ? result.response->code : 0;
    }

    // Both lambdas must name the same operation with the same arguments, as run() calls just one
    // of them. The second takes its owner and callback as parameters, and its owner hides the
    // fixture's member of that name.
    RequestResult list(const ListQuery& query)
    {
        return run([&] { return bucket.list(query); },
                   [&](auto& owner, auto done) { bucket.list(query, owner, done); });
    }
    RequestResult head(const QString& key)
    {
        return run([&] { return bucket.head(key); },
                   [&](auto& owner, auto done) { bucket.head(key, {}, owner, done); });
    }
    RequestResult get(const QString& key)
    {
        return run([&] { return bucket.get(key); },
                   [&](auto& owner, auto done) { bucket.get(key, {}, owner, done); });
    }
    RequestResult get_file(const QString& key, const QString& path)
    {
        return run([&] { return bucket.get_file(key, path); },
                   [&](auto& owner, auto done) { bucket.get_file(key, path, {}, owner, done); });
    }
    RequestResult put(const QString& key, const QByteArray& body,
                      const platform::Headers& headers = {})
    {
        return run([&] { return bucket.put(key, body, headers); },
                   [&](auto& owner, auto done) { bucket.put(key, body, headers, owner, done); });
    }
    RequestResult put_file(const QString& key, const QString& path)
    {
        return run([&] { return bucket.put_file(key, path); },
                   [&](auto& owner, auto done) { bucket.put_file(key, path, {}, owner, done); });
    }
    RequestResult delete_(const QString& key)
    {
        return run([&] { return bucket.delete_(key); },
                   [&](auto& owner, auto done) { bucket.delete_(key, owner, done); });
    }

    // Returns the keys in the order of the reply. A result without a parsed bucket, or a bucket
    // without "Contents", gives an empty list, so a listing that failed looks like an empty one
    // here.
    static std::vector<QString> keysOf(const RequestResult& listed)
    {
        std::vector<QString> keys;
        if (const XmlValue* contents = listed.bucket ? listed.bucket->field("Contents") : nullptr)
            for (const XmlValue& entry : contents->items())
                keys.push_back(entry.field("Key")->text());
        return keys;
    }

    // The order of these members matters. The server comes first because its constructor waits
    // until the port is known, and the store's address is built from that port. Members are
    // destroyed in reverse, so the owner of the callbacks goes before the store, the HTTP client
    // and the server process.
    store_tests::S3rver s3rver{"dirizuziz"};
    engine::Clock clock;
    platform::async_http http;
    photo_upload::s3 store{http, clock, QString("s3.localhost:%1").arg(s3rver.port)};
    // The credentials are set on the store before the bucket handle is taken from it, so the
    // handle never exists without them.
    BucketHandle bucket = [this] {
        store.credentials = {store_tests::S3rver::keyId, "S3RVER"};
        return store.getBucket("dirizuziz");
    }();
    engine::Lifetime owner;
    QTemporaryDir folder;
};

TEST_P(StoreRoundTrip, EveryOperation)
{
    EXPECT_EQ(bucket.host, QString("dirizuziz.s3.localhost:%1").arg(s3rver.port));
    EXPECT_EQ(code(put("trevaneImages/1.png", "first photo", {{"x-amz-meta-bibs", "1042 1001"}})),
              200);
    QFile photo(folder.filePath("savedImage.png"));
    // The length 16 covers the 8 bytes up to the second line feed, the 7 of " second" and the
    // literal's closing zero byte. The upload thus holds bytes that text handling would change or
    // cut off.
    ASSERT_TRUE(photo.open(QIODevice::WriteOnly));
    photo.write(QByteArray("\x89PNG\r\n\x1a\n second", 16));
    photo.close();
    EXPECT_EQ(code(put_file("trevaneImages/2.png", photo.fileName())), 200);
    EXPECT_EQ(code(put("path/3.png", "elsewhere")), 200);

    const RequestResult headed = head("trevaneImages/1.png");
    EXPECT_EQ(code(headed), 200);
    // "first photo" has 11 bytes. A HEAD reply has no body, so the size can only come from this
    // header.
    EXPECT_EQ(headed.response->headers.at("content-length"), "11");
    EXPECT_EQ(headed.response->headers.at("x-amz-meta-bibs"), "1042 1001");
    EXPECT_TRUE(headed.response->status.startsWith("HTTP/1.1 200"));

    const RequestResult got = get("trevaneImages/2.png");
    EXPECT_EQ(code(got), 200);
    EXPECT_EQ(got.response->body, QByteArray("\x89PNG\r\n\x1a\n second", 16));

    const QString copy = folder.filePath("copy.png");
    const RequestResult fetched = get_file("trevaneImages/1.png", copy);
    EXPECT_EQ(code(fetched), 200);
    EXPECT_EQ(fetched.bodyFilePath, copy);
    QFile copied(copy);
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.readAll(), "first photo");

    // With no prefix the listing covers the whole bucket, and the keys come back sorted by name,
    // not in the order of upload: path/3.png was put last and is listed first.
    EXPECT_EQ(keysOf(list({})),
              (std::vector<QString>{"path/3.png", "trevaneImages/1.png", "trevaneImages/2.png"}));
    // Two keys match the prefix and one is allowed, so the page holds 1.png and must say that it
    // is truncated.
    const RequestResult page = list({.prefix = "trevaneImages/", .maxKeys = 1});
    EXPECT_EQ(keysOf(page), std::vector<QString>{"trevaneImages/1.png"});
    EXPECT_EQ(page.bucket->field("IsTruncated")->text(), "true");
    // The marker itself is left out: the listing goes on after 1.png and holds 2.png alone.
    EXPECT_EQ(keysOf(list({.prefix = "trevaneImages/", .marker = "trevaneImages/1.png"})),
              std::vector<QString>{"trevaneImages/2.png"});
    // A delimiter folds keys that share the part up to the first slash. All three keys have a
    // slash, so no "Contents" remain, and the two folders path/ and trevaneImages/ are left as
    // common prefixes.
    const RequestResult folders = list({.delimiter = "/"});
    EXPECT_FALSE(folders.bucket->field("Contents"));
    ASSERT_TRUE(folders.bucket->field("CommonPrefixes"));
    EXPECT_EQ(folders.bucket->field("CommonPrefixes")->items().size(), 2u);

    EXPECT_EQ(code(delete_("trevaneImages/1.png")), 204);
    EXPECT_EQ(code(head("trevaneImages/1.png")), 404);
    // The target is the file of the earlier download. A 404 has a body of its own, and that must
    // neither be reported as a downloaded file nor take the place of the photo.
    const RequestResult missing = get_file("trevaneImages/1.png", copy);
    EXPECT_EQ(code(missing), 404);
    EXPECT_FALSE(missing.bodyFilePath);
    ASSERT_TRUE(copied.seek(0));
    EXPECT_EQ(copied.readAll(), "first photo");
    EXPECT_EQ(keysOf(list({.prefix = "trevaneImages/"})),
              std::vector<QString>{"trevaneImages/2.png"});
}

TEST_P(StoreRoundTrip, AFileThatCannotBeReadSendsNothing)
{
    // The local file is missing, so the failure comes before any exchange: the result is an error
    // and has no response. The empty listing shows that no empty object was made under the key
    // either.
    const RequestResult result = put_file("trevaneImages/9.png", folder.filePath("missing.png"));
    EXPECT_TRUE(result.isError);
    EXPECT_FALSE(result.response);
    EXPECT_TRUE(keysOf(list({})).empty());
}

TEST_P(StoreRoundTrip, AFileThatCannotBeWrittenIsAnErrorAndTheOldOneStays)
{
    ASSERT_EQ(code(put("a.png", "new content")), 200);
    const QString target = folder.filePath("kept.png");
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.write("old content");
    kept.close();
    // The folder refuses new files, so the replacement cannot be made beside the old one.
    const auto all = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                     QFile::WriteOther | QFile::ExeOther;
    // The target itself stays writable for everyone. A download that wrote straight into it would
    // succeed and be caught by the check of the old content at the end.
    QFile::setPermissions(target, all);
    QFile::setPermissions(folder.path(), all & ~(QFile::WriteOwner | QFile::WriteOther));
    RequestResult result;
    {
        // Root is not bound by folder permissions, so the download runs without such rights. The
        // scope ends before the permissions are put back.
        const testing_support::Unprivileged unprivileged;
        result = get_file("a.png", target);
    }
    // The owner needs write access to the folder again, or the temporary folder could not be
    // removed with its content.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(result.isError);
    EXPECT_FALSE(result.bodyFilePath);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "old content");
}

TEST_P(StoreRoundTrip, TheTraceShowsEachExchangeAndNoSecret)
{
    {
        // The inner scope ends this capture before the next one begins, so the lines of the first
        // upload cannot count in the second check. Tracing is on here without being asked for.
        const testing_support::LogCapture log;
        EXPECT_EQ(code(put("trevaneImages/7.png", "seven")), 200);
        const QString url = "http://" + bucket.host + "/trevaneImages/7.png";
        EXPECT_TRUE(log.contains("PUT " + url)) << log.lines().join('\n').toStdString();
        EXPECT_TRUE(log.contains("Content-MD5: "));
        EXPECT_TRUE(log.contains("HTTP/1.1 200"));
        EXPECT_EQ(code(head("trevaneImages/none.png")), 404);
        EXPECT_TRUE(log.contains("HTTP/1.1 404"));
        // The key id and the secret are the same word on this server, so one search covers both.
        // The other two entries would show the signature header by its name or by the start of its
        // value.
        for (const char* secret : {"S3RVER", "Authorization", "AWS "})
            EXPECT_FALSE(log.contains(secret)) << secret;
    }
    const testing_support::LogCapture log;
    store.isDebug = false;
    put("trevaneImages/9.png", "nine");
    EXPECT_FALSE(log.contains("trevaneImages/9.png"));
}

// The empty prefix and the name function give test names such as
// StoreRoundTrip.EveryOperation/Blocking. GoogleTest accepts only letters, digits and underscores
// from the name function, so PrintTo's "with a callback" could not serve here.
INSTANTIATE_TEST_SUITE_P(, StoreRoundTrip, ::testing::Values(Form::Blocking, Form::Callback),
                         [](const auto& info) {
                             return info.param == Form::Blocking ? "Blocking" : "WithCallback";
                         });

} // namespace
