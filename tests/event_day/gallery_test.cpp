#include "engine/text.h"
#include "event_day/athlete_gallery.h"
#include "event_day/event_gallery.h"
#include "event_day/photo_detail.h"
#include "event_day/photo_grid.h"
#include "hub_fixture.h"
#include "platform/files.h"
#include "standins/art/photo.h"
#include "standins/data/photo_tags.h"
#include "standins/samples.h"

#include <QUrlQuery>

namespace {

using namespace testing_support;

// The tests append "&page=N" and compare the whole target, so the order of the parameters counts
// too.
constexpr const char* photoSearch = "/marvo-server/raceimages/search?eventId=2";

class GalleryTest : public HubTest {
protected:
    event_day::EventPhotoGallery& gallery() { return hub().gallery(); }
    // A file that cannot be read comes back as empty bytes, which then fail the comparison with an
    // encoded photo.
    QByteArray temporaryFile(const QString& name)
    {
        return platform::readBytes(services().folders.temporary(name)).value_or(QByteArray());
    }
};

TEST_F(GalleryTest, StartsAtPageTwoAndAsksForTheNextPageOnceScrolledDown)
{
    openGallery();
    ASSERT_TRUE(untilThumbnails(10));
    ASSERT_EQ(legacyRequests("raceimages").size(), 1);
    EXPECT_EQ(legacyRequests("raceimages")[0].target, QByteArray(photoSearch) + "&page=2");
    EXPECT_EQ(gallery().photoGrid()->entryCount(), 10)
        << "a photo of two runners, listed twice, shows once";

    // More than 150 points down: fifteen for each of the ten.
    legacy().hold("page=3");
    // Two drags of 250 points each, so the finger travels 500 where the first ten photos need 150.
    harness.drag({160, 400}, {160, 150}, 8);
    harness.drag({160, 400}, {160, 150}, 8);
    ASSERT_TRUE(untilRequests(2, "raceimages"));
    // Page 3 has been asked for but its reply is still held, so this further scrolling must not
    // ask for it again or for page 4.
    harness.drag({160, 400}, {160, 150}, 8);
    harness.pass(500);
    EXPECT_EQ(legacyRequests("raceimages").size(), 2) << "one page at a time";
    legacy().release("page=3");
    ASSERT_TRUE(harness.until([&] { return gallery().photoGrid()->entryCount() == 20; }));

    // A page that fails ends the paging of this opening.
    legacy().answer("page=4", demo::Reply{.body = "oops", .contentType = "text/plain"});
    // By the same fifteen points a photo, twenty photos need 300 points; each of these flicks
    // covers 390.
    for (int flick = 0; flick < 4; ++flick)
        harness.drag({160, 450}, {160, 60}, 8);
    ASSERT_TRUE(untilRequests(3, "raceimages"));
    // The same scrolling again, now after the bad reply: a grid that still paged would make a
    // fourth request here.
    for (int flick = 0; flick < 4; ++flick)
        harness.drag({160, 450}, {160, 60}, 8);
    harness.pass(1000);
    EXPECT_EQ(legacyRequests("raceimages").size(), 3);

    // A new opening starts again at page 2, then 3.
    harness.tap({40, 40});
    harness.pass(1000);
    openGallery();
    // The count runs on across openings: three requests from the first one and one from this.
    ASSERT_TRUE(untilRequests(4, "raceimages"));
    EXPECT_EQ(legacyRequests("raceimages").back().target, QByteArray(photoSearch) + "&page=2");
}

TEST_F(GalleryTest, WithoutPhotosOrAServerItSaysSoAndTheWayBackIsOneStep)
{
    // The opening itself asks for page 2, so the reply has to be in place before it. An empty body
    // counts as an event without photos and gives a line of text, not an alert.
    legacy().answer("page=2", demo::Reply{.body = ""});
    openGallery();
    ASSERT_TRUE(harness.until([&] { return shows("No images found for this event. Add one!"); }));
    const QRectF line =
        harness.visibleText("No images found for this event. Add one!")->sceneBoundingRect();
    EXPECT_GE(line.left(), 0) << "within the screen, whatever the system font";
    EXPECT_LE(line.right(), 320);
    // The screen is 320 points wide, so 160 is its middle.
    EXPECT_NEAR(line.center().x(), 160, 0.5);
    EXPECT_NEAR(line.center().y(), 200, 0.5);
    harness.tap({40, 40});
    harness.pass(1000);
    EXPECT_FALSE(shows("No images found for this event. Add one!"));
    EXPECT_EQ(hub().hubScrollView().alpha(), 1);

    // A reply that breaks off raises an alert instead of the line of text.
    legacy().answer("page=2", demo::Reply{.cutShort = true});
    openGallery();
    ASSERT_TRUE(untilAlert("No Images Found!"));
    EXPECT_EQ(harness.alerts().current()->message, "Add One!");
    // The alert's button is itself the way back: no tap on the back button follows, and the panel
    // must be at full opacity shortly after.
    choose();
    EXPECT_EQ(hub().hubScrollView().alpha(), 1);
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
}

TEST_F(GalleryTest, ASlotWhosePhotoIsNotThereEmptiesAndOneWhoseTransferFailsKeepsItsSquare)
{
    demo::Server& host = harness.standIns.photos();
    const QString at = host.url() + "/event-day/";
    host.answer("/event-day/whole.jpg",
                demo::Reply{.body = demo::encodeImage(demo::paintPhoto(1, {80, 60}), "JPEG"),
                            .contentType = "image/jpeg"});
    host.answer("/event-day/gone.jpg", demo::Reply{.status = 404});
    host.answer("/event-day/cut.jpg", demo::Reply{.body = "\xFF\xD8 part", .cutShort = true});
    host.answer("/event-day/page.jpg", demo::htmlReply("<p>no photo here</p>"));
    QJsonArray page;
    // The order of the list is the order of the slots: the whole photo takes slot 1, the missing
    // one 2, the cut one 3 and the web page 4.
    for (const char* name : {"whole", "gone", "cut", "page"})
        page.append(QJsonObject{{"filePath", at + name + ".jpg"}});
    legacy().answer("page=2", demo::jsonListReply(page));
    openGallery();
    ASSERT_TRUE(harness.until([&] {
        // The grid is null until the page of photos has come. One thumbnail is required as well,
        // because none_of is true for an empty collection and would end the wait before a download
        // had begun.
        if (!gallery().photoGrid() || gallery().photoGrid()->thumbnailCount() < 1)
            return false;
        const auto& handles =
            hub().module().downloads().map(components::PhotoDownloads::Map::EventDay).handles();
        return std::none_of(handles.begin(), handles.end(),
                            [](const auto& held) { return held.second.isPending(); });
    }));

    QList<QPointF> squares;
    for (engine::Node* node : gallery().grid()->content().nodes())
        if (auto* image = dynamic_cast<engine::Image*>(node);
            image && image->name() == "place_holder.png")
            squares << image->pos();
    // Slots 1 and 3 on the right, 2 and 4 on the left.
    EXPECT_EQ(squares, (QList<QPointF>{{240, 80}, {240, 240}}))
        << "the whole photo lies on its square, and a cut-short one keeps it";
    // The cut photo does not count, though its first two bytes are those of a JPEG.
    EXPECT_EQ(gallery().photoGrid()->thumbnailCount(), 1);
}

// Photos are stored under their slot number, so two grids share the name "1.png". One download of
// the first grid is held at the server, the second grid is filled, and the held reply is let go
// last.
TEST_F(GalleryTest, OpeningAGridStopsTheDownloadsOfTheGridBefore)
{
    // Mended: the late photo of one grid could land in the "1.png" that the next grid shows.
    const int lateNumber = 11; // the first photo of page 2
    // Photo 11 is requested under a path that starts with "/photos/2011-".
    const QByteArray late = QString("/photos/%1-").arg(2000 + lateNumber).toUtf8();
    legacy().hold(late);
    openGallery();
    // The request must have reached the server before the gallery closes, or there would be no
    // download under way to stop.
    ASSERT_TRUE(harness.until([&] { return !legacy().requests(late).isEmpty(); }));
    harness.tap({40, 40});
    harness.pass(1000);

    // This is y 410, the middle of the panel's second button, which opens the search for an
    // athlete.
    harness.tap({160, 165 + 220 + 25});
    harness.pass(200);
    submit(hub().findAthlete().field(), demo::sample::winner.bib);
    ASSERT_TRUE(harness.until([&] { return shows("Found : 3 Pictures"); }));
    harness.tap({270 + 17.5, 410 + 17.5});
    event_day::AthletePhotoGallery& athlete = hub().athleteGallery();
    ASSERT_TRUE(
        harness.until([&] { return athlete.grid() && athlete.grid()->thumbnailCount() == 3; }));
    const QByteArray shown = temporaryFile("1.png");
    // Makes sure that "1.png" already belongs to the athlete's grid; otherwise the comparison at
    // the end would prove nothing.
    ASSERT_EQ(shown,
              demo::encodeImage(demo::paintPhoto(2002, {800, 600}, demo::bibOnPhoto(2)), "JPEG"));

    legacy().release(late);
    // Time for the late photo to arrive and be written, if its download were still alive.
    harness.pass(1500);
    EXPECT_EQ(temporaryFile("1.png"), shown);
}

class PhotoDetailTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryTest::SetUp();
        openGallery();
        // The tap below needs the second photo in place, so the whole first page is awaited.
        ASSERT_TRUE(untilThumbnails(10));
        harness.tap({80, 60 + 80}); // the second photo, top left
        ASSERT_TRUE(hub().photoDetail().isOpen());
    }
    static constexpr QPointF facebook{120, 440};
    static constexpr QPointF twitter{200, 440};
    static constexpr QPointF post{160, 380};
};

