#pragma once

#include "components/device_photo.h"
#include "engine/lifetime.h"
#include "race_hub/hub_page.h"
#include "shell/backend.h"

#include <memory>
#include <optional>

namespace components {
class PhotoTiles;
class TileSlots;
} // namespace components

namespace engine {
class Group;
class ScrollView;
} // namespace engine

namespace race_hub {

class RaceHub;

/// Every photo of the open event, in a grid of three columns that the backend fills a page of
/// 20 at a time, as the user scrolls to its end. A grey slot stays behind the last photo; a
/// page of fewer than 20 ends the grid. A tile opens the photo's detail over the gallery, the
/// banner opens the photo upload, and the back arrow closes it with its downloads.
class PhotoGallery : public HubPage {
public:
    explicit PhotoGallery(RaceHub& hub);
    ~PhotoGallery() override;
    engine::Group* overlayGroup() override { return overlayGroup_; }

    static constexpr int pageSize = 20;

    engine::ScrollView& galleryScroll() { return *galleryScroll_; }
    components::TileSlots& grid() { return *tempGreyRectangles; }
    int slotCount() const { return slotCount_; }
    const engine::Lifetime& lifetime() const { return lifetime_; }

    /// The handler of the gallery's two picker buttons, which it does not make: "photo" takes a
    /// photo with the camera, "gallery" picks one from the library, and the photo shows over
    /// the gallery, full width, with a share bar of its own. The grid stays as it is until then,
    /// and when nothing comes.
    void pickerListener(const QString& id);
    /// Where the photo from the device waits, in the temporary folder, while it shows.
    static constexpr const char* pickedFile = "galleryPhoto.png";

private:
    void GetPhotosByEvent2(int page);
    void photosByEvent2(const shell::Reply<std::vector<shell::RaceImage>>& reply);
    void addSlots(int count);
    /// Asks for the next page once the grid's end is in view and the last page was full.
    void nextPageAtTheEnd();
    void photoGalListener(const QString& tileId);

    RaceHub& hub_;
    std::optional<qint64> eventId_;
    engine::Group* overlayGroup_;
    engine::ScrollView* galleryScroll_ = nullptr;
    std::unique_ptr<components::TileSlots> tempGreyRectangles;
    std::unique_ptr<components::PhotoTiles> tiles_;
    int slotCount_ = 0;
    /// The last page asked for, from 1.
    int pageNumThing = 1;
    components::DevicePhoto picked_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
