#pragma once

#include "components/photo_decoder.h"
#include "engine/lifetime.h"
#include "shell/services.h"

#include <memory>

namespace components {
class ProfilePanel;
}

namespace launch {

class PromptBar;

/// Puts a photo taken with the camera ("photo") or picked from the library ("gallery") large
/// into the profile's page, in place of its results, with a "Post" that only shows an upload.
/// The photo is kept in no file.
class ProfilePhotoPicker {
public:
    ProfilePhotoPicker(shell::Services& services, components::ProfilePanel& panel,
                       components::PhotoDecoder& decoder);
    ~ProfilePhotoPicker();
    ProfilePhotoPicker(const ProfilePhotoPicker&) = delete;
    ProfilePhotoPicker& operator=(const ProfilePhotoPicker&) = delete;

    /// The handler of the controls "photo" and "gallery".
    void pick(const QString& id);
    PromptBar* bar() const { return bar_.get(); }

private:
    /// The page's results, or the page again when no photo came.
    void showResults(bool shown);
    void delivered(const QString& file);
    void show(const QImage& photo);

    shell::Services& services_;
    components::ProfilePanel& panel_;
    components::PhotoDecoder& decoder_;
    std::unique_ptr<PromptBar> bar_;
    engine::Lifetime lifetime_;
};

} // namespace launch
