#pragma once

#include "components/photo_cache.h"
#include "components/photo_decoder.h"
#include "components/photo_downloads.h"
#include "components/photo_tiles.h"
#include "components/sign_in_marker.h"
#include "launch/panel_hooks.h"
#include "shell/records.h"
#include "shell/services.h"

#include <functional>
#include <memory>

namespace components {
class ProfilePanel;
class ShareBar;
} // namespace components

namespace engine {
class Group;
}

namespace launch {

class PhotoIconView;
class ProfilePhotoPicker;

/// The launch screen's profile: the one profile panel, as a side-menu panel of the launch
/// screen ("store"), whose own photos share to Facebook and Twitter with the launch screen's
/// share bar. Made with the launch module, which is when it reads the Twitter marker.
class LaunchProfilePanel {
public:
    /// `openResult`: a tap on a result row, with `profileResultsView` made for its page.
    LaunchProfilePanel(shell::Services& services, PanelHooks hooks,
                       std::function<void(const shell::RaceResult&)> openResult = {});
    ~LaunchProfilePanel();
    LaunchProfilePanel(const LaunchProfilePanel&) = delete;
    LaunchProfilePanel& operator=(const LaunchProfilePanel&) = delete;

    /// The side menu's profile row, signed in: the panel slides in over the launch screen, if
    /// it is not open yet, and asks for the user's results again.
    void open();
    /// The panel goes, with whatever it shows.
    void close();

    /// The panel's second view of an own photo, for a tile's id: the content hides beneath it.
    void photoIconEvent(const QString& tileId);
    /// A photo from the camera ("photo") or the library ("gallery") in place of the results.
    void photoPicker(const QString& id);

    /// The panel while it is open.
    components::ProfilePanel* panel() const { return panel_.get(); }
    /// The panel's group while it is open: the launch screen's name for the profile's group.
    engine::Group* storeGroup() const;
    /// The group made for the result page of the last row tapped, above all else of the panel.
    engine::Group* profileResultsView() const { return resultsView_; }
    /// The share bar of the own photo on show, if any.
    components::ShareBar* shareBar() const;
    PhotoIconView* iconView() const { return iconView_.get(); }
    ProfilePhotoPicker* picker() const { return picker_.get(); }
    /// Whether this device has authorised Twitter, as found when the module loaded.
    components::SignInMarker& twitterMarker() { return twitterMarker_; }

private:
    components::PhotoServices photoServices();
    void closeIconView();
    std::unique_ptr<components::ShareBar> makeShareBar(engine::Group& detail,
                                                       const QString& photoPath);

    shell::Services& services_;
    PanelHooks hooks_;
    std::function<void(const shell::RaceResult&)> openResult_;
    components::SignInMarker twitterMarker_;
    components::PhotoCache photoCache_;
    components::PhotoDecoder photoDecoder_;
    components::PhotoDownloads photoDownloads_;
    std::unique_ptr<components::ProfilePanel> panel_;
    engine::Group* resultsView_ = nullptr;
    std::unique_ptr<PhotoIconView> iconView_;
    std::unique_ptr<ProfilePhotoPicker> picker_;
};

} // namespace launch
