#pragma once

#include "components/photo_tiles.h"
#include "components/share_bar.h"
#include "engine/lifetime.h"
#include "shell/services.h"

#include <functional>
#include <memory>

namespace engine {
class Group;
class Image;
} // namespace engine

namespace components {

/// Makes a screen's share bar in `detail`, posting the file at `photoPath`.
using ShareBarMaker =
    std::function<std::unique_ptr<ShareBar>(engine::Group& detail, const QString& photoPath)>;

/// One of the athlete's own photos, large, over the whole screen, with the share bar and a back
/// arrow, the only way back.
class OwnPhotoDetail {
public:
    struct Spec {
        /// The cache file shown, "image" + id + ".png" of the temporary folder.
        QString photoFile;
        QString title = QStringLiteral("Photos2");
        /// Makes the share bar in the detail, for the photo's path; it goes with the detail.
        ShareBarMaker shareBar{};
        /// The back arrow: the owner closes the detail.
        std::function<void()> onBack{};
    };

    OwnPhotoDetail(engine::Group& parent, shell::Services& services, PhotoServices photos,
                   Spec spec);
    ~OwnPhotoDetail();
    OwnPhotoDetail(const OwnPhotoDetail&) = delete;
    OwnPhotoDetail& operator=(const OwnPhotoDetail&) = delete;

    engine::Group& profilePhotoGroup2() { return group_; }
    engine::Image& photo() { return *photo_; }
    /// None when the screen gave no maker.
    ShareBar* shareBar() { return shareBar_.get(); }

private:
    /// The back arrow, released: the owner closes the detail.
    void handleButtonEventBackProfile();

    Spec spec_;
    engine::Group& group_;
    engine::Image* photo_ = nullptr;
    std::unique_ptr<ShareBar> shareBar_;
};

} // namespace components
