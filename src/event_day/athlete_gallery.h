#pragma once

#include "engine/lifetime.h"
#include "event_day/legacy_server.h"

#include <memory>
#include <vector>

namespace engine {
class Button;
class Group;
class Text;
} // namespace engine

namespace event_day {

class Hub;
class PhotoGrid;

/// The photos of what was typed into the find-an-athlete panel, taken as a bib: the panel shows
/// how many were found with an arrow, and the arrow opens them in a grid of their own above the
/// hub, whose thumbnails open the photo detail page. The panel's back button closes it.
class AthletePhotoGallery {
public:
    explicit AthletePhotoGallery(Hub& hub);
    ~AthletePhotoGallery();

    /// Sends the photo search; its answer goes into `panel`, if it is still there by then. A new
    /// search drops the answer to the one before.
    void GetRaceImagesByEventAndBib(const QString& typed, engine::Group& panel);
    /// The count line and its arrow go; a search under way is dropped.
    void clearCountLine();
    /// The bib search found nothing: the count, if shown, reads nothing (its arrow stays).
    void emptyCount();

    void close();
    bool isOpen() const { return athleteGalleryGroup != nullptr; }
    PhotoGrid* grid() const { return individualScrollView.get(); }

private:
    void raceImageByBibListener(const PhotosReply& photos);
    void openGrid();

    Hub& hub_;
    engine::Group* panel_ = nullptr;
    engine::Text* countText_ = nullptr;
    engine::Button* arrow_ = nullptr;
    std::vector<GalleryEntry> athleteGalleryEntries;
    engine::Group* athleteGalleryGroup = nullptr;
    std::unique_ptr<PhotoGrid> individualScrollView;
    std::unique_ptr<engine::Lifetime> search_;
};

} // namespace event_day
