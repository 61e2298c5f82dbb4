#include "launch/photo_icon_view.h"

#include "components/own_photo_detail.h"
#include "components/share_bar.h"
#include "components/share_bars.h"
#include "engine/stage.h"

namespace launch {

PhotoIconView::PhotoIconView(shell::Services& services, components::PhotoServices photos,
                             const QString& tileId, std::function<void()> onClose)
    : share_(services)
{
    detail_ = std::make_unique<components::OwnPhotoDetail>(
        services.stage.top(), services, photos,
        components::OwnPhotoDetail::Spec{
            .photoFile = "image" + tileId + ".png", .title = "Photos", .onBack = onClose});
    // It posts nothing, so it needs no file and no sign-in marker.
    bar_ = std::make_unique<components::ShareBar>(
        detail_->profilePhotoGroup2(), components::ShareServices{.services = services},
        components::shareBars::launchProfilePhotoIcon(services.fonts), QString());
    bar_->onSend([this, onClose] { share_.start(onClose); });
}

PhotoIconView::~PhotoIconView()
{
    bar_.reset();
    detail_.reset();
}

} // namespace launch
