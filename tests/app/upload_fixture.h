#pragma once

#include "components/photo_files.h"
#include "engine/image.h"
#include "photo_upload/bib_tags.h"
#include "photo_upload/photo_upload_screen.h"
#include "platform/activity.h"
#include "platform/files.h"
#include "platform/text_field.h"
#include "shell/screen_catalogue.h"
#include "shell/spin_allowance.h"
#include "standins/samples.h"
#include "support/app_harness.h"

#include <QDir>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QTest>

namespace upload_tests {

using photo_upload::PhotoUploadScreen;

inline const QPointF uploadButton{160, 440};
inline const QPointF backArrow{26, 37};
/// Where the chips of slots 1 to 3 lie.
inline const QPointF chipAt[] = {{}, {45, 120}, {160, 120}, {275, 120}};

/// The whole app on the stand-ins, on its way into the upload screen from the hub.
class UploadTest : public ::testing::Test {
protected:
    /// Starts the app with the spins of a user who has `spins` left, and waits for the hub.
    void start(const char* spins = "1")
    {
        QDir().mkpath(harness.data.filePath("documents"));
        ASSERT_TRUE(platform::writeText(harness.data.filePath("documents/spinCount.txt"), spins));
        ASSERT_TRUE(harness.startInHub());
    }

    shell::Services& services() { return harness.services(); }
    demo::Server& store() { return harness.standIns.store(); }
    demo::Server& backend() { return harness.standIns.backend(); }

    PhotoUploadScreen* screen()
    {
        return dynamic_cast<PhotoUploadScreen*>(services().scenes.find(PhotoUploadScreen::name));
    }
    bool onUploadScreen() { return services().scenes.current() == PhotoUploadScreen::name; }

    /// As from a race page's upload button: the library opens.
    void open()
    {
        services().catalogue.open("photo-upload");
        ASSERT_TRUE(harness.until([&] { return onUploadScreen() && harness.photos.isOpen(); }));
    }

    QString file(const QString& name, const QByteArray& content)
    {
        const QString path = harness.data.filePath(name);
        EXPECT_TRUE(platform::writeBytes(path, content));
        return path;
    }

    /// Chooses a photo of three bands, red, green and blue, and waits until it shows.
    void pick(const QByteArray& jpeg = raceJpeg())
    {
        ASSERT_TRUE(harness.photos.choose(file("race.jpg", jpeg)));
        ASSERT_TRUE(harness.until([&] { return screen()->photo() != nullptr; }));
    }

    static QByteArray raceJpeg()
    {
        return testing_support::jpeg(
            testing_support::bands({900, 600}, {Qt::red, Qt::green, Qt::blue}));
    }

    /// The tag field, found as the user sees it; null when none is shown.
    QLineEdit* tagField()
    {
        for (QGraphicsItem* item : harness.stage().items())
            if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
                if (auto* edit = qobject_cast<QLineEdit*>(proxy->widget()))
                    if (proxy->isVisible() && edit->placeholderText() == "Tag Bib Numbers")
                        return edit;
        return nullptr;
    }

    /// The node with `id` shown by the app, at any depth; null when there is none.
    engine::Node* node(const QString& id)
    {
        for (QGraphicsItem* item : harness.stage().items())
            if (auto* node = dynamic_cast<engine::Node*>(item);
                node && !node->isRemoved() && node->id() == id)
                return node;
        return nullptr;
    }

    void tag(const QString& typed)
    {
        QLineEdit* field = tagField();
        ASSERT_TRUE(field);
        field->clear();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }

    /// Taps the alert's button labelled `label`.
    void answer(const QString& label)
    {
        ASSERT_TRUE(harness.alerts().isShowing());
        const int index = int(harness.alerts().current()->buttons.indexOf(label)) + 1;
        ASSERT_GT(index, 0) << label.toStdString();
        harness.tap(harness.alerts().buttonCentre(index));
    }

    /// Taps the upload button and "OK"; the PUT goes half a second later. Returns once it has
    /// reached the store, or once the upload has ended without one.
    void upload()
    {
        const qsizetype before = puts().size();
        harness.tap(uploadButton);
        ASSERT_EQ(harness.alertTitle(), "Are you sure?");
        answer("OK");
        EXPECT_TRUE(services().activity.isOn());
        harness.pass(PhotoUploadScreen::uploadDelay);
        ASSERT_TRUE(
            harness.until([&] { return puts().size() > before || !services().activity.isOn(); }));
    }

    /// Waits until the upload has ended as the user sees it.
    bool uploadEnded()
    {
        return harness.until([&] { return !services().activity.isOn(); });
    }

    QList<demo::Request> puts() { return store().requests("/trevaneImages/"); }
    QList<demo::Request> notices() { return backend().requests("raceimages/api"); }

    QString documents(const char* name) { return services().folders.documents(name); }
    QString temporary(const char* name) { return services().folders.temporary(name); }

    /// The user is still on the screen with the photo and these chips, able to try again.
    void expectStillTagging(const QStringList& chips)
    {
        EXPECT_TRUE(onUploadScreen());
        EXPECT_FALSE(services().activity.isOn());
        EXPECT_FALSE(harness.alerts().isShowing()) << harness.alertTitle().toStdString();
        ASSERT_TRUE(screen());
        EXPECT_TRUE(screen()->photo() && screen()->photo()->isVisible());
        const QStringList texts = harness.visibleTexts();
        for (const QString& chip : chips)
            EXPECT_TRUE(texts.contains(chip)) << chip.toStdString();
        EXPECT_TRUE(harness.visibleText("Post To The Event Site?"));
    }

    testing_support::AppHarness harness;
};

} // namespace upload_tests
