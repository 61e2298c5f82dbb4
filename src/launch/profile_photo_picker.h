#pragma once

#include "components/device_photo.h"
#include "engine/lifetime.h"
#include "launch/simulated_share.h"
#include "shell/services.h"

#include <memory>

namespace components {
class ProfilePanel;
}

namespace launch {

/// Puts a photo taken with the camera ("photo") or picked from the library ("gallery") large
/// into the profile's page, in place of its results, with a "Post" that only shows an upload,
/// after which the results are back. The photo is kept in no file.
class ProfilePhotoPicker {
public:
    ProfilePhotoPicker(shell::Services& services, components::ProfilePanel& panel,
                       components::PhotoDecoder& decoder);
    ~ProfilePhotoPicker();
    ProfilePhotoPicker(const ProfilePhotoPicker&) = delete;
    ProfilePhotoPicker& operator=(const ProfilePhotoPicker&) = delete;

    /// The handler of the controls "photo" and "gallery".
    void pick(const QString& id);
    /// A photo has come and lies in the page, with its "Post", until its post has shown.
    bool showsPhoto() const { return showsPhoto_; }

private:
    /// The page's results, or the page again when no photo came.
    void showResults(bool shown);
    void show(const QImage& photo);

    shell::Services& services_;
    components::ProfilePanel& panel_;
    components::DevicePhoto picked_;
    bool showsPhoto_ = false;
    SimulatedShare share_;
    engine::Lifetime lifetime_;
};

} // namespace launch
