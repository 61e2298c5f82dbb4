#pragma once

#include "engine/lifetime.h"

#include <QString>

#include <functional>
#include <memory>

namespace engine {
class Group;
class Image;
} // namespace engine

namespace components {
class ShareBar;
}

namespace race_hub {

class RaceHub;

/// One of an athlete's photos at the screen's width, over everything the scene shows (title bar
/// and side menu too), with a back arrow of its own that closes it alone.
class AthletePhotoDetail {
public:
    /// `tileId` is the tapped tile's, "image" + the photo's id; the photo is its cached file.
    AthletePhotoDetail(RaceHub& hub, const QString& tileId, std::function<void()> onBack);
    ~AthletePhotoDetail();
    AthletePhotoDetail(const AthletePhotoDetail&) = delete;
    AthletePhotoDetail& operator=(const AthletePhotoDetail&) = delete;

    /// The file that the share bar posts, "image" + id + ".png" in the temporary folder.
    const QString& sharePhotoFile() const { return sharePhotoFile_; }
    components::ShareBar& shareBar() { return *shareBar_; }

private:
    /// The back arrow, released: the owner closes the detail.
    void handleButtonEventBackResults();

    std::function<void()> onBack_;
    engine::Group* profilePhotoGroupDetailThing;
    engine::Image* photo_ = nullptr;
    QString sharePhotoFile_;
    std::unique_ptr<components::ShareBar> shareBar_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
