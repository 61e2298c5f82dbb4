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
    void search(const QString& typed, engine::Group& panel);
    /// The count line and its arrow go; a search under way is dropped.
    void clearCountLine();
    /// The bib search found nothing: the count, if shown, reads nothing (its arrow stays).
    void emptyCount();

    void close();
    bool isOpen() const { return group_ != nullptr; }
    engine::Group* group() const { return group_; }
    PhotoGrid* grid() const { return grid_.get(); }
    const std::vector<GalleryEntry>& entries() const { return entries_; }

private:
    void reply(const PhotosReply& reply);
    void openGrid();

    Hub& hub_;
    engine::Group* panel_ = nullptr;
    engine::Text* countText_ = nullptr;
    engine::Button* arrow_ = nullptr;
    std::vector<GalleryEntry> entries_;
    engine::Group* group_ = nullptr;
    std::unique_ptr<PhotoGrid> grid_;
    std::unique_ptr<engine::Lifetime> search_;
};

} // namespace event_day
