#pragma once

#include "components/photo_tiles.h"
#include "launch/simulated_share.h"
#include "shell/services.h"

#include <functional>
#include <memory>

namespace components {
class OwnPhotoDetail;
class ShareBar;
} // namespace components

namespace launch {

/// The profile's second view of an own photo: titled "Photos", with the bar whose toggles ask
/// first and whose "Post" only shows an upload. Its back arrow, and the end of that upload,
/// close it.
class PhotoIconView {
public:
    /// `onClose`: the owner destroys the view, from inside the call.
    PhotoIconView(shell::Services& services, components::PhotoServices photos,
                  const QString& tileId, std::function<void()> onClose);
    ~PhotoIconView();
    PhotoIconView(const PhotoIconView&) = delete;
    PhotoIconView& operator=(const PhotoIconView&) = delete;

    components::ShareBar& bar() { return *bar_; }

private:
    std::unique_ptr<components::OwnPhotoDetail> detail_;
    SimulatedShare share_;
    std::unique_ptr<components::ShareBar> bar_;
};

} // namespace launch
