#pragma once

#include "engine/lifetime.h"
#include "shell/scene_names.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Group;
class Node;
class Image;
} // namespace engine

namespace platform {
class TextField;
}

namespace event_day {

class Hub;

/// The hub's own photo upload. Its upload button opens a chooser of the photo library and the
/// camera; a photo taken or picked opens the tag page, which shows it masked, lets the user tag
/// bib numbers as chips, and puts a capture of the masked photo into the object store under
/// "path/" and the time in whole seconds. The tags stay on the page.
class TagUploadPage {
public:
    static constexpr const char* photoFile = "image.jpg";
    static constexpr const char* captureFile = "imageFinal.jpg";
    static constexpr qint64 captureDelay = 500;
    static constexpr int mostChips = 6;

    explicit TagUploadPage(Hub& hub);
    ~TagUploadPage();

    /// The upload button's release: the chooser of the photo library and the camera.
    void upLoadExecute();
    /// Takes the chooser or the page away, whole, and shows the buttons that they hid.
    void close();
    bool isOpen() const { return uploadPageGroup != nullptr; }
    bool hasPage() const { return photo_ != nullptr; }

    /// Builds the page on a photo in the temporary folder's "image.jpg".
    void openPage();

    /// The scene that a photo taken or picked by the hub's listener goes to.
    static constexpr const char* uploadScene = shell::scene::upload;
    /// A photo from the library, unasked whether there is one, into "image.jpg".
    void choosePhoto();
    /// A photo from the camera, when there is one, into "image.jpg".
    void takePhoto();

    const std::vector<engine::Button*>& chips() const { return taggeBibDisplayArray; }
    platform::TextField* field() const { return bibTagField; }

private:
    enum class Source { Library, Camera };
    void createButtons();
    void pickPhotoForUpload() { take(Source::Library); }
    void shootPhotoForUpload() { take(Source::Camera); }
    void take(Source source);
    void removeChooser();
    void fieldEvent(int phase);
    void tagged(const QString& text);
    void donePressed();
    void capture();
    void uploadTaggedPhoto();

    Hub& hub_;
    engine::Group* uploadPageGroup = nullptr;
    engine::Button* button143 = nullptr;
    engine::Button* button243 = nullptr;
    engine::Button* cancelButton_ = nullptr;
    engine::Button* backButton_ = nullptr;
    engine::Image* photo_ = nullptr;
    platform::TextField* bibTagField = nullptr;
    engine::Button* doneButtonTAG = nullptr;
    engine::Button* tagButtonTAG = nullptr;
    QStringList taggedBibArray;
    std::vector<engine::Button*> taggeBibDisplayArray;
    bool captured_ = false;
    /// An upload asked for before the capture was made waits for it.
    bool uploadWaiting_ = false;
    std::unique_ptr<engine::Lifetime> page_;
    engine::Lifetime lifetime_;
};

} // namespace event_day
