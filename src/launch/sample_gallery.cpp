#include "launch/sample_gallery.h"

#include "engine/button.h"
#include "engine/drag_hand_over.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "launch/demo_photo_view.h"
#include "platform/alerts.h"
#include "platform/camera.h"
#include "platform/files.h"
#include "platform/photo_picker.h"
#include "shell/services.h"

namespace launch {
namespace {

constexpr double tileSide = 150;
constexpr double pickedSide = 270;

} // namespace

SampleGallery::SampleGallery(DemoRacePage& page) : page_(page), group_(&page.overlayLayer().group())
{
    eventListScrollGroup_ = &group_->scrollView({.at = {0, 100},
                                                 .size = {320, 340},
                                                 .scrollSize = {320, 1200},
                                                 .background = engine::rgb(42, 53, 63)});
    for (int number = 1; number <= samples; ++number) {
        const QString id = QString::number(number);
        auto& tile = eventListScrollGroup_->content().button(
            {.id = id,
             .at = {number % 2 == 1 ? 240.0 : 80.0, 80 + 160.0 * ((number - 1) / 2)},
             .size = {tileSide, tileSide},
             .image = "images/sampleImages/" + id + ".png",
             .onRelease = [this, id] {
                 eventListScrollGroup_->hide();
                 page_.openDemoPhotoView(id);
             }});
        // Up or down the view scrolls of itself; sideways is a drag too, not a tap.
        engine::handDragsTo(tile, *eventListScrollGroup_, engine::DragAxes::Sideways,
                            DemoRacePage::dragSlop);
        placeHolderTable_.push_back(&tile);
    }
    group_->button({.id = "photo",
                    .at = {230, 460},
                    .size = {40, 40},
                    .image = "photoUpload.png",
                    .onRelease = [this] { take(Source::Camera); }});
    group_->button({.id = "gallery",
                    .at = {90, 460},
                    .size = {40, 40},
                    .image = "photoUpload2.png",
                    .onRelease = [this] { take(Source::Library); }});
}

SampleGallery::~SampleGallery()
{
    taking_.end();
    group_->remove();
}

void SampleGallery::take(Source source)
{
    eventListScrollGroup_->hide();
    shell::Services& services = page_.services();
    const bool camera = source == Source::Camera;
    if (camera ? !services.camera.hasCamera() : !services.photoPicker.hasLibrary()) {
        services.alerts.show({.title = "Nimbrel",
                              .message = camera ? "This device does not have a camera."
                                                : "This device does not have a photo library.",
                              .buttons = {"OK"}});
        return;
    }
    taking_.end();
    const QString destination = services.folders.temporary(pickedFile);
    // A photo that does not come back adds nothing.
    auto done = [this](bool came) {
        if (came)
            delivered();
    };
    if (camera)
        services.camera.take(destination, taking_, std::move(done));
    else
        services.photoPicker.pick(destination, taking_, std::move(done));
}

void SampleGallery::delivered()
{
    const int pixels = qRound(pickedSide * page_.services().stage.pixelsPerPoint());
    page_.decoder().decode(page_.services().folders.temporary(pickedFile), {pixels, pixels},
                           components::Fit::Fill, taking_.token(), [this](const QImage& photo) {
                               // Shown only, never kept: the file goes as soon as it is read.
                               platform::removeFile(page_.services().folders.temporary(pickedFile));
                               if (!photo.isNull())
                                   page_.open(std::make_unique<DemoPhotoView>(page_, photo));
                           });
}

} // namespace launch