TEST_F(PhotoDetailTest, PostsThePhotoToTheNetworksSwitchedOnAndDoneShowsTheGridAgain)
{
    // The file is named after the photo's slot in the grid, here the second.
    EXPECT_EQ(hub().photoDetail().selectedPhotoFile(), "2.png");
    EXPECT_EQ(gallery().grid()->alpha(), 0);
    harness.tap(post);
    EXPECT_EQ(harness.alertTitle(), "Please Select Either Facebook or Twitter");
    choose();

    harness.tap(twitter);
    // Switching Twitter on starts an authorisation, and it has to be answered before the post.
    ASSERT_TRUE(social.answer("authorise", true));
    harness.tap(post);
    const QString path = services().folders.temporary("2.png");
    // The answered authorisation is no longer among the calls, so the one left is the tweet.
    ASSERT_EQ(social.calls.size(), 1u);
    EXPECT_EQ(social.calls.front().details,
              (QStringList{services().settings.twitterConsumerKey, "#SunmeadowTri2015", path}));
    ASSERT_TRUE(social.answer("tweet", true));
    ASSERT_EQ(harness.alertTitle(), "Success");
    choose();
    EXPECT_FALSE(hub().photoDetail().isOpen());
    EXPECT_EQ(gallery().grid()->alpha(), 1);
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
}

