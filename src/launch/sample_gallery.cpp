/*
 * Lays out the sample tiles and two photo buttons in a group on the page's overlay layer and hands
 * the chosen photo to the page to show large. A tile passes its number to openDemoPhotoView(),
 * while a button asks picked_ for an image and opens a DemoPhotoView with it when it arrives. Both
 * ways hide the scroll list first.
 */
#include "launch/sample_gallery.h"

#include "engine/button.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "launch/demo_photo_view.h"
#include "shell/services.h"

namespace launch {
namespace {

constexpr double tileSide = 150;
constexpr double firstRowY = 80;
// Leaves a gap of 10 between rows of tiles 150 high.
constexpr double rowPitch = 160;
/// Between the view's top and the first row: the list ends as far below the last row.
constexpr double edgeGap = firstRowY - tileSide / 2;

} // namespace

SampleGallery::SampleGallery(DemoRacePage& page)
    : page_(page),
      group_(&page.overlayLayer().group()),
      picked_(page.services(), page.decoder(), {.passingFile = pickedFile, .size = {270, 270}})
{
    // The list is as long as its tiles make it, so the last pair rests at the foot of the view
    // rather than over blank space.
    eventListScrollGroup_ = &group_->scrollView({.at = {0, 100},
                                                 .size = {320, 340},
                                                 .scrollSize = {320, 0},
                                                 .bottomPadding = edgeGap,
                                                 .background = engine::rgb(42, 53, 63)});
    for (int number = 1; number <= samples; ++number) {
        const QString id = QString::number(number);
        // Integer division puts two numbers in a row: 1 and 2 give row 0, and 9 and 10 give row 4,
        // centred at y = 80 + 160 * 4 = 720.
        const int row = (number - 1) / 2;
        auto& tile = eventListScrollGroup_->content().button(
            {.id = id,
             .at = {number % 2 == 1 ? 240.0 : 80.0, firstRowY + rowPitch * row},
             .size = {tileSide, tileSide},
             .image = "images/sampleImages/" + id + ".png",
             .onRelease = [this, id] { photoIconEvent99(id); }});
        // Pushed in number order, which placeHolder() relies on when it reads index number - 1.
        placeHolderTable.push_back(&tile);
    }
    group_->button({.id = "photo",
                    .at = {230, 460},
                    .size = {40, 40},
                    .image = "photoUpload.png",
                    .onRelease = [this] { take(components::DevicePhoto::Source::Camera); }});
    group_->button({.id = "gallery",
                    .at = {90, 460},
                    .size = {40, 40},
                    .image = "photoUpload2.png",
                    .onRelease = [this] { take(components::DevicePhoto::Source::Library); }});
}

SampleGallery::~SampleGallery()
{
    // The buttons' handlers capture this, so their group must not outlive the gallery.
    group_->remove();
}

void SampleGallery::photoIconEvent99(const QString& sample)
{
    eventListScrollGroup_->hide();
    page_.openDemoPhotoView(sample);
}

void SampleGallery::take(components::DevicePhoto::Source source)
{
    eventListScrollGroup_->hide();
    picked_.take(source, [this](const QImage& photo) {
        page_.open(std::make_unique<DemoPhotoView>(page_, photo));
    });
}

} // namespace launch
