#pragma once

#include "engine/lifetime.h"
#include "race_hub/hub_page.h"

#include <QString>

#include <memory>
#include <optional>

namespace components {
class ShareBar;
}

class QImage;

namespace shell {
struct Services;
}

namespace engine {
class Group;
class Image;
} // namespace engine

namespace race_hub {

class RaceHub;

/// One event photo large, under the title "Photos", with the share bar beneath it. It opens
/// from a tile of the race page's strip or of the gallery, over whichever it came from, and the
/// back arrow closes it alone.
class PhotoDetail : public HubPage {
public:
    PhotoDetail(RaceHub& hub, qint64 photoId);
    /// A photo of the user's own, from the camera or the library, in the same place: `photo`
    /// as decoded for it, `path` its file, which the share bar posts.
    PhotoDetail(RaceHub& hub, const QImage& photo, const QString& path);
    ~PhotoDetail() override;
    engine::Group* overlayGroup() override { return group_; }

    /// The photo of a tile's id; none for an id that names no photo.
    static std::optional<qint64> photoOf(const QString& tileId);

    /// The photo's file in the photo cache: what it shows and what the share bar posts.
    const QString& sharePhotoFile() const { return sharePhotoFile_; }
    engine::Image& detailPhoto() { return *detailPhoto_; }
    components::ShareBar& shareBar() { return *shareBar_; }

private:
    /// The backdrop, the band and the title; the photo's place.
    void frame(shell::Services& services);

    engine::Group* group_;
    engine::Image* detailPhoto_ = nullptr;
    QString sharePhotoFile_;
    std::unique_ptr<components::ShareBar> shareBar_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