TEST_F(PhotoDetailTest, AFailedFacebookPostSaysSoUnderThePostButton)
{
    harness.tap(facebook);
    // Switching Facebook on takes two sign-in answers, and posting takes a third before the photo
    // is sent.
    ASSERT_TRUE(social.answer("signIn", true));
    ASSERT_TRUE(social.answer("signIn", true));
    harness.tap(twitter);
    ASSERT_TRUE(social.answer("authorise", true));
    harness.tap(post);
    ASSERT_TRUE(social.answer("signIn", true));
    // The photo post and the tweet wait side by side; neither holds up the other.
    ASSERT_EQ(social.calls.size(), 2u);
    EXPECT_TRUE(
        social.log.contains("postPhoto " + services().folders.temporary("2.png") + " (none)"));
    ASSERT_TRUE(social.answer("postPhoto", false));
    ASSERT_TRUE(social.answer("tweet", true));
    EXPECT_EQ(harness.alertTitle(), "") << "both posts are needed";
    EXPECT_TRUE(shows("Post failed"));
    EXPECT_GT(hub().photoDetail().status()->y(), post.y());
}

TEST_F(PhotoDetailTest, TheFacebookPostCarriesTheCaptionLastTypedForAShare)
{
    services().handOver.textThing = "Finished, and smiling";
    harness.tap(facebook);
    ASSERT_TRUE(social.answer("signIn", true));
    ASSERT_TRUE(social.answer("signIn", true));
    harness.tap(post);
    // The caption changes between the tap and the sign-in answer. The post carries the later text,
    // so it is read when the sign-in succeeds and not when the button is pressed.
    services().handOver.textThing = "Typed since";
    ASSERT_TRUE(social.answer("signIn", true));
    EXPECT_EQ(social.log.last(),
              "postPhoto " + services().folders.temporary("2.png") + " Typed since");
    ASSERT_TRUE(social.answer("postPhoto", true));
    EXPECT_EQ(harness.alertTitle(), "Success");
}

TEST_F(PhotoDetailTest, ReportPictureOpensAMailToTheMakersAndTheBackButtonGoesOneLevel)
{
    harness.tap({240, 100});
    ASSERT_EQ(harness.browser.opened.size(), 1);
    const QUrl mail = harness.browser.opened.front();
    EXPECT_EQ(mail.scheme(), "mailto");
    EXPECT_EQ(mail.path(), services().settings.reportMailAddress);
    // The values are compared fully decoded, so the percent signs that stand for spaces in the
    // link do not matter.
    const QUrlQuery query(mail);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded),
              "Reporting Inappropriate Images");
    EXPECT_TRUE(query.queryItemValue("body", QUrl::FullyDecoded)
                    .startsWith("We appreciate you letting us know"));

    harness.tap({40, 40});
    EXPECT_FALSE(hub().photoDetail().isOpen());
    EXPECT_EQ(gallery().grid()->alpha(), 1);
    // The first tap closed the photo at once; this one closes the gallery, which needs time to
    // fade.
    harness.tap({40, 40});
    harness.pass(1000);
    EXPECT_EQ(gallery().grid()->alpha(), 0);
    EXPECT_EQ(hub().hubScrollView().alpha(), 1);
}

} // namespace
