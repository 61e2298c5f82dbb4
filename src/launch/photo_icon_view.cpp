/*
 * Joins an own photo's detail view with a prompt bar laid into it, both ending in the same
 * onClose.
 */
#include "launch/photo_icon_view.h"

#include "components/own_photo_detail.h"
#include "engine/stage.h"
#include "launch/prompt_bar.h"

namespace launch {

PhotoIconView::PhotoIconView(shell::Services& services, components::PhotoServices photos,
                             const QString& tileId, std::function<void()> onClose)
{
    detail_ = std::make_unique<components::OwnPhotoDetail>(
        services.stage.top(), services, photos,
        components::OwnPhotoDetail::Spec{
            .photoFile = "image" + tileId + ".png", .title = "Photos", .onBack = onClose});
    bar_ = std::make_unique<PromptBar>(detail_->profilePhotoGroup2(), services,
                                       PromptBar::Spec{.onPosted = onClose});
}

PhotoIconView::~PhotoIconView()
{
    // The bar's controls lie in a group of the detail view, so the bar goes first, while that
    // group still exists.
    bar_.reset();
    detail_.reset();
}

} // namespace launch
