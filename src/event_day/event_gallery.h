#pragma once

#include "engine/lifetime.h"
#include "event_day/legacy_server.h"

#include <memory>

namespace engine {
class Button;
class ScrollView;
class Text;
} // namespace engine

namespace event_day {

class Hub;
class PhotoGrid;

/// The event's photos from the "info" circle: a grid that asks for the next page of photos while
/// the user scrolls down, from page 2 on. A thumbnail opens the photo detail page. Its back
/// button goes one page back: from the detail or the upload page to the grid, from the grid to
/// the hub.
class EventPhotoGallery {
public:
    static constexpr int firstPage = 2;

    explicit EventPhotoGallery(Hub& hub);
    ~EventPhotoGallery();

    /// A fresh opening, from the first page.
    void loadEventImages();
    /// Takes the gallery away without going anywhere.
    void close();
    /// The back button's release.
    void back();

    /// The grid of this opening, while it exists.
    engine::ScrollView* grid() const;
    PhotoGrid* photoGrid() const { return grid_.get(); }
    engine::Button& backButton() const { return *backButton_; }

private:
    /// Asks for the first page.
    void GetRaceImagesByEvent();
    void raceImageByEventListener(const PhotosReply& reply);
    void scrollListener();
    /// Asks for `page`, the one after the last asked for.
    void GetRaceImagesByEvent23(int page);
    void raceImageByEventListener23(const PhotosReply& reply);
    /// From the grid or the notice, whichever shows, back to the hub.
    void toHub();

    Hub& hub_;
    engine::Button* backButton_;
    std::unique_ptr<PhotoGrid> grid_;
    engine::Text* galleryEmptyNotice = nullptr;
    /// The last page asked for.
    int numCounterThingy = firstPage;
    /// A later page has been asked for and has not come in well yet.
    bool thisThingMeNox = false;
    /// Ends with each opening: replies of an earlier one are dropped.
    std::unique_ptr<engine::Lifetime> opening_;
};

} // namespace event_day
