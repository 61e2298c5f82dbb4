/*
 * Shows three pages over the hub: the sponsor wall, the information image and the programme. The
 * wall's image is fetched once, at construction, so opening the wall only moves and fades what is
 * there; the information image is fetched at each opening, and the programme's web view is made
 * anew each time. Both images go through fetch(), which hands a saved file or a built-in image to
 * a callback that places it. The information image and the programme share the results view, which
 * showResultsView() brings up.
 */
#include "event_day/info_pages.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "event_day/back_button.h"
#include "event_day/circle_menu.h"
#include "event_day/event_gallery.h"
#include "event_day/hub.h"
#include "event_day/hub_panel.h"
#include "event_day/module.h"
#include "event_day/results_view.h"
#include "platform/http.h"
#include "platform/web_view.h"
#include "shell/services.h"
#include "shell/settings.h"
#include "shell/side_menu.h"

namespace event_day {
namespace {

constexpr QSizeF infoSize{320, 1743};
constexpr QSizeF sponsorSize{320, 4500};

} // namespace

// The download starts before the back button exists, so its callback must not touch
// ppuBackButton_.
InfoPages::InfoPages(Hub& hub) : hub_(hub)
{
    SponsorWall();
    ppuBackButton_ =
        &addBackButton(hub_.services().stage.top(), "ppuBackButton", [this] { sponsorWallBack(); });
}

void InfoPages::SponsorWall()
{
    fetch(hub_.services().settings.sponsorImageURL, sponsorFile, "sponsors.png",
          [this](const QString& image, bool isFile) {
              engine::ScrollView& wall = hub_.scrollViewMap();
              place(wall.content(), image, isFile, sponsorImageTop, sponsorSize);
              // At rest the image's first points stand above the view, as the wall is laid
              // out; the view's inset lets a pull bring them down into sight.
              wall.scrollTo({0, -sponsorImageTop});
          });
}

// The button hangs on the stage's top layer and its callback keeps this, so it has to be taken off
// by hand. Of the members, lifetime_ is declared last and therefore destroyed first.
InfoPages::~InfoPages()
{
    ppuBackButton_->remove();
    closeProgramme();
}

void InfoPages::fetch(const QString& address, const QString& file, const QString& fallback,
                      std::function<void(const QString& image, bool isFile)> place)
{
    Module& module = hub_.module();
    const QString path = module.temporary(file);
    module.services.http.download(
        QUrl(address).toEncoded(), path, lifetime_,
        [place = std::move(place), fallback](const platform::DownloadResult& result) {
            // A success whose file could not be written failed here as a transfer does.
            const bool success = result.status >= 200 && result.status <= 299;
            // A saved file wins whatever the status. Without one, a failed transfer, a 404 or a
            // 2xx status places the fallback; another status, such as 500, places nothing.
            if (result.saved)
                place(result.path, true);
            else if (result.transferFailed || result.status == 404 || success)
                place(fallback, false);
        });
}

engine::Image& InfoPages::place(engine::Group& layer, const QString& image, bool isFile, double top,
                                QSizeF size)
{
    auto& placed = layer.image(
        {.image = isFile ? QString() : image, .at = {160, top}, .size = size, .anchor = {0.5, 0}});
    // The node has to exist first: a downloaded file is put into it through showFile(), while a
    // built-in image is named at creation.
    if (isFile)
        hub_.module().showFile(placed, image);
    return placed;
}

void InfoPages::showResultsView()
{
    engine::ScrollView& view = hub_.resultsScrollView();
    hub_.results().showBackButton();
    view.scrollToTop(300);
    hub_.panel().fade(0, 100);
    // The gallery may have no grid, and then there is nothing to fade.
    if (engine::ScrollView* grid = hub_.gallery().grid())
        hub_.fadeOut(*grid, 100);
    view.setEnabled(true);
    hub_.fadeIn(view, 300);
}

void InfoPages::InfoImagePanel()
{
    showResultsView();
    // The layers are switched before the download answers, so until then the info layer shows what
    // earlier openings left in it.
    hub_.results().boardLayer().setAlpha(0);
    hub_.results().infoLayer().setAlpha(1);

    fetch(hub_.services().settings.infoImageURL, infoFile, "infoImage.png",
          [this](const QString& image, bool isFile) {
              // Each opening's image lies over those of the openings before.
              engine::Group& layer = hub_.results().infoLayer();
              // The image ends at 30 + 1743 = 1773; the invisible rectangle below is placed at
              // 1851.5, 78.5 points further down.
              place(layer, image, isFile, 30, infoSize);
              // Lets the content scroll on past the image's end.
              layer.rect(
                  {.at = {0, 30 + infoSize.height() / 2 + 950}, .size = {150, 50}, .alpha = 0});
          });
}

void InfoPages::ppuLoad()
{
    engine::Stage& stage = hub_.services().stage;
    hub_.uploadButton().setAlpha(0);
    hub_.panel().fade(0, 100);
    hub_.hideHubControls();
    engine::ScrollView& wall = hub_.scrollViewMap();
    // An earlier fade-out of the wall may still be running and would work against the fade-in
    // below.
    stage.animator().cancelAll(wall);
    stage.animate(wall, {.y = wallTop, .alpha = 1.0, .time = 200});
    stage.animate(*ppuBackButton_, {.x = 40.0, .y = 40.0, .alpha = 1.0, .time = 300});
}

// Takes the wall away at once and leaves the panel and the hub's controls as they are;
// sponsorWallBack() is the way out that restores them.
void InfoPages::closeSponsorWall()
{
    engine::Stage& stage = hub_.services().stage;
    stage.animator().cancelAll(hub_.scrollViewMap());
    stage.animator().cancelAll(*ppuBackButton_);
    hub_.scrollViewMap().setAlpha(0);
    ppuBackButton_->setAlpha(0);
}

void InfoPages::sponsorWallBack()
{
    engine::Stage& stage = hub_.services().stage;
    hub_.fadeOut(hub_.scrollViewMap(), 100);
    hub_.fadeOut(*ppuBackButton_, 300);
    // In place of the drop-in, should it still be under way: 20 points below its resting place.
    engine::ScrollView& panel = hub_.hubScrollView();
    // Has to come before fadeBack(): cancelling everything on the panel afterwards would stop the
    // new fade as well.
    stage.animator().cancelAll(panel);
    stage.animate(panel, {.y = HubPanel::restingTop + 20, .time = 300});
    hub_.panel().fadeBack(300);
    hub_.showHubControls();
}

void InfoPages::openProgramme()
{
    hub_.hideHubControls();
    showResultsView();

    // Assigning over a web view still open would build the new one before destroying the old;
    // closing first keeps them from existing together.
    closeProgramme();
    shell::Services& services = hub_.services();
    ProgrammeWebView =
        std::make_unique<platform::WebView>(services.webEngine, services.stage, programmeArea);
    ProgrammeWebView->load(QUrl(services.settings.programmeURL));
}

void InfoPages::closeProgramme()
{
    // Does nothing when no web view is open, so openProgramme() and the destructor call it
    // unconditionally.
    ProgrammeWebView.reset();
}

} // namespace event_day
