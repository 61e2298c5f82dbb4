#pragma once

#include "engine/lifetime.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <memory>

namespace engine {
class Button;
class Group;
class Image;
class Node;
class ScrollView;
} // namespace engine

namespace platform {
class WebView;
}

namespace event_day {

class Hub;

/// The pages that show the event's own material: the information image in the results view, the
/// sponsor wall, and the event programme in a web view. The two images come from the event's
/// web host, with the app's own images in their place when a download fails.
class InfoPages {
public:
    static constexpr const char* infoFile = "infoImage2.png";
    static constexpr const char* sponsorFile = "infoSponsor2.png";
    /// The programme's page, under the title bar, in content points.
    static constexpr QRectF programmeArea{0, 60, 320, 420};
    /// Where the sponsor wall's top edge stands while it is open, and where its image's top edge
    /// lies in it: the image's first points stand above the view's top at rest.
    static constexpr double wallTop = 160;
    static constexpr double sponsorImageTop = -30;

    /// Starts the sponsor image's download, and makes the sponsor wall's back button.
    explicit InfoPages(Hub& hub);
    ~InfoPages();

    /// The "results" circle.
    void InfoImagePanel();
    /// The sponsor wall, over the hub.
    void ppuLoad();
    void closeSponsorWall();
    void openProgramme();
    void closeProgramme();

    engine::Button& ppuBackButton() const { return *ppuBackButton_; }
    platform::WebView* programme() const { return ProgrammeWebView.get(); }

private:
    /// The image downloaded from `address` into `file`, or the app's own `fallback`; `place`
    /// then puts it where it goes.
    void fetch(const QString& address, const QString& file, const QString& fallback,
               std::function<void(const QString& image, bool isFile)> place);
    /// `image`, the app's own art or a downloaded file, across `layer` from `top` down.
    engine::Image& place(engine::Group& layer, const QString& image, bool isFile, double top,
                         QSizeF size);
    /// The sponsor image into the sponsor wall, downloaded as the hub is made.
    void SponsorWall();
    void sponsorWallBack();
    /// The results view, which the information image and the programme share, over the hub.
    void showResultsView();

    Hub& hub_;
    engine::Button* ppuBackButton_;
    std::unique_ptr<platform::WebView> ProgrammeWebView;
    engine::Lifetime lifetime_;
};

} // namespace event_day
