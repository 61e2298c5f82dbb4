/*
 * Drives the photo picker through the file dialog that it shows inside the stage. A pick names a
 * destination path, an owner and a callback; choosing a file copies it to the destination and
 * reports true, while cancelling or a failed copy reports false. The tests act on the dialog by
 * its signals, its name field and its list, then flush deferred deletions before they look at the
 * outcome. If the owner ends first, the dialog closes and the callback stays silent.
 */
#include "engine/group.h"
#include "platform/files.h"
#include "platform/photo_picker.h"
#include "stage_fixture.h"
#include "support/wait.h"

#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

class SystemPhotoPickerTest : public testing_support::StageTest {
protected:
    // Looks through the scene for a file dialog embedded by a proxy. A hidden proxy counts as no
    // dialog, so null means that the user sees none.
    QFileDialog* shownDialog() const
    {
        for (QGraphicsItem* item : stage.items())
            if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item))
                if (auto* dialog = qobject_cast<QFileDialog*>(proxy->widget()))
                    return proxy->isVisible() ? dialog : nullptr;
        return nullptr;
    }

    void pick()
    {
        picker.pick(destination, owner, [this](bool delivered) { results.push_back(delivered); });
    }

    /// Lets the chooser's own deferred deletion happen.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Declared before `destination`, whose initializer asks it for a path.
    QTemporaryDir folder;
    QString destination = folder.filePath("imageUpload.jpg");
    platform::SystemPhotoPicker picker{stage};
    engine::Lifetime owner;
    std::vector<bool> results;
};

TEST_F(SystemPhotoPickerTest, OpensAChooserOfImagesOverTheWholeScreen)
{
    EXPECT_TRUE(picker.hasLibrary());
    pick();
    QFileDialog* dialog = shownDialog();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    const QString filter = dialog->nameFilters().join(' ');
    for (const char* pattern : {"*.jpg", "*.jpeg", "*.png"})
        EXPECT_TRUE(filter.contains(pattern)) << filter.toStdString();
    EXPECT_FALSE(filter.contains("*.txt"));
    QGraphicsItem* proxy = dialog->graphicsProxyWidget();
    EXPECT_EQ(proxy->sceneBoundingRect().toRect(), QRect(0, 0, 320, 480));
    // pick() has returned while the dialog is still open, so no result may exist yet.
    EXPECT_TRUE(results.empty()) << "the chooser does not wait for the user";
}

TEST_F(SystemPhotoPickerTest, DeliversACopyOfTheChosenFileOrNothingWhenCancelled)
{
    // A file already at the destination shows that cancelling leaves it untouched.
    ASSERT_TRUE(platform::writeBytes(destination, "previous photo"));
    const QString chosen = folder.filePath("race.jpg");
    ASSERT_TRUE(platform::writeBytes(chosen, "\xff\xd8\xff the race"));

    pick();
    shownDialog()->reject();
    settle();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(platform::readBytes(destination), "previous photo");
    EXPECT_FALSE(shownDialog());

    pick();
    // Emitting the signal directly skips the dialog's own check of the name, which lets the last
    // pick below choose a file that does not exist.
    emit shownDialog()->fileSelected(chosen);
    settle();
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(platform::readBytes(destination), "\xff\xd8\xff the race");
    EXPECT_EQ(platform::readBytes(chosen), "\xff\xd8\xff the race");

    pick();
    emit shownDialog()->fileSelected(folder.filePath("vanished.jpg"));
    settle();
    // Results add up over the three picks: cancelled, delivered, failed. The failed copy must also
    // leave the photo from the second pick in place.
    EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(platform::readBytes(destination), "\xff\xd8\xff the race");
}

TEST_F(SystemPhotoPickerTest, TheChooserClosesWithItsOwnerWithoutACall)
{
    pick();
    ASSERT_TRUE(shownDialog());
    // Ending the owner is not a cancellation: the dialog goes, but not even false is reported.
    owner.end();
    settle();
    EXPECT_FALSE(shownDialog());
    EXPECT_TRUE(results.empty());
}

TEST_F(SystemPhotoPickerTest, ANameTypedInTheChooserAndReturnDeliverThatFile)
{
    const QString chosen = folder.filePath("race.jpg");
    ASSERT_TRUE(platform::writeBytes(chosen, "\xff\xd8\xff the race"));
    pick();
    QFileDialog* dialog = shownDialog();
    ASSERT_TRUE(dialog);
    // The bare name typed below is resolved against this directory.
    dialog->setDirectory(folder.path());
    // Qt gives its own dialog's name field this object name; a native dialog would have no such
    // child.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_TRUE(name);
    QTest::keyClicks(name, "race.jpg");
    QTest::keyClick(name, Qt::Key_Return);
    settle();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(platform::readBytes(destination), "\xff\xd8\xff the race");
}

TEST_F(SystemPhotoPickerTest, ADoubleClickedPhotoArrivesEvenWhenItsOwnerEndsOnIt)
{
    // The owner's page is replaced by the page that shows the photo, so the owner ends inside
    // the chooser's own accept(); the chooser must outlive that call.
    const QString chosen = folder.filePath("race.jpg");
    ASSERT_TRUE(platform::writeBytes(chosen, "\xff\xd8\xff the race"));
    auto page = std::make_unique<engine::Lifetime>();
    picker.pick(destination, *page, [&](bool delivered) {
        results.push_back(delivered);
        // The new Lifetime is made first, and the assignment then destroys the old one, so the
        // owner ends while the picker's callback is still running.
        page = std::make_unique<engine::Lifetime>();
    });
    QFileDialog* dialog = shownDialog();
    ASSERT_TRUE(dialog);
    dialog->setDirectory(folder.path());
    // The list of files that the chooser shows, in whichever of its two views it shows them.
    QAbstractItemView* list = nullptr;
    // Both views exist as children at once, and only the one on the current page is visible
    // relative to the dialog.
    for (auto* view : dialog->findChildren<QAbstractItemView*>())
        if (view->objectName() == "listView" || view->objectName() == "treeView")
            if (view->isVisibleTo(dialog))
                list = view;
    ASSERT_TRUE(list);
    QRect row;
    // The file system model reads the directory in the background, so the entry and its rectangle
    // may appear only after some turns of the event loop. Clicking earlier would hit no row.
    ASSERT_TRUE(testing_support::waitFor([&] {
        auto* files = qobject_cast<QFileSystemModel*>(list->model());
        const QModelIndex entry = files ? files->index(chosen) : QModelIndex();
        row = entry.isValid() ? list->visualRect(entry) : QRect();
        return row.isValid();
    }));
    // What the window hands on of a double click: a click, then the double click and its release.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, row.center());
    settle();
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(platform::readBytes(destination), "\xff\xd8\xff the race");
    EXPECT_FALSE(shownDialog());
}

} // namespace
