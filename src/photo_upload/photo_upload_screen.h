#pragma once

#include "components/photo_decoder.h"
#include "engine/clock.h"
#include "engine/lifetime.h"
#include "engine/scenes.h"
#include "photo_upload/object_store.h"
#include "shell/scene_names.h"
#include "shell/services.h"
#include "shell/upload_exit.h"

#include <memory>

namespace components {
class ShareBar;
}

namespace engine {
class Button;
class Image;
} // namespace engine

namespace photo_upload {

class BibTags;
class UploadModule;

/// The scene `photoUpload`: the user picks a photo from the library, sees it masked, tags up to
/// three bibs and uploads it to the object store, which files it with the backend. Each entry
/// builds the screen anew; it is left only through `shell::removePhotoUpload`.
class PhotoUploadScreen : public engine::Scene {
public:
    static constexpr const char* name = shell::scene::photoUpload;
    static constexpr qint64 leaveAfterCancel = 200;
    static constexpr qint64 saveDelay = 1500;
    static constexpr qint64 uploadDelay = 500;
    static constexpr const char* pickedFile = "imageUpload.jpg";
    static constexpr const char* savedFile = "savedImage.png";
    static constexpr const char* keyPrefix = "trevaneImages/";
    /// The photo's centre, under the tag field and above the controls.
    static constexpr QPointF photoAt{160, 230};
    static constexpr QSizeF maskSize{320, 270};

    PhotoUploadScreen(shell::Services& services, UploadModule& module);
    ~PhotoUploadScreen() override;

    void create(engine::Group& view, const std::any& parameters) override;
    void hide(Phase phase) override;

    /// The photo shown, once one is.
    engine::Image* photo() const { return photo_; }
    /// The Facebook and Twitter toggles, once the controls show.
    components::ShareBar* shareBar() const { return shareBar_.get(); }

private:
    void picked(bool delivered);
    void buildTaggingControls();
    void showPhoto(const QImage& decoded);
    void savePhoto();
    void confirmUpload();
    void startUpload();
    void putEnded(const RequestResult& stored, const QString& key, qint64 raceId);
    /// From the upload's "OK" until the store has answered its put.
    bool isUploading() const;
    /// Posts the uploaded photo to the networks switched on, once the upload has been tried.
    void postFunction2();
    void removePhoto();

    shell::Services& services_;
    UploadModule& module_;
    engine::Group* view_ = nullptr;
    engine::Group* photoGroup_ = nullptr;
    engine::Image* photo_ = nullptr;
    engine::Button* backButtonUpload = nullptr;
    engine::Button* shareButtonPhoto = nullptr;
    std::unique_ptr<BibTags> tags_;
    /// Posts the uploaded photo, silently, to the networks switched on during this visit.
    std::unique_ptr<components::ShareBar> shareBar_;
    /// The masked copy of this visit's photo, saved a while after it is shown.
    engine::Timer saveTimer_;
    bool saved_ = false;
    /// The upload, once confirmed, starts a moment after the indicator comes on.
    engine::Timer uploadStart_;
    platform::PendingExchange put_;
    components::PhotoDecoder decoder_;
    engine::Lifetime lifetime_;
};

} // namespace photo_upload
