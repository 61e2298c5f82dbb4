/*
 * Checks how XML replies of a bucket store become XmlValue trees of tables, lists and texts. The
 * helpers at the top build listing documents and read the keys back. The tests then cover the two
 * ways in: listingOf, for a bucket's listing or error reply, and convertXml, for any document.
 * Both give nothing for input they refuse, so each result is asserted before it is read.
 */
#include "photo_upload/bucket_listing.h"

#include <gtest/gtest.h>

namespace {

using photo_upload::XmlValue;

// `inside` goes in as raw XML just before the closing tag. The declaration has to be the very
// first characters of the document, so nothing may be put before it.
QByteArray listing(const QByteArray& inside)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<ListBucketResult xmlns="http://s3.amazonaws.com/doc/2006-03-01/">
  <Name>dirizuziz</Name><Prefix>trevaneImages/</Prefix><Marker></Marker>
  <MaxKeys>1000</MaxKeys><IsTruncated>false</IsTruncated>)" +
           inside + "\n</ListBucketResult>";
}

// `key` isn't escaped, so it must hold no "<" or "&". The quotes of the ETag are escaped to show
// that they come back decoded.
QByteArray object(const char* key)
{
    return QByteArray("<Contents><Key>") + key +
           "</Key><Size>3</Size><ETag>&quot;9001&quot;</ETag></Contents>";
}

// No Contents gives no keys. Every entry is expected to have a Key, since the pointer is used
// unchecked.
std::vector<QString> keysOf(const XmlValue& bucket)
{
    std::vector<QString> keys;
    if (const XmlValue* contents = bucket.field("Contents"))
        for (const XmlValue& entry : contents->items())
            keys.push_back(entry.field("Key")->text());
    return keys;
}

struct ListingCase {
    const char* what;
    QByteArray body;
    std::vector<QString> keys;
    // Tells a missing field from an empty list, as `keys` is empty for both.
    bool hasContents;
};

// The row with one object is the one that matters: an element that occurs once could as well
// become a plain table, and code that walks items() would then find no list.
TEST(BucketListing, ContentsAreAlwaysAListWhenPresent)
{
    const std::vector<ListingCase> cases = {
        {"no object", listing(""), {}, false},
        {"one object", listing(object("a.png")), {"a.png"}, true},
        {"three objects", listing(object("a") + object("b") + object("c")), {"a", "b", "c"}, true},
    };
    for (const ListingCase& row : cases) {
        SCOPED_TRACE(row.what);
        const auto bucket = photo_upload::listingOf(row.body);
        ASSERT_TRUE(bucket);
        EXPECT_EQ(keysOf(*bucket), row.keys);
        EXPECT_EQ(bucket->field("Contents") != nullptr, row.hasContents);
        if (row.hasContents) {
            EXPECT_EQ(bucket->field("Contents")->kind(), XmlValue::Kind::List);
        }
    }
}

TEST(BucketListing, ConvertsFieldsTextsAndEmptyElements)
{
    const auto bucket = photo_upload::listingOf(
        listing(object("a.png") + "<CommonPrefixes><Prefix>trevaneImages/2024/</Prefix>"
                                  "</CommonPrefixes>"));
    ASSERT_TRUE(bucket);
    EXPECT_EQ(bucket->field("Name")->text(), "dirizuziz");
    EXPECT_EQ(bucket->field("xmlns")->text(), "http://s3.amazonaws.com/doc/2006-03-01/");
    // An empty element is present but false; it is neither a missing field nor an empty text.
    EXPECT_TRUE(bucket->field("Marker")->isFalse());
    EXPECT_EQ(bucket->field("MaxKeys")->text(), "1000");
    EXPECT_EQ(bucket->field("Contents")->items()[0].field("ETag")->text(), "\"9001\"");

    const XmlValue* prefixes = bucket->field("CommonPrefixes");
    ASSERT_TRUE(prefixes);
    // CommonPrefixes is a list even with a single element, just as Contents is.
    ASSERT_EQ(prefixes->items().size(), 1u);
    EXPECT_EQ(prefixes->items()[0].field("Prefix")->text(), "trevaneImages/2024/");
}

// Attributes, children and the element's own text become fields side by side, the text under
// "value" with its blanks kept. The two Slot elements share a name and become one list in document
// order, while a lone attribute stays a plain text.
TEST(BucketListing, AttributesAndTextOfOneElementShareItsTable)
{
    const auto value = photo_upload::convertXml(
        R"(<Tag kind="bib" note="a &amp; b">  1042 <Slot>1</Slot><Slot>3</Slot></Tag>)");
    ASSERT_TRUE(value);
    EXPECT_EQ(*value, XmlValue::table(
                          {{"kind", XmlValue::text("bib")},
                           {"note", XmlValue::text("a & b")},
                           {"value", XmlValue::text("  1042 ")},
                           {"Slot", XmlValue::list({XmlValue::text("1"), XmlValue::text("3")})}}));
}

// listingOf doesn't insist on a ListBucketResult root, so a caller can read the store's Code from
// an error reply. An empty body, unclosed HTML and JSON give nothing.
TEST(BucketListing, AnErrorDocumentConvertsAndNonXmlGivesNothing)
{
    const auto error = photo_upload::listingOf(
        "<Error><Code>SignatureDoesNotMatch</Code><Message>Check your key.</Message></Error>");
    ASSERT_TRUE(error);
    EXPECT_EQ(error->field("Code")->text(), "SignatureDoesNotMatch");

    for (const QByteArray& body : {QByteArray(), QByteArray("<html><body>Bad gateway"),
                                   QByteArray("{\"error\": \"InvalidToken\"}")}) {
        SCOPED_TRACE(body.data());
        EXPECT_FALSE(photo_upload::listingOf(body));
    }
}

TEST(BucketListing, ADocumentNestedPastAThousandElementsIsRefusedNotOverflowingTheStack)
{
    // nested(2) is "<a><a>x</a></a>", so `depth` counts the root as well.
    const auto nested = [](int depth) {
        return QByteArray("<a>").repeated(depth) + "x" + QByteArray("</a>").repeated(depth);
    };
    const auto deepest = photo_upload::convertXml(nested(1000));
    ASSERT_TRUE(deepest);
    // The root's name is no field: "a" here is the second element, a table because it holds the
    // third.
    EXPECT_EQ(deepest->field("a")->kind(), XmlValue::Kind::Table);
    // One level more than the deepest accepted, which pins the limit from both sides.
    EXPECT_FALSE(photo_upload::convertXml(nested(1001)));
    EXPECT_FALSE(photo_upload::listingOf(nested(300'000)));
}

} // namespace
