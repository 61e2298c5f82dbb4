#include "shell/backend.h"
#include "shell/hand_over.h"
#include "support/unprivileged.h"
#include "upload_fixture.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QLocale>

namespace upload_tests {
namespace {

using demo::sample::bigRace;

// Content that cannot be decoded gives a null image, which showsTheRacePhoto() reports as false.
QImage imageOf(const QByteArray& content)
{
    return QImage::fromData(content);
}

/// Whether the picture shows the three bands of the picked photo, left to right.
bool showsTheRacePhoto(const QImage& image)
{
    const int y = image.height() / 2;
    const auto near = [](QColor got, QColor wanted) {
        // Scaling and JPEG compression shift colours a little, so each channel may be off by up to
        // 39: (220, 30, 25) still passes for pure red.
        return std::abs(got.red() - wanted.red()) < 40 &&
               std::abs(got.green() - wanted.green()) < 40 &&
               std::abs(got.blue() - wanted.blue()) < 40;
    };
    // Samples the middle of each third: in a picture 900 wide, x is 150, 450 and 750. The null
    // check comes first because a null image has no pixels to read.
    return !image.isNull() && near(image.pixelColor(image.width() / 6, y), Qt::red) &&
           near(image.pixelColor(image.width() / 2, y), Qt::green) &&
           near(image.pixelColor(image.width() * 5 / 6, y), Qt::blue);
}

/// What the backend answers to `call`, decoded.
template <typename Record, typename Call>
Record ask(testing_support::AppHarness& harness, Call call)
{
    // The callback writes into a local of this function, so the call is tied to an owner that ends
    // here too.
    engine::Lifetime owner;
    std::optional<Record> got;
    call(owner, [&](const shell::Reply<Record>& reply) { got = reply.value; });
    // A reply without a value leaves got empty, so the wait runs out. The failure is then recorded
    // and a default Record returned, since ASSERT cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(harness.until([&] { return got.has_value(); }));
    return got.value_or(Record{});
}

TEST_F(UploadTest, APickedAndTaggedPhotoIsStoredFiledUnderItsBibsAndEarnsASpin)
{
    start("0");
    open();
    pick();
    for (const char* bib : {"1042", "1001", "7"})
        tag(bib);
    // The copy is written only after this delay, so reading the file sooner could find nothing.
    harness.pass(PhotoUploadScreen::saveDelay);
    const QByteArray saved = platform::readBytes(temporary("savedImage.png")).value_or("");
    EXPECT_TRUE(showsTheRacePhoto(imageOf(saved)));

    upload();
    // It went out signed, with the saved photo.
    ASSERT_EQ(puts().size(), 1);
    const demo::Request put = puts().first();
    const qint64 time2 = services().handOver.time2.value_or(0);
    const QString key = QString("trevaneImages/%1.png").arg(time2);
    EXPECT_EQ(put.method, "PUT");
    EXPECT_EQ(put.target, "/" + key.toUtf8());
    const QByteArray host = "dirizuziz.s3.localhost:" + QByteArray::number(store().port());
    EXPECT_EQ(put.header("Host"), host);
    EXPECT_EQ(put.body, saved);
    // The header carries the 16 raw digest bytes in base64, not the usual hexadecimal text.
    EXPECT_EQ(put.header("Content-MD5"),
              QCryptographicHash::hash(saved, QCryptographicHash::Md5).toBase64());
    EXPECT_FALSE(put.hasHeader("Content-Type"));
    // The object is named for the second that the request is dated.
    const QDateTime dated = QLocale::c().toDateTime(QString::fromLatin1(put.header("Date")),
                                                    "ddd, dd MMM yyyy HH:mm:ss 'GMT'");
    // The GMT in the format is matched as plain text, so the parsed time counts as local.
    // Rebuilding it as UTC keeps the machine's zone out: two hours east of Greenwich, the result
    // would otherwise be 7200 seconds off.
    EXPECT_EQ(QDateTime(dated.date(), dated.time(), Qt::UTC).toSecsSinceEpoch(), time2);
    EXPECT_TRUE(put.header("Authorization").startsWith("AWS DEMOACCESSKEY0000001:"));

    ASSERT_TRUE(uploadEnded());
    ASSERT_EQ(notices().size(), 1);
    const QByteArray address = "http://" + host + "/" + key.toUtf8();
    // The bibs follow in the order in which they were tagged, each as a parameter of its own.
    EXPECT_EQ(notices().first().target, "/marvo-server/raceimages/api?filePath=" + address +
                                            "&raceId=101&bib=1042&bib=1001&bib=7");
    EXPECT_EQ(harness.alertTitle(), "Photo Upload Success!");
    EXPECT_EQ(harness.alerts().current()->message, "You earned another spin!");
    // The count is checked both in the file and in the running service, because a grant has to
    // reach the two of them.
    EXPECT_EQ(platform::readText(documents("spinCount.txt")), "1");
    EXPECT_EQ(services().spins.spinCount(), "1");

    answer("OK");
    EXPECT_EQ(services().scenes.current(), "races");
    EXPECT_FALSE(screen());
    EXPECT_FALSE(tagField());

    // The event's gallery and each tagged bib's photos now hold it, and anyone can fetch it.
    shell::Backend& api = services().backend;
    using Photos = std::vector<shell::RaceImage>;
    const auto gallery = ask<Photos>(harness, [&](const engine::Lifetime& owner, auto done) {
        api.GetPhotosByEvent(bigRace.id, owner, done);
    });
    ASSERT_FALSE(gallery.empty());
    // The new photo is expected at the front of the gallery, whereas for a bib it may stand
    // anywhere in the list.
    EXPECT_EQ(gallery.front().filePath, address);
    for (const char* bib : {"1042", "1001", "7"}) {
        const auto tagged = ask<Photos>(harness, [&](const engine::Lifetime& owner, auto done) {
            api.GetPhotosByEventAndBib(bigRace.id, bib, owner, done);
        });
        EXPECT_TRUE(std::ranges::any_of(tagged, [&](const auto& photo) {
            return photo.filePath == address;
        })) << bib;
    }
    engine::Lifetime owner;
    std::optional<platform::HttpReply> fetched;
    // Only the address is given, with no signature, as someone without the store's key would fetch
    // it.
    services().http.request({.url = address}, owner,
                            [&](const platform::HttpReply& reply) { fetched = reply; });
    ASSERT_TRUE(harness.until([&] { return fetched.has_value(); }));
    EXPECT_EQ(fetched->body, saved);
}

TEST_F(UploadTest, TaggedBibsArePercentEncodedInTheNotice)
{
    start();
    open();
    pick();
    for (const char* bib : {" 12", "+7", "0x1F"})
        tag(bib);
    upload();
    ASSERT_TRUE(uploadEnded());
    ASSERT_EQ(notices().size(), 1);
    // A bare plus sign in a query is commonly read as a space, so "+7" has to go as %2B7, while
    // "0x1F" needs no encoding. Only the end is compared, because the object's name changes with
    // the time.
    EXPECT_TRUE(notices().first().target.endsWith("&raceId=101&bib=%2012&bib=%2B7&bib=0x1F"))
        << notices().first().target.data();
}

// One answer to the notice, with the spin count before it and what the user and the count should
// show after it.
struct NoticeCase {
    const char* name;
    const char* spins;
    demo::Reply reply;
    bool spinFileWritable;
    std::optional<QString> message; ///< The success alert's, or none.
    const char* spinsAfter;
};

// gtest finds this by its name and the argument's type. Without it, a failing row would be printed
// as raw bytes.
void PrintTo(const NoticeCase& row, std::ostream* out)
{
    *out << row.name;
}

class NoticeReplies : public UploadTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(NoticeReplies, DecideWhatTheUserSees)
{
    const NoticeCase& row = GetParam();
    // Set before start(), and small so that the rows whose answer is endless or trickles are given
    // up soon.
    harness.httpLimits = testing_support::smallHttpLimits;
    start(row.spins);
    backend().answer("raceimages/api", row.reply);
    open();
    pick();
    tag("1042");
    upload();
    {
        // A grant that cannot be saved: the folder takes no file, even from root.
        const QString folder = services().folders.folder(platform::Folders::Kind::Documents);
        // Kept so that the folder can be put back as it was, whatever the row did to it.
        const auto mode = QFile::permissions(folder);
        if (!row.spinFileWritable)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        // Root ignores permission bits, so a read-only folder alone would not stop the save. The
        // optional lets the privileges be dropped for the rows that need it and regained at a
        // chosen moment.
        std::optional<testing_support::Unprivileged> unprivileged;
        if (!row.spinFileWritable)
            unprivileged.emplace();
        // The wait belongs inside this block, because the grant is saved when the notice's answer
        // arrives.
        ASSERT_TRUE(uploadEnded());
        // The privileges return before the permissions are restored, and both before the checks,
        // so a failing check cannot leave the folder locked.
        unprivileged.reset();
        QFile::setPermissions(folder, mode);
    }
    EXPECT_EQ(platform::readText(documents("spinCount.txt")), row.spinsAfter);
    // After a failed save the running count must match the file: both stay at 0, with no spin that
    // would be gone at the next start.
    EXPECT_EQ(services().spins.spinCount(), row.spinsAfter);
    if (!row.message) {
        expectStillTagging({"1042 X"});
        return;
    }
    EXPECT_EQ(harness.alertTitle(), "Photo Upload Success!");
    EXPECT_EQ(harness.alerts().current()->message, *row.message);
    answer("OK");
    EXPECT_EQ(services().scenes.current(), "races");
}

// With this answer a count of 0 becomes 1 if the file can be written and stays 0 if it cannot,
// while a count of 2 stays as it is and brings no alert.
const demo::Reply registered = demo::jsonReply({{"status", "success"}}, 201);

// clang-format off
INSTANTIATE_TEST_SUITE_P(, NoticeReplies, ::testing::Values(
    NoticeCase{"CreatedWithNoSpinLeftGrantsOne",    "0", registered,                                 true,  "You earned another spin!", "1"},
    NoticeCase{"OkWithOneSpinLeftSaysNoMore",       "1", demo::jsonReply({{"status", "success"}}),   true,  "",                         "1"},
    NoticeCase{"AGrantThatCannotBeSavedIsNotTold",  "0", registered,                                 false, "",                         "0"},
    NoticeCase{"ACountThatIsNeitherShowsNothing",   "2", registered,                                 true,  std::nullopt,               "2"},
    NoticeCase{"AnErrorStatusShowsNothing",         "0", demo::jsonReply({{"error", "InvalidImage"}}, 400), true, std::nullopt,       "0"},
    NoticeCase{"ANoticeCutShortShowsNothing",       "0", {.body = "{}", .cutShort = true},           true,  std::nullopt,               "0"},
    NoticeCase{"ANoticeWithoutEndShowsNothing",     "0", {.body = "{}", .endless = true},            true,  std::nullopt,               "0"},
    NoticeCase{"ANoticeAByteAtATimeShowsNothing",   "0", {.body = "{}", .trickleMilliseconds = 50},  true,  std::nullopt,               "0"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct StoreFault {
    const char* name;
    std::function<void(demo::Server& store)> arrange;
    // Undoes arrange, so that the second upload in the same test meets a working store.
    std::function<void(demo::Server& store)> mend;
};

void PrintTo(const StoreFault& row, std::ostream* out)
{
    *out << row.name;
}

class StoreFaults : public UploadTest, public ::testing::WithParamInterface<StoreFault> {};

TEST_P(StoreFaults, LeaveTheUserTaggingWithNoNoticeAndAbleToTryAgain)
{
    // A store that keeps silent is given up after a second, which keeps the stalling row short.
    harness.storeLimits = {.heldStall = 1000, .idle = 1000};
    start("0");
    open();
    pick();
    tag("1042");
    GetParam().arrange(store());
    upload();
    EXPECT_EQ(puts().size(), 1);
    ASSERT_TRUE(uploadEnded());
    expectStillTagging({"1042 X"});
    // One more second in which a notice sent by mistake would turn up.
    harness.pass(1000);
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_EQ(platform::readText(documents("spinCount.txt")), "0");

    GetParam().mend(store());
    // Tries again from the same screen without picking or tagging anew, so the photo and the bib
    // must have outlived the failure. The single notice below belongs to this attempt.
    upload();
    ASSERT_TRUE(uploadEnded());
    EXPECT_EQ(notices().size(), 1);
    EXPECT_EQ(harness.alertTitle(), "Photo Upload Success!");
}

// Object names end in the time of the upload, so the faults are set on the part of the path that
// stays the same.
const QByteArray key = "/trevaneImages/";

INSTANTIATE_TEST_SUITE_P(
    , StoreFaults,
    ::testing::Values(
        StoreFault{"Refuses",
                   [](demo::Server& store) {
                       store.answer(key, {.status = 403,
                                          .body = "<Error><Code>AccessDenied</Code></Error>",
                                          .contentType = "application/xml"});
                   },
                   [](demo::Server& store) { store.forget(key); }},
        StoreFault{"Resets",
                   [](demo::Server& store) { store.answer(key, {.body = "", .cutShort = true}); },
                   [](demo::Server& store) { store.forget(key); }},
        StoreFault{"Stalls", [](demo::Server& store) { store.hold(key); },
                   [](demo::Server& store) { store.release(key); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UploadTest, AStoreThatTricklesHoldsNothingItsFailureShowsAndTheBackArrowLeaves)
{
    // Room for the taps below on a slow machine, and still soon over.
    const platform::HttpLimits limits{
        .graceMilliseconds = 1500, .slowestBytesPerSecond = 1024, .wholeMilliseconds = 3000};
    // The idle limit cannot end this exchange, as a byte comes every 50 ms. The whole limit must:
    // 400 bytes would take 20 seconds, at 20 bytes a second against the required 1024.
    harness.storeLimits = {.heldStall = 1000, .idle = 1000, .whole = limits};
    start("0");
    open();
    pick();
    tag("1042");
    // A byte each 50 ms: never quiet, but slower than any reply may be.
    store().answer(key, {.body = QByteArray(400, 'x'), .trickleMilliseconds = 50});
    QElapsedTimer took;
    took.start();
    upload();

    // While the store trickles, the screen answers a tap, with the indicator on.
    harness.pass(100);
    harness.tap(chipAt[1]);
    EXPECT_EQ(harness.alertTitle(), "Remove Tagged Bib");
    // Cancel keeps the tag, which the check after the failure expects to find.
    answer("Cancel");
    EXPECT_TRUE(services().activity.isOn());
    // The photo goes once: the upload button waits for the store.
    harness.tap(uploadButton);
    EXPECT_FALSE(harness.alerts().isShowing()) << harness.alertTitle().toStdString();
    // The exchange ends within its limits, and its failure shows as any store failure does.
    ASSERT_TRUE(uploadEnded());
    // At most 4 seconds, well short of the 20 that the full reply would take, so the limits and
    // not the reply's end stopped it.
    EXPECT_LT(took.elapsed(), limits.wholeMilliseconds + 1000);
    expectStillTagging({"1042 X"});
    EXPECT_EQ(puts().size(), 1);
    EXPECT_TRUE(notices().isEmpty());

    // Again, and the back arrow leaves at once; the put's end, later, touches nothing.
    upload();
    ASSERT_EQ(puts().size(), 2);
    harness.tap(backArrow);
    EXPECT_EQ(services().scenes.current(), "races");
    EXPECT_FALSE(screen());
    EXPECT_FALSE(services().activity.isOn());
    // The exchange runs in real time, so this deadline does as well. Its 3.5 seconds outlast the
    // limit of 3, and the 5 seconds of patience below outlast the deadline.
    QDeadlineTimer ended(limits.wholeMilliseconds + 500);
    harness.until([&] { return ended.hasExpired(); }, 5000);
    harness.pass(1000);
    EXPECT_EQ(services().scenes.current(), "races");
    EXPECT_FALSE(harness.alerts().isShowing()) << harness.alertTitle().toStdString();
    EXPECT_FALSE(services().activity.isOn());
    EXPECT_TRUE(notices().isEmpty());
    EXPECT_EQ(platform::readText(documents("spinCount.txt")), "0");
}

TEST_F(UploadTest, OnlyThePhotoOfThisVisitIsSentAndWithoutOneNothingIs)
{
    start();
    // A leftover under the very name that this visit's copy would use: sending whatever lies there
    // would send the wrong photo.
    ASSERT_TRUE(platform::writeBytes(temporary("savedImage.png"), "an earlier visit's photo"));
    open();
    // The name says JPEG but the content cannot be decoded, so the choice succeeds and the screen
    // still has no photo.
    ASSERT_TRUE(harness.photos.choose(file("notes.jpg", "these are no pixels")));
    harness.pass(PhotoUploadScreen::saveDelay);
    EXPECT_FALSE(screen()->photo());
    EXPECT_TRUE(tagField()) << "the controls are there without a photo";
    tag("1042");
    upload();
    EXPECT_TRUE(puts().isEmpty());
    EXPECT_FALSE(services().activity.isOn());
    EXPECT_TRUE(onUploadScreen());
}

TEST_F(UploadTest, AnUploadBeforeTheCopyIsSavedWaitsForItsSave)
{
    start();
    ASSERT_TRUE(platform::writeBytes(temporary("savedImage.png"), "an earlier visit's photo"));
    open();
    pick();
    // No saveDelay passes between picking and this tap, so the file on disk is still the earlier
    // visit's.
    upload();
    ASSERT_EQ(puts().size(), 1);
    // The leftover is plain text and decodes to no picture, so this fails if the old file was
    // sent.
    EXPECT_TRUE(showsTheRacePhoto(imageOf(puts().first().body)));
    ASSERT_TRUE(uploadEnded());
    EXPECT_EQ(harness.alertTitle(), "Photo Upload Success!");
}

TEST_F(UploadTest, WithoutARaceToFileItUnderNothingIsStored)
{
    start();
    // The race page's details never came.
    backend().answer("events/details/", {.body = "{", .cutShort = true});
    open();
    pick();
    upload();
    EXPECT_TRUE(puts().isEmpty());
    // No bib was tagged in this test, hence the empty list.
    expectStillTagging({});
}

TEST_F(UploadTest, ThePhotoStandsUprightAndGoesWithoutItsMetadata)
{
    start();
    open();
    // Stored on its side, with the orientation that turns it upright.
    const QImage sideways = testing_support::bands({600, 900}, {Qt::red, Qt::green, Qt::blue})
                                .transformed(QTransform().rotate(-90));
    // Orientation 6 asks the viewer for a quarter turn clockwise. The 600 by 900 picture was
    // turned the other way and stored as 900 by 600, so obeying the tag makes it upright again.
    pick(testing_support::withOrientation(testing_support::jpeg(sideways), 6));
    EXPECT_GT(screen()->photo()->height(), screen()->photo()->width());
    upload();
    ASSERT_EQ(puts().size(), 1);
    const QByteArray sent = puts().first().body;
    // The bands run left to right only if the turn went the right way; the height check alone
    // would also accept a picture that stands on its head.
    EXPECT_TRUE(showsTheRacePhoto(imageOf(sent)));
    EXPECT_GT(imageOf(sent).height(), imageOf(sent).width());
    // A JPEG's metadata block is labelled with this word. The turn must be in the pixels
    // themselves, since the tag that asked for it does not travel along.
    EXPECT_FALSE(sent.contains("Exif"));
}

} // namespace
} // namespace upload_tests
