/*
 * Checks the text that a request signature covers and the Authorization header made from it,
 * without a network. stringToSign() lays out the method, digest, content type, date, x-amz headers
 * and resource. sign() then appends the header with the key id. The first test covers both steps,
 * the table varies the text alone, and the last test looks at the key id.
 */
#include "photo_upload/request_signing.h"

#include <gtest/gtest.h>

namespace {

using photo_upload::Credentials;
using platform::Headers;

// The constants below are built from this one while the program starts, in the order of their
// definitions, so it has to stay above them.
const QByteArray date = "Thu, 17 Nov 2005 18:49:58 GMT";

/// The example published with the signing scheme.
const Headers workedExample = {{"Content-MD5", "c8fdb181845a4ca6b8fec737b3581d76"},
                               {"Content-Type", "text/html"},
                               {"Date", date},
                               {"x-amz-meta-author", "foo@bar.com"},
                               {"x-amz-magic", "abracadabra"}};
const Credentials exampleCredentials{"44549EE6A50D782DC72D",
                                     "OtxrzxIsfpFjA7SwPzILwy8Bw21TLhquhboDYROV"};

TEST(RequestSigning, ReproducesThePublishedWorkedExample)
{
    // The headers go in with x-amz-meta-author first and come out with x-amz-magic first, since
    // the x-amz lines are sorted by name.
    EXPECT_EQ(photo_upload::stringToSign("PUT", "quotes", "nelson", workedExample),
              "PUT\nc8fdb181845a4ca6b8fec737b3581d76\ntext/html\n" + date +
                  "\nx-amz-magic:abracadabra\nx-amz-meta-author:foo@bar.com\n/quotes/nelson");

    platform::HttpRequest request{.method = "PUT", .headers = workedExample};
    photo_upload::sign(request, "quotes", "nelson", exampleCredentials);
    // Signing adds one header, at the end, and removes none; the tests below rely on that place
    // when they read back().
    ASSERT_EQ(request.headers.size(), workedExample.size() + 1);
    EXPECT_EQ(request.headers.back().first, "Authorization");
    EXPECT_EQ(request.headers.back().second,
              "AWS 44549EE6A50D782DC72D:jZNOcbfWmD/A/f3hSvVzXZjM2HU=");
}

struct SigningCase {
    const char* what;
    QByteArray method;
    QString key;
    Headers headers;
    QByteArray signs;
};

// A missing digest or type still takes up its line: "GET", two empty lines, then the date. An
// empty key leaves the resource at "/dirizuziz/". Content-Length is given in the second row and
// does not appear in the signed text.
const std::vector<SigningCase> signingCases = {
    {"a listing: four lines, then the bucket's resource",
     "GET",
     "",
     {{"Date", date}},
     "GET\n\n\n" + date + "\n/dirizuziz/"},
    {"the upload: the photo's digest and no content type",
     "PUT",
     "trevaneImages/1700000000.png",
     {{"Date", date}, {"Content-Length", "3"}, {"Content-MD5", "kAFQmDzST7DWlj99KOF/cg=="}},
     "PUT\nkAFQmDzST7DWlj99KOF/cg==\n\n" + date + "\n/dirizuziz/trevaneImages/1700000000.png"},
    {"header names in any case, as the store reads them",
     "PUT",
     "a",
     {{"date", date}, {"X-Amz-Meta-Author", "Ann"}, {"content-type", "image/png"}},
     "PUT\n\nimage/png\n" + date + "\nx-amz-meta-author:Ann\n/dirizuziz/a"},
    {"values unchanged, no query in the resource",
     "GET",
     "",
     {{"Date", date}, {"x-amz-b", " two  blanks "}, {"x-amz-a", "1"}},
     "GET\n\n\n" + date + "\nx-amz-a:1\nx-amz-b: two  blanks \n/dirizuziz/"},
};

TEST(RequestSigning, SignsTheFieldsOfEachRequest)
{
    for (const SigningCase& row : signingCases) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(photo_upload::stringToSign(row.method, "dirizuziz", row.key, row.headers),
                  row.signs);
    }
}

TEST(RequestSigning, CarriesTheKeyIdSetAtSigningTime)
{
    // Default credentials still sign, and a fixed marker stands where the key id would be. After
    // the id is set on the same object, the next request carries it, so the id is read at each
    // signing and not kept from the first.
    Credentials credentials;
    platform::HttpRequest undefined{.headers = {{"Date", date}}};
    photo_upload::sign(undefined, "dirizuziz", "", credentials);
    EXPECT_TRUE(undefined.headers.back().second.startsWith("AWS --UNDEFINED--:"));

    credentials.AWS_Access_Key_ID = "AKIAOTHERKEY00000001";
    platform::HttpRequest later{.headers = {{"Date", date}}};
    photo_upload::sign(later, "dirizuziz", "", credentials);
    EXPECT_TRUE(later.headers.back().second.startsWith("AWS AKIAOTHERKEY00000001:"));
}

} // namespace
