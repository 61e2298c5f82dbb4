/*
 * Shows one picture over a share bar on the page's overlay layer. The private constructor makes
 * the group and the bar, and the two public ones delegate to it before adding their picture.
 */
#include "launch/demo_photo_view.h"

#include "components/share_bar.h"
#include "components/share_bars.h"
#include "engine/art.h"
#include "engine/image.h"

namespace launch {

DemoPhotoView::DemoPhotoView(DemoRacePage& page) : group_(&page.overlayLayer().group())
{
    shareBar_ = std::make_unique<components::ShareBar>(
        *group_, components::ShareServices{.services = page.services()},
        components::shareBars::DemoShareBar(), QString());
    // Sending runs the page's simulated share, which closes this view when it finishes.
    shareBar_->onSend([&page] { page.simulateShare(); });
}

DemoPhotoView::DemoPhotoView(DemoRacePage& page, const QString& sample) : DemoPhotoView(page)
{
    individualImage_ = &group_->image(
        {.image = "images/sampleImages/" + sample + ".png", .at = {160, 200}, .size = {250, 250}});
}

DemoPhotoView::DemoPhotoView(DemoRacePage& page, const QImage& photo) : DemoPhotoView(page)
{
    individualImage_ = &group_->image({.at = {160, 190}, .size = {270, 270}});
    individualImage_->setPicture(std::make_shared<engine::RasterPicture>(photo));
}

DemoPhotoView::~DemoPhotoView()
{
    // The bar was built inside group_, so it is destroyed before the group.
    shareBar_.reset();
    group_->remove();
}

} // namespace launch
