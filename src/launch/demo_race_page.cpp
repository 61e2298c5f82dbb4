/*
 * Runs the prototype's race page and whatever opens from it. Controls on page_ lead to overlays,
 * kept in overlay_, or to a web view; opening either hides page_, and its visibility then serves
 * as the state that back() reads. Overlays draw in one shared layer, made when first needed and
 * removed by closeEverything. The back arrow lives outside page_, so it stays in reach while the
 * page is hidden. A finished share also ends in closeEverything, guarded by openLifetime_.
 */
#include "launch/demo_race_page.h"

#include "components/badge_popup.h"
#include "components/follow_toggle.h"
#include "engine/button.h"
#include "engine/scenes.h"
#include "engine/scroll_view.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "launch/badge_slide_strip.h"
#include "launch/demo_leaderboard.h"
#include "launch/demo_photo_view.h"
#include "launch/launch_screen.h"
#include "launch/points_bar.h"
#include "launch/sample_gallery.h"
#include "platform/alerts.h"
#include "platform/web_view.h"
#include "shell/fonts.h"
#include "shell/services.h"
#include "shell/settings.h"

namespace launch {
namespace {

constexpr double backArrowLeft = 10;
constexpr qint64 backArrowSlideIn = 500;
/// Under the back arrow, which stays in reach over every page.
const QRectF webViewArea{0, 65, 320, 480};

/// The page's controls open on a tap alone: a finger that goes further than a tap may leaves the
/// control for the strip, which has nothing to scroll.
void dragsToStrip(engine::ScrollView& strip, engine::Button& button)
{
    button.handDragsTo(strip, engine::DragAxes::Either);
}

} // namespace

// The strip is made before the controls because dragsToStrip needs it for each of them.
DemoRacePage::DemoRacePage(engine::Group& view, shell::Services& services)
    : services_(services), view_(view), page_(&view.group()), share_(services)
{
    const shell::Fonts& fonts = services.fonts;
    const struct {
        double y, size;
    } headerLines[] = {{40, 30}, {65, 14}, {85, 18}};
    // The three lines are name, place and date, in the order in which showEvent fills them.
    for (int line = 0; line < 3; ++line)
        header_[line] = &page_->text({.at = {160, headerLines[line].y},
                                      .font = fonts.fontR(headerLines[line].size),
                                      .colour = Qt::white});

    // Drags that begin on the page's controls end here; it has nothing to scroll.
    auto& strip = page_->scrollView({.at = {0, 200},
                                     .size = {320, 100},
                                     .scrollSize = {320, 100},
                                     .vertical = false,
                                     .horizontal = true});

    // Made in view rather than in page_, so that hiding the page leaves it visible. It starts off
    // the left edge at x = -100 and slides in to 10. Placed by its top left corner, it reaches
    // down to 54.3, clear of the web view, which begins at 65.
    backButton_ = &view.button({.id = "back",
                                .at = {-100, 30},
                                .size = {24.45, 24.3},
                                .anchor = engine::topLeft,
                                .image = "images/arrow/arrow_left.png",
                                .onRelease = [this] { backButtonListener("back"); }});
    services.stage.animate(*backButton_, {.x = backArrowLeft, .time = backArrowSlideIn});

    buildBottomButtons(strip);
    followToggle_ = std::make_unique<components::FollowToggle>(
        *page_, services, components::FollowLook{{255, 120}, {180, 20}, {120, 30}});
    dragsToStrip(strip, followToggle_->followButton());
    dragsToStrip(strip, followToggle_->followButton2());
    page_->text({.text = "Badges",
                 .at = {10, 120},
                 .font = fonts.fontR(18),
                 .colour = Qt::white,
                 .anchor = engine::leftMiddle});
    page_->text({.text = "All Event Photos",
                 .at = {10, 240},
                 .font = fonts.fontR(18),
                 .colour = Qt::white,
                 .anchor = engine::leftMiddle});
    buildBadgesAndPhotos(strip);
}

// Overlays are destroyed here, while the page's other members still exist, because their
// destructors take down what they built on it.
DemoRacePage::~DemoRacePage()
{
    openLifetime_.end();
    overlay_.clear();
}

void DemoRacePage::buildBottomButtons(engine::ScrollView& strip)
{
    const struct {
        const char* id;
        const char* image;
        double x;
        QSizeF size;
    } buttons[] = {
        {"map", "images/map/map_sf.png", 260, {60, 76.35}},
        {"results", "images/results/results_sf.png", 160, {65.55, 77.55}},
        {"register", "images/registration/reg_sf.png", 60, {52.5, 76.35}},
    };
    // The id is copied into a QString for the handler, since the table it comes from is gone when
    // this method returns.
    for (const auto& spec : buttons)
        dragsToStrip(strip,
                     page_->button({.id = spec.id,
                                    .at = {spec.x, 430},
                                    .size = spec.size,
                                    .image = spec.image,
                                    .onRelease = [this, id = QString(spec.id)] { control(id); }}));
    dragsToStrip(strip, page_->button({.id = "photos",
                                       .at = {160, 375},
                                       .size = {110, 30},
                                       .label = "View All",
                                       .font = services_.fonts.fontR(18),
                                       .labelColour = Qt::white,
                                       .labelPressed = engine::rgb(255, 255, 255, 0.5),
                                       .onRelease = [this] { control("photos"); }}));
}

void DemoRacePage::buildBadgesAndPhotos(engine::ScrollView& strip)
{
    const double columns[] = {60, 160, 260};
    // The three badges differ in picture and place alone; any of them opens the same popup.
    for (int badge = 1; badge <= 3; ++badge)
        dragsToStrip(strip,
                     page_->button({.id = "Photo Badge 1",
                                    .at = {columns[badge - 1], 180},
                                    .size = {83.1, 86.85},
                                    .image = QString("images/badge/bdg_pic_%1.png").arg(badge),
                                    .imagePressed = "images/badge/badge_lock_over.png",
                                    .onRelease = [this] { openBadgePopup(); }}));
    const double tiles[] = {50, 160, 270};
    // The tile number serves as button id, picture name and sample to open: tile 2 shows
    // images/sampleImages/2.png and opens that same picture large. With a width of 95, the tiles
    // span 2.5 to 97.5, 112.5 to 207.5 and 222.5 to 317.5, which leaves gaps of 15.
    for (int tile = 1; tile <= 3; ++tile) {
        const QString id = QString::number(tile);
        dragsToStrip(strip, page_->button({.id = id,
                                           .at = {tiles[tile - 1], 300},
                                           .size = {95, 95},
                                           .image = "images/sampleImages/" + id + ".png",
                                           .onRelease = [this, id] { openDemoPhotoView(id); }}));
    }
}

// No event and an unknown number both end in a default DemoEvent and so blank the header: 3 shows
// "Moonlight Mile", 9 shows nothing. Calling it again replaces all three lines.
void DemoRacePage::showEvent(std::optional<int> eventIDGlobal)
{
    const auto& table = demoEventTable();
    const auto row = eventIDGlobal ? table.find(*eventIDGlobal) : table.end();
    const DemoEvent event = row == table.end() ? DemoEvent{} : row->second;
    header_[0]->setText(event.name);
    header_[1]->setText(event.place);
    header_[2]->setText(event.dateAndTime);
}

// A visible page means that no overlay or web view is open; open() and openWebView() hide it,
// closeEverything() shows it again.
bool DemoRacePage::isShown() const
{
    return page_->isVisible();
}

engine::Group& DemoRacePage::overlayLayer()
{
    // A new group lies over what is already in view, so the back arrow must be brought to the
    // front again whenever the layer is made.
    if (!overlayLayer_) {
        overlayLayer_ = &view_.group();
        backButton_->toFront();
    }
    return *overlayLayer_;
}

// The overlay is constructed before open() runs, and its constructor asks for overlayLayer(), so
// the layer exists by the time the page is hidden. An unknown id does nothing.
void DemoRacePage::control(const QString& id)
{
    if (id == "register")
        openWebView(services_.settings.demoRegistrationPageURL);
    else if (id == "map")
        openWebView(services_.settings.demoCourseMapURL);
    else if (id == "results")
        open(std::make_unique<DemoLeaderboard>(*this));
    else if (id == "photos")
        open(std::make_unique<SampleGallery>(*this));
    else if (id == "badge")
        open(std::make_unique<BadgeSlideStrip>(*this));
}

void DemoRacePage::openDemoPhotoView(const QString& sample)
{
    open(std::make_unique<DemoPhotoView>(*this, sample));
}

// With the gallery open, a first photo gives gallery and photo; a second photo drops the first and
// leaves gallery and new photo. A points bar added in between is dropped as well, being past the
// first place.
void DemoRacePage::open(std::unique_ptr<DemoOverlay> overlay)
{
    page_->hide();
    // What opens from the first overlay takes the place of what it opened before.
    if (overlay_.size() > 1)
        overlay_.resize(1);
    overlay_.push_back(std::move(overlay));
}

void DemoRacePage::openWebView(const QString& address)
{
    page_->hide();
    // Held apart from overlay_, so closeEverything has to reset it separately.
    webView_ =
        std::make_unique<platform::WebView>(services_.webEngine, services_.stage, webViewArea);
    // A page that fails to load is left as it is; back closes it.
    webView_->load(QUrl(address));
}

// The page is not hidden for the popup, so isShown() stays true while it is up.
void DemoRacePage::openBadgePopup()
{
    // Over everything, the back arrow included, until a touch on its panel.
    components::BadgePopup::open(view_, services_, components::badgePopups::prototype);
}

void DemoRacePage::simulateShare()
{
    // The guard ties the closing to what is open now: once back has closed it, the end of an old
    // share must not close something opened since.
    share_.start(openLifetime_.guard([this] { closeEverything(); }));
}

void DemoRacePage::backButtonListener(const QString& id)
{
    if (id == "back")
        back();
    else if (id == "confirmResults")
        confirmResults();
}

void DemoRacePage::confirmResults()
{
    // The choice changes nothing.
    services_.alerts.show({.title = "Congrats you earned 100 points!",
                           .message = "Finish other race challenges to earn more!",
                           .buttons = {"OK!"}});
    // The confirmation panel that this would take away is never made. The points join what is
    // open above the page; over the page itself there is nothing to add them to.
    if (!top())
        return;
    // Added directly instead of through open(), which would cut the list back to its first overlay
    // and so close the one that the points belong to.
    overlay_.push_back(std::make_unique<PointsBar>(*this));
}

// One press closes all that is open, however deep: from a photo opened in the gallery it returns
// to the page, not to the gallery. A press on the page itself leaves for the launch screen.
void DemoRacePage::back()
{
    if (isShown())
        services_.scenes.go(LaunchScreen::name);
    else
        closeEverything();
}

void DemoRacePage::closeEverything()
{
    // A share still running is cut off first, so that its end does not call back in here later.
    openLifetime_.end();
    // Overlays go before the layer, since their destructors remove groups that lie inside it.
    overlay_.clear();
    // Clearing the pointer makes overlayLayer() build a new layer next time and raise the back
    // arrow over it again.
    if (overlayLayer_)
        std::exchange(overlayLayer_, nullptr)->remove();
    webView_.reset();
    page_->show();
}

} // namespace launch
