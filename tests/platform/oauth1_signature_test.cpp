/*
 * Checks OAuth 1 signing by giving the same requests, credentials and stamp to our signer and to a
 * Python script built on oauthlib. Each case travels to the script as JSON, and both resulting
 * headers are parsed into maps, so the order of parameters does not matter. The stamp is fixed for
 * that comparison, and a separate test covers the making of fresh stamps.
 */
#include "platform/oauth1.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace platform;

/// Signs the request with oauthlib, a signer that we did not write, and gives its Authorization
/// header. Debian's interpreter, which has Debian's python3-oauthlib.
constexpr const char* signer = R"py(
import json, sys
from urllib.parse import urlencode
from oauthlib.oauth1 import Client, SIGNATURE_HMAC
case = json.loads(sys.argv[1])
client = Client(case["consumerKey"], client_secret=case["consumerSecret"],
                resource_owner_key=case["token"] or None,
                resource_owner_secret=case["tokenSecret"] or None,
                callback_uri=case["callback"] or None, verifier=case["verifier"] or None,
                signature_method=SIGNATURE_HMAC, nonce=case["nonce"],
                timestamp=str(case["timestamp"]))
body = urlencode([tuple(pair) for pair in case["body"]]) if case["body"] else None
headers = {"Content-Type": "application/x-www-form-urlencoded"} if body else {}
uri, signed, _ = client.sign(case["url"], http_method=case["method"], body=body, headers=headers)
print(signed["Authorization"])
)py";

// One request to sign; `what` names it in the trace of a failure.
struct Case {
    const char* what;
    oauth1::Request request;
    oauth1::Credentials credentials;
};

// Gives the header as oauthlib writes it. Fields that the case lacks go over as empty strings,
// which the script's `or None` turns into absent parameters. If Python does not start or finish,
// the result lacks a signature and the caller's ASSERT stops the test.
QString oauthlibAuthorization(const Case& row, const oauth1::Stamp& stamp)
{
    // Pairs in an array keep the order of the body's fields and any repeated name; a JSON object
    // would lose both.
    QJsonArray body;
    for (const auto& [name, value] : row.request.body)
        body.append(QJsonArray{name, value});
    // The URL goes over fully encoded so that escapes survive: the token a%2Bb must not arrive as
    // a+b, where the plus could be read as a space.
    const QJsonObject input{
        {"method", QString(row.request.method)},
        {"url", row.request.url.toString(QUrl::FullyEncoded)},
        {"body", body},
        {"consumerKey", row.credentials.consumerKey},
        {"consumerSecret", row.credentials.consumerSecret},
        {"token", row.credentials.token},
        {"tokenSecret", row.credentials.tokenSecret},
        {"callback", fieldOf(row.request.protocol, "oauth_callback")},
        {"verifier", fieldOf(row.request.protocol, "oauth_verifier")},
        {"nonce", stamp.nonce},
        {"timestamp", stamp.timestamp},
    };
    QProcess python;
    // With -c the script is the program text, so the JSON after it becomes sys.argv[1].
    python.start("/usr/bin/python3",
                 {"-c", signer, QJsonDocument(input).toJson(QJsonDocument::Compact)});
    python.waitForFinished(30'000);
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed();
}

/// The parameters of an Authorization header, decoded, whatever their order.
QMap<QString, QString> parametersOf(const QString& header)
{
    QMap<QString, QString> parameters;
    // Matches name="value" with the value running to the next quote. The leading scheme word has
    // no equals sign after it and is passed over.
    static const QRegularExpression item(R"re(([A-Za-z_]+)="([^"]*)")re");
    for (const auto& match : item.globalMatch(header))
        parameters.insert(match.captured(1), QUrl::fromPercentEncoding(match.captured(2).toUtf8()));
    return parameters;
}

TEST(OAuth1Signature, AgreesWithAnIndependentSigner)
{
    const oauth1::Credentials consumer{"demo-consumer-key", "demo-consumer-secret", {}, {}};
    // The secret holds a slash, a plus and equals signs, all of which must be percent-encoded in
    // the signing key.
    const oauth1::Credentials user{"demo-consumer-key", "demo-consumer-secret",
                                   "4815162342-demo-access-token", "demo/access+secret=="};
    const std::vector<Case> cases = {
        {"request token with a callback",
         {"POST",
          QUrl("https://api.twitter.example/oauth/request_token"),
          {},
          {{"oauth_callback", "http://127.0.0.1:40123/return/twitter?from=app"}}},
         consumer},
        {"access token with a verifier",
         {"POST",
          QUrl("http://127.0.0.1:40124/oauth/access_token"),
          {},
          {{"oauth_verifier", "verifier-7xq"}}},
         {"demo-consumer-key", "demo-consumer-secret", "request-1", "secret-1"}},
        {"query on a port",
         {"GET", QUrl("http://127.0.0.1:40124/2/users/4815162342/timelines/"
                      "reverse_chronological?max_results=5&pagination_token=a%2Bb")},
         user},
        {"form body with reserved and non-ASCII characters",
         {"POST",
          QUrl("https://api.twitter.example/1.1/statuses/update.json?include_entities=true"),
          {{"status", "Ladies + Gentlemen: 1:02:03 in Zürich ☀ (\"!*'\")"}, {"a", "2 & 3 = 5"}}},
         user},
    };
    // Nonce and timestamp are part of what is signed, so both signers must get the same ones for
    // their signatures to be equal.
    const oauth1::Stamp stamp{"kllo9940pd9333jh", 1318622958};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        const QMap<QString, QString> ours = parametersOf(
            QString::fromLatin1(oauth1::authorization(row.request, row.credentials, stamp)));
        const QMap<QString, QString> theirs = parametersOf(oauthlibAuthorization(row, stamp));
        ASSERT_TRUE(theirs.contains("oauth_signature"));
        EXPECT_EQ(ours.value("oauth_signature"), theirs.value("oauth_signature"));
        // Comparing whole maps also catches a parameter that only one side sends, such as an empty
        // token.
        EXPECT_EQ(ours, theirs);
    }
}

TEST(OAuth1Signature, EachFreshStampIsNew)
{
    // Both stamps get the same time, so the difference between them has to come from the nonce
    // alone.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    const oauth1::Stamp first = oauth1::Stamp::fresh(now);
    const oauth1::Stamp second = oauth1::Stamp::fresh(now);
    EXPECT_EQ(first.timestamp, 1'700'000'000);
    EXPECT_NE(first.nonce, second.nonce);
    EXPECT_GE(first.nonce.size(), 16);
}

} // namespace
