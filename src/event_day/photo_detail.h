#pragma once

#include "engine/lifetime.h"
#include "event_day/post_tally.h"

#include <QString>

#include <memory>

namespace engine {
class Button;
class Group;
class Image;
class Text;
} // namespace engine

namespace event_day {

class Hub;

/// One photo of a hub gallery shown large, over the gallery, below the title bar's line: a
/// toggle each for Facebook and Twitter and a "POST" button that posts the photo to those
/// switched on, and "Report Picture", which opens a mail to the app's makers.
class PhotoDetailPage {
public:
    enum class Over { EventPhotoGallery, AthletePhotoGallery };

    explicit PhotoDetailPage(Hub& hub);
    ~PhotoDetailPage();

    /// `file`: the thumbnail's file in the temporary folder.
    void open(const QString& file, Over over);
    /// Takes the page away; the gallery beneath stays as it is.
    void close();
    bool isOpen() const { return detailImageGroup != nullptr; }

    const QString& selectedPhotoFile() const { return file_; }
    engine::Text* status() const { return statusMessage; }

    /// "Report Picture": a mail to the app's makers about an inappropriate photo.
    void report();

private:
    struct Toggles;

    void tapped(bool facebook);
    void show(bool facebook, bool on);
    void post();
    /// Signs in to Facebook and posts the photo at `path`.
    void postPhoto_onRelease(const QString& path, int round);
    void doSomethingOnSucccess(int round);
    void done();

    Hub& hub_;
    engine::Group* detailImageGroup = nullptr;
    QString file_;
    Over over_ = Over::EventPhotoGallery;
    std::unique_ptr<Toggles> toggles_;
    engine::Text* statusMessage = nullptr;
    PostTally tally_;
    /// Ends with each page: what a closed page started reports to nobody.
    std::unique_ptr<engine::Lifetime> pageLifetime_;
};

} // namespace event_day
