#include "engine/text.h"
#include "event_day/tag_upload.h"
#include "hub_fixture.h"
#include "standins/art/photo.h"

#include <QApplication>
#include <QWidget>

namespace {

using namespace testing_support;

constexpr QPointF uploadButton{285, 40};
constexpr QPointF libraryButton{80, 360};
constexpr QPointF cameraButton{240, 360};
constexpr QPointF tagField{160, 360};
constexpr QPointF uploadIcon{275, 40};

class TagUploadTest : public HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        photos.photo = demo::encodeImage(demo::paintPhoto(3, {640, 480}), "JPEG");
        // The keyboard's focus needs a window on screen.
        QWidget& window = harness.app->window(1);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    event_day::TagUpload& page() { return hub().tagUpload(); }
    void openPage()
    {
        harness.tap(uploadButton);
        harness.tap(libraryButton);
        ASSERT_TRUE(photos.waiting);
        photos.waiting(true);
        ASSERT_TRUE(page().hasPage());
    }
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
    EXPECT_EQ(hub().uploadButton().alpha(), 0);
    harness.tap({160, 460}); // Cancel
    EXPECT_FALSE(page().isOpen());
    EXPECT_EQ(hub().uploadButton().alpha(), 1);

    harness.tap(uploadButton);
    harness.tap(cameraButton);
    ASSERT_EQ(alertTitle(), "Nimbrel");
    EXPECT_EQ(harness.alerts().current()->message, "This device does not have a camera.");
    choose();
    EXPECT_TRUE(reachable(hub().uploadButton())) << "the upload button comes back";

    harness.tap(uploadButton);
    harness.tap(libraryButton);
    photos.waiting(false); // the user cancels the picker
    EXPECT_FALSE(page().hasPage());
    EXPECT_TRUE(reachable(hub().uploadButton()));
}

TEST_F(TagUploadTest, TagsBibsAsChipsOncePerBibAndNoMoreThanSixOfThem)
{
    openPage();
    EXPECT_EQ(services().titleBar.menuButton.alpha(), 0);
    EXPECT_EQ(photos.destination, services().folders.temporary("image.jpg"));
    EXPECT_TRUE(shows("Sunmeadow Photo Upload"));

    harness.tap(tagField);
    EXPECT_EQ(page().field()->y(), 100) << "the field moves up over the keyboard";
    EXPECT_TRUE(shows("Tag"));
    EXPECT_TRUE(shows("Done"));

    tag("");
    EXPECT_EQ(page().field()->edit().placeholderText(), "Tag A Bib #");
    for (const char* text : {"123", "1234", "123", "Tag A Bib #", "Tag Another Bib #", "abc"})
        tag(text);
    EXPECT_EQ(chipLabels(), (QStringList{"123", "1234", "abc"}));
    EXPECT_EQ(page().field()->edit().placeholderText(), "Tag Another Bib #");
    EXPECT_EQ(page().field()->text(), "abc") << "the field keeps its text";
    for (const char* text : {"4", "5", "6", "7"})
        tag(text);
    ASSERT_EQ(chipLabels(), (QStringList{"123", "1234", "abc", "4", "5", "6"}));
    EXPECT_EQ(page().chips()[5]->pos(), QPointF(265, 450))
        << "the sixth chip: right column, lower row";

    harness.tap({90, 138}); // Done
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
    EXPECT_EQ(page().chips().front()->pos(), QPointF(55, 420));
}

TEST_F(TagUploadTest, AnUploadWaitsForTheCaptureAndIsAnnouncedToNobody)
{
    openPage();
    harness.tap(uploadIcon);
    EXPECT_TRUE(store.keys.isEmpty()) << "nothing to upload before the capture";
    harness.pass(500);
    const qint64 seconds = services().clock.dateTime().toSecsSinceEpoch();
    ASSERT_EQ(store.keys, QStringList{"path/" + QString::number(seconds) + ".png"});

    QFile capture(services().folders.temporary("imageFinal.jpg"));
    ASSERT_TRUE(capture.open(QIODevice::ReadOnly));
    const QByteArray captured = capture.readAll();
    EXPECT_TRUE(captured.startsWith("\xFF\xD8")) << "a JPEG of the masked photo";
    EXPECT_EQ(store.objects.begin()->second, captured);
    EXPECT_TRUE(QImage::fromData(captured).size().width() > 0);

    // Mended: the notice of an upload names the object it describes; this one would not.
    harness.pass(1000);
    EXPECT_TRUE(harness.standIns.backend().requests("raceimages/api").isEmpty());
    EXPECT_TRUE(page().hasPage()) << "the page stays as it was";
}

} // namespace
