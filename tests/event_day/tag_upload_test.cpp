#include "engine/scenes.h"
#include "engine/text.h"
#include "event_day/tag_upload.h"
#include "hub_fixture.h"
#include "platform/files.h"
#include "shell/hand_over.h"
#include "standins/art/photo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUrlQuery>
#include <QWidget>

namespace {

using namespace testing_support;

// Positions are reused between steps: the chooser's buttons and the page's tag field all lie at y
// 360, and the two upload positions nearly coincide. What a tap reaches therefore depends on what
// is open.
constexpr QPointF uploadButton{285, 40};
constexpr QPointF libraryButton{80, 360};
constexpr QPointF cameraButton{240, 360};
constexpr QPointF tagField{160, 360};
constexpr QPointF uploadIcon{275, 40};

class TagUploadTest : public HubTest {
protected:
    void SetUp() override
    {
        // Has to come first, as the lines below use the running app.
        HubTest::SetUp();
        ASSERT_TRUE(platform::writeBytes(
            photoFile, demo::encodeImage(demo::paintPhoto(3, {640, 480}), "JPEG")));
        // The keyboard's focus needs a window on screen.
        QWidget& window = harness.app->window(1);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    event_day::TagUploadPage& page() { return hub().tagUpload(); }
    // For the camera a test must set harness.camera.present beforehand, or the tap ends in an
    // alert. A failed assertion here leaves only this helper, not the test that called it.
    void openPage(QPointF source = libraryButton)
    {
        harness.tap(uploadButton);
        harness.tap(source);
        if (source == libraryButton)
            ASSERT_TRUE(harness.photos.choose(photoFile));
        else
            ASSERT_TRUE(harness.camera.shoot(photoFile));
        ASSERT_TRUE(page().hasPage());
    }
    // Asks the store afresh on every call, so it can be polled inside a wait.
    QList<demo::Request> puts() { return harness.standIns.store().requests("/path/"); }

    /// The photo that the user picks or takes.
    const QString photoFile = harness.data.filePath("taken.jpg");
    // Emits the signal directly, so tagging works whether or not the field has the keyboard's
    // focus.
    void tag(const QString& text)
    {
        page().field()->edit().setText(text);
        emit page().field()->edit().returnPressed();
    }
    QStringList chipLabels()
    {
        QStringList labels;
        for (engine::Button* chip : page().chips())
            labels << chip->label();
        return labels;
    }
};

TEST_F(TagUploadTest, TheChooserCancelsAndADeviceWithoutACameraSaysSoAndLeavesAWayBack)
{
    harness.tap(uploadButton);
    // The hub's button is hidden while the chooser is open, so every way out has to bring it back.
    EXPECT_EQ(hub().uploadButton().alpha(), 0);
    harness.tap({160, 460}); // Cancel
    EXPECT_FALSE(page().isOpen());
    EXPECT_EQ(hub().uploadButton().alpha(), 1);

    harness.tap(uploadButton);
    harness.tap(cameraButton);
    // The camera is absent unless a test turns it on.
    ASSERT_EQ(harness.alertTitle(), "Nimbrel");
    EXPECT_EQ(harness.alerts().current()->message, "This device does not have a camera.");
    choose();
    EXPECT_TRUE(reachable(hub().uploadButton())) << "the upload button comes back";

    harness.photos.present = false;
    harness.tap(uploadButton);
    harness.tap(libraryButton);
    EXPECT_EQ(harness.alerts().current()->message, "This device does not have a photo library.");
    // The device is checked before the library is asked to open.
    EXPECT_EQ(harness.photos.opened, 0);
    choose();

    // A cancelled library or camera brings the upload button back.
    harness.photos.present = true;
    // Both sources must be present now, since the loop opens each of them in turn and cancels it.
    harness.camera.present = true;
    for (const QPointF source : {libraryButton, cameraButton}) {
        harness.tap(uploadButton);
        harness.tap(source);
        ASSERT_TRUE(source == libraryButton ? harness.photos.cancel() : harness.camera.cancel());
        EXPECT_FALSE(page().hasPage());
        EXPECT_TRUE(reachable(hub().uploadButton()));
    }
}

TEST_F(TagUploadTest, TagsBibsAsChipsOncePerBibAndNoMoreThanSixOfThem)
{
    openPage();
    EXPECT_EQ(services().titleBar.menuButton.alpha(), 0);
    // The chosen photo is copied byte for byte, not encoded again.
    EXPECT_EQ(platform::readBytes(services().folders.temporary("image.jpg")),
              platform::readBytes(photoFile));
    EXPECT_TRUE(shows("Sunmeadow Photo Upload"));

    harness.tap(tagField);
    EXPECT_EQ(page().field()->y(), 100) << "the field moves up over the keyboard";
    EXPECT_TRUE(shows("Tag"));
    EXPECT_TRUE(shows("Done"));

    tag("");
    EXPECT_EQ(page().field()->edit().placeholderText(), "Tag A Bib #");
    // Six texts give three chips: the second "123" is a repeat, and the field's two prompts are
    // not taken as bibs. "abc" does become a chip, so digits are not required.
    for (const char* text : {"123", "1234", "123", "Tag A Bib #", "Tag Another Bib #", "abc"})
        tag(text);
    EXPECT_EQ(chipLabels(), (QStringList{"123", "1234", "abc"}));
    EXPECT_EQ(page().field()->edit().placeholderText(), "Tag Another Bib #");
    EXPECT_EQ(page().field()->text(), "abc") << "the field keeps its text";
    // Three chips and four more texts would make seven; the last one, "7", is dropped.
    for (const char* text : {"4", "5", "6", "7"})
        tag(text);
    // Ends the test on a mismatch, because the next line reads the sixth chip.
    ASSERT_EQ(chipLabels(), (QStringList{"123", "1234", "abc", "4", "5", "6"}));
    EXPECT_EQ(page().chips()[5]->pos(), QPointF(265, 450))
        << "the sixth chip: right column, lower row";

    harness.tap({90, 138}); // Done
    // Done undoes the editing state: the field returns to its place, loses its text and focus, and
    // shows the first prompt again although chips exist.
    EXPECT_EQ(page().field()->y(), 360);
    EXPECT_TRUE(page().field()->text().isEmpty());
    EXPECT_EQ(page().field()->edit().placeholderText(), "Tag A Bib #");
    EXPECT_FALSE(page().field()->edit().hasFocus());

    // The back button closes all of it; a new photo starts with no chips.
    harness.tap({40, 40});
    EXPECT_FALSE(page().isOpen());
    EXPECT_EQ(services().titleBar.menuButton.alpha(), 1);
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
    openPage();
    EXPECT_TRUE(page().chips().empty());
    tag("88");
    // The first slot again, so the count of chips restarted along with the page.
    EXPECT_EQ(page().chips().front()->pos(), QPointF(55, 420));
}

TEST_F(TagUploadTest, AnUploadWaitsForTheCaptureStoresItAndIsAnnouncedToNobody)
{
    // Set before the page is opened, because the chooser's camera button needs it.
    harness.camera.present = true;
    openPage(cameraButton);
    harness.tap(uploadIcon);
    EXPECT_TRUE(puts().isEmpty()) << "nothing to upload before the capture";
    // Gives the delayed capture time to happen; the put follows it.
    harness.pass(500);
    // The object's name is made of whole seconds on the app's clock, so the time is read right
    // after the capture and before any further waiting.
    const qint64 seconds = services().clock.dateTime().toSecsSinceEpoch();
    const QString key = "path/" + QString::number(seconds) + ".png";
    ASSERT_TRUE(harness.until([&] { return !puts().isEmpty(); }));
    ASSERT_EQ(puts().size(), 1);
    EXPECT_EQ(puts().front().method, "PUT");
    EXPECT_EQ(puts().front().path(), "/" + key);
    // The hand-over keeps the same number that names the object, so the two must come from one
    // reading of the time.
    EXPECT_EQ(services().handOver.time2, seconds);

    // A missing file becomes an empty array, which fails the checks below instead of stopping on
    // an empty optional.
    const QByteArray captured =
        platform::readBytes(services().folders.temporary("imageFinal.jpg")).value_or(QByteArray());
    // FF D8 are the bytes every JPEG starts with; the check goes by content because the file's and
    // the object's names have different endings.
    EXPECT_TRUE(captured.startsWith("\xFF\xD8")) << "a JPEG of the masked photo";
    EXPECT_GT(QImage::fromData(captured).width(), 0);
    photo_upload::RequestResult stored;
    // Each round replaces the result until one carries status 200, which also makes the response
    // below present.
    ASSERT_TRUE(harness.until([&] {
        stored = hub().module().hubBucket().get(key);
        return stored.response && stored.response->code == 200;
    }));
    EXPECT_EQ(stored.response->body, captured) << "the store holds the capture";

    // Mended: the notice of an upload names the object it describes; this one would not.
    harness.pass(1000);
    EXPECT_TRUE(harness.standIns.backend().requests("raceimages/api").isEmpty());
    EXPECT_FALSE(harness.alerts().isShowing());
    EXPECT_TRUE(page().hasPage()) << "the page stays as it was";
}

TEST_F(TagUploadTest, AStoreThatDoesNotAnswerHoldsNothingAndThePageClosesMeanwhile)
{
    // Held before the upload starts, so the put arrives but gets no answer.
    harness.standIns.store().hold("/path/");
    harness.camera.present = true;
    openPage(cameraButton);
    // Measures real time from before the upload. Staying below the idle limit shows that the page
    // closed while the put was still waiting, not because it had timed out.
    QElapsedTimer took;
    took.start();
    harness.tap(uploadIcon);
    harness.pass(500);
    ASSERT_TRUE(harness.until([&] { return !puts().isEmpty(); }));
    // The put waits on the store; the back button answers at once, long before the store's
    // patience would end the put.
    harness.tap({40, 40});
    EXPECT_LT(took.elapsed(), platform::async_http::standardLimits.idle);
    EXPECT_FALSE(page().isOpen());
    EXPECT_EQ(hub().uploadButton().alpha(), 1);
    // The late answer meets a page that is already closed; it must neither reopen it nor raise an
    // alert.
    harness.standIns.store().release("/path/");
    harness.pass(1000);
    EXPECT_FALSE(page().isOpen());
    EXPECT_FALSE(harness.alerts().isShowing());
}

/// A screen for the photo that the hub's listener takes or picks, which the app leaves to others.
class UploadScene : public engine::Scene {
public:
    // Nothing to build: the test only asks which scene is current.
    void create(engine::Group&, const std::any&) override {}
};

TEST_F(TagUploadTest, TheListenersPhotoBranchesTakeAPhotoForTheUploadSceneAndItsReportOpensTheMail)
{
    // Registered before any row runs, since a delivered photo moves on to this scene.
    services().scenes.add("upload", [] { return std::make_unique<UploadScene>(); });
    const QString destination = services().folders.temporary("image.jpg");
    struct Row {
        const char* id;
        bool camera;  ///< present on the device
        bool library; ///< present on the device
        bool deliver; ///< the user takes or picks one, else cancels
        bool opens;   ///< the source opens
        bool goes;    ///< on to the scene "upload"
    };
    const Row rows[] = {
        {"choosePhoto", false, true, false, true, false},
        {"choosePhoto", false, false, true, true, true}, // the library is not asked first
        {"takePhoto", false, true, true, false, false},
        {"takePhoto", true, true, false, true, false},
        {"takePhoto", true, true, true, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.id) + (row.deliver ? " delivered" : " cancelled"));
        // An earlier row may have ended on "upload", so each one starts from the hub again.
        services().scenes.go("home");
        // Removed so that the file's existence below can come only from this row.
        QFile::remove(destination);
        harness.camera.present = row.camera;
        harness.photos.present = row.library;
        const bool camera = QString(row.id) == "takePhoto";
        // The counters run on through all rows, so a row is judged by the difference.
        const int before = camera ? harness.camera.opened : harness.photos.opened;
        hub().hubButtonListener(row.id);
        EXPECT_EQ((camera ? harness.camera.opened : harness.photos.opened) - before,
                  row.opens ? 1 : 0);
        // With no source open there is nothing to deliver or cancel, so the remaining checks do
        // not apply.
        if (!row.opens)
            continue;
        if (row.deliver)
            ASSERT_TRUE(camera ? harness.camera.shoot(photoFile)
                               : harness.photos.choose(photoFile));
        else
            ASSERT_TRUE(camera ? harness.camera.cancel() : harness.photos.cancel());
        EXPECT_EQ(scene(), row.goes ? "upload" : "home");
        // The photo is written only when one is delivered; a cancelled source leaves no file.
        EXPECT_EQ(QFile::exists(destination), row.deliver);
        EXPECT_FALSE(harness.alerts().isShowing());
    }

    services().scenes.go("home");
    hub().hubButtonListener("instaText3");
    // Must hold before the first address is read from the list.
    ASSERT_EQ(harness.browser.opened.size(), 1);
    const QUrl mail = harness.browser.opened.front();
    EXPECT_EQ(mail.scheme(), "mailto");
    // Fully decoded, so that the blanks of the subject compare as blanks and not as %20.
    EXPECT_EQ(QUrlQuery(mail).queryItemValue("subject", QUrl::FullyDecoded),
              "Reporting Inappropriate Images");
    EXPECT_FALSE(page().isOpen()) << "none of the three opens the hub's own page";
}

} // namespace
