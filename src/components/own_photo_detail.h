#pragma once

#include "components/photo_tiles.h"
#include "engine/lifetime.h"
#include "shell/services.h"

#include <functional>

namespace engine {
class Group;
class Image;
} // namespace engine

namespace components {

/// One of the athlete's own photos, large, over the whole screen, with the share bar and a back
/// arrow, the only way back.
class OwnPhotoDetail {
public:
    struct Spec {
        /// The cache file shown, "image" + id + ".png" of the temporary folder.
        QString photoFile;
        /// Lays the share bar into the detail; what it makes goes with the detail.
        std::function<void(engine::Group& detail, const QString& photoFile)> shareBar{};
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

private:
    Spec spec_;
    engine::Group& group_;
    engine::Image* photo_ = nullptr;
};

} // namespace components
