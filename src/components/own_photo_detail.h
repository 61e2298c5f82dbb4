#pragma once

#include "components/photo_tiles.h"
#include "engine/lifetime.h"
#include "shell/services.h"

#include <functional>
#include <memory>

namespace engine {
class Group;
class Image;
} // namespace engine

namespace components {

class ShareBar;

/// One of the athlete's own photos, large, over the whole screen, with the share bar and a back
/// arrow, the only way back.
class OwnPhotoDetail {
public:
    struct Spec {
        /// The cache file shown, "image" + id + ".png" of the temporary folder.
        QString photoFile;
        QString title = QStringLiteral("Photos2");
        /// Makes the share bar in the detail, which keeps it.
        std::function<std::unique_ptr<ShareBar>(engine::Group& detail, const QString& photoFile)>
            shareBar{};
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
    ShareBar* shareBar() const { return shareBar_.get(); }

private:
    Spec spec_;
    engine::Group& group_;
    engine::Image* photo_ = nullptr;
    std::unique_ptr<ShareBar> shareBar_;
};

} // namespace components
