#pragma once

#include "components/photo_decoder.h"
#include "engine/lifetime.h"
#include "launch/simulated_share.h"

#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Button;
class Group;
class ScrollView;
class Text;
} // namespace engine

namespace platform {
class WebView;
}

namespace shell {
struct Services;
}

namespace components {
class FollowToggle;
}

namespace launch {

/// One demo event, as the page's three header lines.
struct DemoEvent {
    QString name;
    QString place;
    QString dateAndTime;
};

/// Something open above the prototype's page, in its overlay layer.
class DemoOverlay {
public:
    virtual ~DemoOverlay() = default;
};

/// A mock-up of an event's race page: one of eight demo events with a follow toggle, badges,
/// sample photos and the ways to registration, leaderboard, course map and all photos. All of
/// it is made up in the app: it asks no server, posts nothing and reads nothing stored. What
/// opens above the page hides it until the back arrow, which always stays in reach.
class DemoRacePage {
public:
    DemoRacePage(engine::Group& view, shell::Services& services);
    ~DemoRacePage();

    /// The demo events by number, 1 to 8.
    static const std::map<int, DemoEvent>& demoEventTable();
    /// The header of `eventIDGlobal`: empty lines for a number outside the table, or none.
    void showEvent(std::optional<int> eventIDGlobal);

    /// What a control does, by its id: "register", "map", "results", "photos" and "badge".
    void control(const QString& id);
    /// The back arrow's handler, by the id of the control released: "back" is `back`, and
    /// "confirmResults", which no control carries, tells of the points earned.
    void backButtonListener(const QString& id);
    /// Leaves for the launch screen while the page shows; otherwise closes what is open above it.
    void back();
    /// "Congrats you earned 100 points!", and the points bar over what is open, if anything is.
    void confirmResults();
    /// Removes everything above the page and shows the page.
    void closeEverything();

    /// The sample photo `sample` ("1" to "10"), large with a share bar under it.
    void openDemoPhotoView(const QString& sample);
    /// Runs the share that only pretends; at its end what is open closes, unless back did first.
    void simulateShare();
    void openBadgePopup();
    /// Hides the page and lays `overlay` on top; what the first overlay opened before goes.
    void open(std::unique_ptr<DemoOverlay> overlay);

    shell::Services& services() { return services_; }
    components::PhotoDecoder& decoder() { return decoder_; }
    /// Where what opens above the page lies, under the back arrow; made when first asked for.
    engine::Group& overlayLayer();
    bool isShown() const;
    engine::Group& page() { return *page_; }
    engine::Button& backButton() { return *backButton_; }
    components::FollowToggle& followToggle() { return *followToggle_; }
    /// What lies on top of the overlay layer, if anything.
    DemoOverlay* top() const { return overlay_.empty() ? nullptr : overlay_.back().get(); }
    bool webViewIsOpen() const { return webView_ != nullptr; }

private:
    void buildBottomButtons(engine::ScrollView& strip);
    void buildBadgesAndPhotos(engine::ScrollView& strip);
    void openWebView(const QString& address);

    shell::Services& services_;
    engine::Group& view_;
    engine::Group* page_;
    engine::Text* header_[3] = {};
    engine::Button* backButton_ = nullptr;
    std::unique_ptr<components::FollowToggle> followToggle_;
    engine::Group* overlayLayer_ = nullptr;
    std::vector<std::unique_ptr<DemoOverlay>> overlay_;
    std::unique_ptr<platform::WebView> webView_;
    /// Ends whenever what is open above the page closes.
    engine::Lifetime openLifetime_;
    SimulatedShare share_;
    components::PhotoDecoder decoder_;
};

} // namespace launch
