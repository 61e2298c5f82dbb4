/*
 * Runs a photo upload over the hub's scene, from chooser to tag page to the put of a captured
 * image. upLoadExecute() draws the chooser, take() fetches a photo into the temporary folder,
 * openPage() builds the page on it, and close() undoes whichever stage is up. Raw pointers to the
 * widgets double as the state: a null one means that its part is not on screen. Two lifetimes
 * bound the callbacks: page_ covers the current request or page, lifetime_ the whole object. What
 * is uploaded is a delayed capture of the masked photo, so an earlier press is remembered until
 * then.
 */
#include "event_day/tag_upload.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scenes.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/back_button.h"
#include "event_day/framed_photo.h"
#include "event_day/hub.h"
#include "event_day/layout_rules.h"
#include "event_day/module.h"
#include "event_day/palette.h"
#include "platform/alerts.h"
#include "platform/camera.h"
#include "platform/photo_picker.h"
#include "platform/text_field.h"
#include "shell/fonts.h"
#include "shell/hand_over.h"
#include "shell/side_menu.h"

#include <QDateTime>

namespace event_day {
namespace {

// tagged() compares typed text with both of these, so their wording also decides which texts make
// no chip.
const QString firstPlaceholder = QStringLiteral("Tag A Bib #");
const QString laterPlaceholder = QStringLiteral("Tag Another Bib #");
// At rest the field lies at 360, between the texts at 330 and 390. During editing it goes up to
// 100, with its two buttons starting at 100 + 18 = 118.
constexpr double fieldDown = 360;
constexpr double fieldUp = 100;
constexpr double fieldHeight = 18;

} // namespace

TagUploadPage::TagUploadPage(Hub& hub) : hub_(hub) {}

TagUploadPage::~TagUploadPage()
{
    // The back button hangs on the stage's top layer and not in the hub's scene group, so it would
    // not go away with that group.
    if (backButton_)
        backButton_->remove();
}

void TagUploadPage::upLoadExecute()
{
    // Clears a chooser or page that is still up, so that no second group is stacked on it. It has
    // to come before the next line, because close() shows the upload button again.
    close();
    hub_.uploadButton().setAlpha(0);
    uploadPageGroup = &hub_.sceneGroup().group();
    createButtons();
}

// The two squares of 160 fill the width of 320 from 280 down to 440, where the cancel bar begins.
// The caller must have set uploadPageGroup.
void TagUploadPage::createButtons()
{
    const shell::Fonts& fonts = hub_.services().fonts;
    button143 =
        &uploadPageGroup->button({.id = "button1",
                                  .at = {0, 280},
                                  .size = {160, 160},
                                  .anchor = engine::topLeft,
                                  .image = "gallery_icon.png",
                                  .onRelease = lifetime_.guard([this] { pickPhotoForUpload(); })});
    button243 =
        &uploadPageGroup->button({.id = "button2",
                                  .at = {160, 280},
                                  .size = {160, 160},
                                  .anchor = engine::topLeft,
                                  .image = "camera_icon.png",
                                  .onRelease = lifetime_.guard([this] { shootPhotoForUpload(); })});
    cancelButton_ = &uploadPageGroup->button({.id = "buttonClose",
                                              .at = {0, 440},
                                              .size = {320, 40},
                                              .anchor = engine::topLeft,
                                              .fill = engine::rgb(198, 228, 38),
                                              .label = "Cancel",
                                              .font = fonts.systemFont(16),
                                              .labelColour = Qt::white,
                                              .onRelease = lifetime_.guard([this] { close(); })});
}

void TagUploadPage::removeChooser()
{
    // Goes over the addresses of the members, so that each can be set to null as well as removed.
    // That makes a call without a chooser harmless, which openPage() and close() rely on.
    for (engine::Button** button : {&button143, &button243, &cancelButton_}) {
        if (*button)
            (*button)->remove();
        *button = nullptr;
    }
}

// The chooser goes first, so its buttons cannot start a second request. The group stays, now
// empty, and isOpen() remains true until the photo comes or close() runs.
void TagUploadPage::take(Source source)
{
    removeChooser();
    shell::Services& services = hub_.services();
    const bool camera = source == Source::Camera;
    if (camera ? !services.camera.hasCamera() : !services.photoPicker.hasLibrary()) {
        services.alerts.show({.title = "Nimbrel",
                              .message = camera ? "This device does not have a camera."
                                                : "This device does not have a photo library.",
                              // No dead end: the way to try again comes back.
                              .onChoice = lifetime_.guard([this](int) { close(); })});
        return;
    }
    // The request is tied to page_ and not to lifetime_, so that close() ends that tie along with
    // the page.
    page_ = std::make_unique<engine::Lifetime>();
    const QString destination = hub_.module().temporary(photoFile);
    // One answer for both sources. When no photo came, close() brings the upload button back;
    // otherwise the hub would be left with an empty group and no way in.
    auto delivered = [this](bool came) {
        if (came)
            openPage();
        else
            close();
    };
    if (camera)
        services.camera.take(destination, *page_, std::move(delivered));
    else
        services.photoPicker.pick(destination, *page_, std::move(delivered));
}

// Goes to another scene and builds no tag page, so it leaves the group alone and ties its request
// to lifetime_. When no photo comes, nothing changes.
void TagUploadPage::choosePhoto()
{
    shell::Services& services = hub_.services();
    services.photoPicker.pick(hub_.module().temporary(photoFile), lifetime_, [this](bool came) {
        if (came)
            hub_.services().scenes.go(uploadScene);
    });
}

void TagUploadPage::takePhoto()
{
    shell::Services& services = hub_.services();
    // Returns without a word, unlike take(), which shows an alert and then restores the upload
    // button.
    if (!services.camera.hasCamera())
        return;
    services.camera.take(hub_.module().temporary(photoFile), lifetime_, [this](bool came) {
        if (came)
            hub_.services().scenes.go(uploadScene);
    });
}

void TagUploadPage::openPage()
{
    shell::Services& services = hub_.services();
    const shell::Fonts& fonts = services.fonts;
    // Lets the page open without a chooser before it: the group is made and the upload button
    // hidden here, as upLoadExecute() would have done.
    if (!uploadPageGroup) {
        hub_.uploadButton().setAlpha(0);
        uploadPageGroup = &hub_.sceneGroup().group();
    }
    removeChooser();
    // The new lifetime replaces the one that the photo request used; from here on it bounds the
    // capture timer.
    page_ = std::make_unique<engine::Lifetime>();
    // Only the page hides the menu button, not the chooser; close() tells the two cases apart by
    // photo_.
    services.titleBar.menuButton.setAlpha(0);

    uploadPageGroup->rect(
        {.at = {160, 0}, .size = {320, 700}, .anchor = {0.5, 0}, .fill = palette::background});
    auto& picBGBox = uploadPageGroup->rect(
        {.at = {0, 45}, .size = {320, 480}, .anchor = engine::topLeft, .alpha = 0.01});
    // Answering true to every touch marks it as handled, so that it does not go on to the hub
    // behind the page.
    picBGBox.onTouch([](const engine::Touch&) { return true; });
    // Made with the group as its parent and not deleted by this class; close() only drops the
    // pointer once the group is removed.
    bibTagField = new platform::TextField(*uploadPageGroup, {.at = {160, fieldDown},
                                                             .size = {280, fieldHeight},
                                                             .placeholder = firstPlaceholder,
                                                             .colour = Qt::white});
    // The phase travels as an int because the header only declares TextField and so cannot name
    // its nested Phase.
    bibTagField->onEvent(
        lifetime_.guard([this](platform::TextField::Phase phase) { fieldEvent(int(phase)); }));
    uploadPageGroup->button({.id = "button3",
                             .at = {320 - 65, 20},
                             .size = {40, 40},
                             .anchor = engine::topLeft,
                             .image = "uploadIcon.png",
                             .onRelease = lifetime_.guard([this] { uploadTaggedPhoto(); })});

    // From here on hasPage() is true, and capture() and uploadTaggedPhoto() have something to work
    // on.
    photo_ = &framedPhoto(hub_.module(), *uploadPageGroup, hub_.module().temporary(photoFile), 180);

    // At 24 points the title runs off the screen's right edge.
    const engine::Font title{fonts.system, 20, 700};
    uploadPageGroup->text({.text = "Sunmeadow Photo Upload",
                           .at = {20, 310},
                           .font = title,
                           .colour = Qt::white,
                           .anchor = engine::leftMiddle});
    uploadPageGroup->text({.text = "Tag athlete by bib number!",
                           .at = {20, 330},
                           .font = fonts.systemFont(16),
                           .colour = palette::lime,
                           .anchor = engine::leftMiddle});
    uploadPageGroup->text({.text = "Athlete bibs tagged:",
                           .at = {20, 390},
                           .font = {fonts.system, 18, 700},
                           .colour = Qt::white,
                           .anchor = engine::leftMiddle});

    backButton_ = &addBackButton(services.stage.top(), "imageBackButton",
                                 lifetime_.guard([this] { close(); }), {40, 40}, 1);
    // Both flags are reset before the timer starts, so that neither a capture of an earlier photo
    // nor a press on an earlier page counts for this one.
    captured_ = false;
    uploadWaiting_ = false;
    // Tied to page_, since the capture is of use only to the page that asked for it.
    services.clock.after(
        captureDelay, [this] { capture(); }, *page_);
}

void TagUploadPage::fieldEvent(int phase)
{
    using Phase = platform::TextField::Phase;
    if (!bibTagField)
        return;
    const shell::Fonts& fonts = hub_.services().fonts;
    // The test on doneButtonTAG keeps a second Began from laying another pair of buttons over the
    // first. The pair goes only with donePressed() or close().
    if (Phase(phase) == Phase::Began && !doneButtonTAG) {
        bibTagField->setY(fieldUp);
        const double top = fieldUp + fieldHeight;
        const QColor red = engine::rgb(255, 0, 0, 0.5);
        doneButtonTAG =
            &uploadPageGroup->button({.id = "Done",
                                      .at = {20, top},
                                      .size = {140, 40},
                                      .anchor = engine::topLeft,
                                      .fill = red,
                                      .label = "Done",
                                      .font = fonts.systemFont(16),
                                      .labelColour = Qt::white,
                                      .onRelease = lifetime_.guard([this] { donePressed(); })});
        tagButtonTAG = &uploadPageGroup->button(
            {.id = "Tag",
             .at = {160, top},
             .size = {140, 40},
             .anchor = engine::topLeft,
             .fill = red,
             .label = "Tag",
             .font = fonts.systemFont(16),
             .labelColour = Qt::white,
             .onRelease = lifetime_.guard([this] { tagged(bibTagField->text()); })});
    } else if (Phase(phase) == Phase::Submitted) {
        // Submitting does the same as the Tag button, and the field stays up for the next bib.
        tagged(bibTagField->text());
    }
}

void TagUploadPage::tagged(const QString& text)
{
    if (!bibTagField || text.isEmpty())
        return;
    // Changes for any text that is not empty, even one that makes no chip below. The typed text
    // itself stays in the field until donePressed() clears it.
    bibTagField->edit().setPlaceholderText(laterPlaceholder);
    // The placeholders, a bib tagged already and one past the last place make no chip.
    if (text == firstPlaceholder || text == laterPlaceholder || taggedBibArray.contains(text) ||
        taggedBibArray.size() >= mostChips)
        return;
    // The list grows first because chipCentre() is given the new count: 1 for the first bib, 6 for
    // the last that mostChips lets through. Its result is dereferenced unchecked, so it must have
    // a place for each of these; raise mostChips only together with the layout.
    taggedBibArray << text;
    taggeBibDisplayArray.push_back(
        &uploadPageGroup->button({.id = text,
                                  .at = *chipCentre(int(taggedBibArray.size())),
                                  .size = {80, 40},
                                  .image = "numButton.png",
                                  .label = text,
                                  .font = hub_.services().fonts.systemFont(14),
                                  .labelColour = Qt::white,
                                  .labelPressed = palette::lime}));
}

// Ends the editing but not the tagging: the chips and their list stay, and the field goes back
// down, empty.
void TagUploadPage::donePressed()
{
    if (!bibTagField)
        return;
    bibTagField->setY(fieldDown);
    // Setting the pointers to null is what lets the next Began build the buttons again.
    for (engine::Button** button : {&doneButtonTAG, &tagButtonTAG}) {
        if (*button)
            (*button)->remove();
        *button = nullptr;
    }
    bibTagField->setText({});
    bibTagField->edit().setPlaceholderText(firstPlaceholder);
    bibTagField->unfocus();
}

void TagUploadPage::capture()
{
    if (!photo_)
        return;
    captured_ = hub_.services().stage.save(*photo_, hub_.module().temporary(captureFile));
    // The flag is cleared before the upload runs, so that a press that waited is used up by this
    // capture.
    if (std::exchange(uploadWaiting_, false))
        uploadTaggedPhoto();
}

void TagUploadPage::uploadTaggedPhoto()
{
    if (!photo_)
        return;
    // However many presses come before the capture, they set one flag and lead to one upload.
    if (!captured_) {
        uploadWaiting_ = true;
        return;
    }
    shell::Services& services = hub_.services();
    // The object is named by this number: at 1700000000 it becomes "path/1700000000.png". The same
    // number is left in the hand-over's time2.
    const qint64 seconds = services.clock.dateTime().toSecsSinceEpoch();
    services.handOver.time2 = seconds;
    // The put goes on its own time, past the page's close too, and holds nothing meanwhile;
    // nothing is shown of how it went. The hub's photos are announced to nobody: the notice
    // would name no object of this upload.
    hub_.module().hubBucket().put_file("path/" + QString::number(seconds) + ".png",
                                       hub_.module().temporary(captureFile), {}, lifetime_,
                                       [](const photo_upload::RequestResult&) {});
}

void TagUploadPage::close()
{
    // With neither a group nor a back button there is nothing to undo, and the hub's buttons are
    // left as they are.
    if (!uploadPageGroup && !backButton_)
        return;
    // Has to be read before photo_ is set to null below, as the last step depends on it.
    const bool hadPage = photo_ != nullptr;
    // Goes first, so that the photo request and the capture timer lose their tie before the
    // widgets do.
    page_.reset();
    removeChooser();
    // Done while the field still exists, since it is a child of the group removed next.
    if (bibTagField)
        bibTagField->unfocus();
    if (uploadPageGroup)
        uploadPageGroup->remove();
    // The photo, the field, its buttons and the chips all lived in the group, so their pointers
    // are only dropped, not removed one by one.
    uploadPageGroup = nullptr;
    bibTagField = nullptr;
    photo_ = nullptr;
    doneButtonTAG = nullptr;
    tagButtonTAG = nullptr;
    // Emptied so that the next page starts again at the first chip place and accepts the same
    // bibs.
    taggedBibArray.clear();
    taggeBibDisplayArray.clear();
    if (backButton_)
        backButton_->remove();
    backButton_ = nullptr;
    hub_.uploadButton().setAlpha(1);
    // After a chooser alone the menu button was not hidden by this class, so its alpha is not
    // touched.
    if (hadPage)
        hub_.services().titleBar.menuButton.setAlpha(1);
}

} // namespace event_day
