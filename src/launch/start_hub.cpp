/*
 * Builds the home screen into a group it is given and routes its taps. The constructor looks for
 * marker files and so picks, for the upper and the lower row, either a tile described by a static
 * TileRow or a slide viewer; the prize and shop tiles are built in either case. Tile taps arrive
 * at homeTileListener by id, slide taps at openSlide, which hands over the event and changes the
 * scene. While the athlete search is open the group stands raised, and its y position is what
 * keeps a second search from opening.
 */
#include "launch/start_hub.h"

#include "components/slide_viewer.h"
#include "components/slot_machine.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/scenes.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/tap_rule.h"
#include "engine/text.h"
#include "launch/athlete_search_overlay.h"
#include "launch/follow_markers.h"
#include "launch/launch_module.h"
#include "launch/prize_panel.h"
#include "platform/browser.h"
#include "platform/files.h"
#include "shell/fonts.h"
#include "shell/hand_over.h"
#include "shell/scene_names.h"
#include "shell/settings.h"
#include "shell/side_menu.h"

namespace launch {

/// One of the three upper tiles, with its timeline in ms from the build, and where the hub
/// keeps its texts and its divider.
struct StartHub::TileRow {
    int id;
    double top, height;
    QColor fill;
    const char* titleText;
    double titleY, titleSize;
    qint64 titleAt;
    const char* subtitleText;
    double subtitleY;
    qint64 subtitleAt;
    // Member pointers let a row name the icon sequence to run and the hub's fields to fill, so
    // buildTile and buildTexts can serve different tiles with the same code.
    void (IconSequences::*icon)(double y);
    double iconY;
    qint64 iconAt;
    DrawnDivider::Spec dividerSpec;
    engine::Text* StartHub::*title;
    engine::Text* StartHub::*subtitle;
    std::unique_ptr<DrawnDivider> StartHub::*divider;
};

namespace {

// Moves the prize texts down to their row: the title lands at 125 + 100 = 225 and the subtitle at
// 155 + 100 = 255, either side of the divider at 240.
constexpr double hb = StartHub::homeButtonVariable;
constexpr qint64 fadeTime = 1000;
const QColor sponsorBlue = engine::rgb(14, 49, 75);

} // namespace

// clang-format off
// id, top, height, fill;  title, its y, size, fade-in;  subtitle, its y, fade-in;  icon, its y, start;
// divider {y, colour, width, start, step}. Times in ms from the build.
const StartHub::TileRow StartHub::trackTile {
    1, 52.5, 125, engine::rgb(38, 71, 141), "Track An Athlete",         100,      15,  800,
    "Find race times and photos",       130,      2000, &IconSequences::clockSequence,  115, 1,
    {115, engine::rgb(42, 93, 168), 2, 500, 2},
    &StartHub::homeButtonText1, &StartHub::homeButtonTrackText2, &StartHub::eventTrackLine};
const StartHub::TileRow StartHub::prizeTile {
    2, 170,  130, engine::rgb(229, 76, 36), "Play For A Chance To Win", 125 + hb, 15,  3500,
    "Spin to see if you've won prizes", 155 + hb, 4000, &IconSequences::badgeSequence,  240, 3000,
    {240, engine::rgb(212, 66, 0), 1, 2500, 2},
    &StartHub::homeButtonText2, &StartHub::homeButtonBadgeText2, &StartHub::eventBadgeLine};
// The subtitle leads here: it starts to fade in at 5000 ms and the title at 5500, so with a fade
// of 1000 ms both texts are full at 6500.
const StartHub::TileRow StartHub::courseTile{
    3, 300,  125, engine::rgb(100, 67, 154), "Find A Race",             355,      16,  5500,
    "Search for upcoming races",        385,      5000, &IconSequences::courseSequence, 370, 4500,
    {370, engine::rgb(52, 31, 103), 1, 3500, 1},
    &StartHub::homeButtonText3, &StartHub::homeButtonCourseText2, &StartHub::eventCourseLine};
// clang-format on

StartHub::StartHub(shell::Services& services, LaunchModule& module, engine::Group& group)
    : services_(services),
      module_(module),
      eventListGroup(group),
      group_(&group.group()),
      icons_(services.stage, services.clock, *group_, lifetime_),
      follow_(services, {.question = "Follow This Athlete?", .onClaimed = [this] {
                             // A reply may come after the user has closed the overlay. Without
                             // this check the group and the menu button would be moved down a
                             // second time.
                             if (overlay_)
                                 cancelSearchListener();
                         }})
{
    const shell::Fonts& fonts = services.fonts;
    group_->rect({.at = {160, 240}, .size = {320, 480}, .fill = engine::rgb(247, 247, 247)});
    // The prize row does in pieces what buildTile does in one go: its tile and icon timer come
    // here, its texts only once the upper row is built.
    makeTile(prizeTile.id, prizeTile.top, prizeTile.height, prizeTile.fill, prizeTile.fill);
    makeTile(4, 415, 100, sponsorBlue, Qt::black);
    services.clock.after(
        prizeTile.iconAt, [this] { icons_.badgeSequence(prizeTile.iconY); }, lifetime_);
    homeButton4_ =
        &group_->text({.text = "Click To Find Gear At " + services.settings.sponsorShopName,
                       .at = {160, 451},
                       .font = fonts.fontR(12),
                       .colour = Qt::white});
    group_->image({.image = "trevaneLogo2.png", .at = {160, 30}, .size = {160, 40}});

    // The choice between tile and viewer is made only during construction, so a marker saved later
    // does not swap them in a hub that already stands.
    const QStringList upper = FollowMarkers::upperSlides([this](int n) { return hasMarker(n); });
    if (upper.isEmpty())
        buildTile(trackTile);
    else
        upperViewer_ = &buildViewer(upper, upperRowY);
    buildTexts(prizeTile);
    const QStringList lower = FollowMarkers::lowerSlides([this](int n) { return hasMarker(n); });
    if (lower.isEmpty())
        buildTile(courseTile);
    else
        lowerViewer_ = &buildViewer(lower, lowerRowY);
}

StartHub::~StartHub()
{
    // The timers and the overlay hold callbacks into this object, so both are dealt with before
    // the group is removed.
    lifetime_.end();
    overlay_.reset();
    group_->remove();
}

engine::Group* StartHub::trainingGroup() const
{
    // The module is asked on each call and the pointer is not kept, so a panel that has closed
    // since cannot be reached through the hub.
    PrizePanel* open = module_.prizePanel();
    return open ? &open->group() : nullptr;
}

components::PrizeSlotMachine* StartHub::machine() const
{
    PrizePanel* open = module_.prizePanel();
    return open ? &open->machine() : nullptr;
}

bool StartHub::hasMarker(int number) const
{
    return platform::fileExists(services_.folders.documents(FollowMarkers::fileName(number)));
}

engine::Button& StartHub::makeTile(int id, double top, double height, QColor fill, QColor pressed)
{
    // No scroll view takes a drag off the tiles, and a tile is as wide as the screen: a finger
    // that went further than a tap may is no tap, though it lifts on the tile.
    auto dragged = std::make_shared<bool>(false);
    // The flag is shared because both callbacks outlive this call. The event that begins a touch
    // clears it; once a move counts as a drag it stays set until the next touch begins, even if
    // the finger returns to its starting point.
    const auto follow = [dragged](const engine::Touch& touch) {
        *dragged =
            !touch.began() &&
            (*dragged || engine::TapRule::isDrag(touch.start, touch.at, engine::DragAxes::Either));
    };
    // Anchored at the middle of the top edge, so top and height give the span directly: the prize
    // tile runs from 170 to 300, where the race tile starts.
    engine::Button& tile = group_->button({.id = QString::number(id),
                                           .at = {160, top},
                                           .size = {320, height},
                                           .anchor = {0.5, 0},
                                           .fill = fill,
                                           .fillPressed = pressed,
                                           .onRelease =
                                               [this, id, dragged] {
                                                   if (!*dragged)
                                                       homeTileListener(id);
                                               },
                                           .onEvent = follow});
    tiles_[id] = &tile;
    return tile;
}

void StartHub::buildTile(const TileRow& row)
{
    makeTile(row.id, row.top, row.height, row.fill, row.fill);
    // The row is captured by reference and read when the timer fires, so it must outlive the hub's
    // timers. The static rows do; a temporary one would not.
    services_.clock.after(
        row.iconAt, [this, &row] { (icons_.*row.icon)(row.iconY); }, lifetime_);
    buildTexts(row);
}

void StartHub::buildTexts(const TileRow& row)
{
    // The text exists from the build on, only at alpha 0, so title and subtitle return it before
    // it can be seen. The track title, for example, starts to fade in at 800 ms and is full at
    // 1800.
    auto fadingText = [this](const QString& text, double x, double y, double size, qint64 at) {
        engine::Text& made = group_->text({.text = text,
                                           .at = {x, y},
                                           .font = services_.fonts.fontR(size),
                                           .colour = Qt::white,
                                           .anchor = engine::leftMiddle,
                                           .alpha = 0});
        services_.stage.animate(made, {.alpha = 1.0, .time = fadeTime, .delay = at});
        return &made;
    };
    // The prize tile lays its divider between its two texts.
    this->*row.title = fadingText(row.titleText, 115, row.titleY, row.titleSize, row.titleAt);
    if (row.id == prizeTile.id)
        this->*row.divider =
            std::make_unique<DrawnDivider>(*group_, services_.clock, row.dividerSpec);
    this->*row.subtitle = fadingText(row.subtitleText, 117.5, row.subtitleY, 10, row.subtitleAt);
    if (row.id != prizeTile.id)
        this->*row.divider =
            std::make_unique<DrawnDivider>(*group_, services_.clock, row.dividerSpec);
}

components::SlideViewer& StartHub::buildViewer(const QStringList& slides, double rowY)
{
    return components::SlideViewer::new2(*group_, services_.stage, slides,
                                         components::slideViewers::startHubRow(rowY),
                                         [this](int slide) { openSlide(slide); });
}

engine::Button* StartHub::tile(int id) const
{
    auto found = tiles_.find(id);
    return found == tiles_.end() ? nullptr : found->second;
}

// Id 4 has no row, so title, subtitle and divider give null for the shop tile, whose single text
// is kept in homeButton4_. For a row replaced by a viewer the row is found, but the fields it
// points to are still null.
const StartHub::TileRow* StartHub::rowOf(int id)
{
    for (const TileRow* row : {&trackTile, &prizeTile, &courseTile})
        if (row->id == id)
            return row;
    return nullptr;
}

engine::Text* StartHub::title(int id) const
{
    const TileRow* row = rowOf(id);
    return row ? this->*row->title : nullptr;
}

engine::Text* StartHub::subtitle(int id) const
{
    const TileRow* row = rowOf(id);
    return row ? this->*row->subtitle : nullptr;
}

const DrawnDivider* StartHub::divider(int id) const
{
    const TileRow* row = rowOf(id);
    return row ? (this->*row->divider).get() : nullptr;
}

// The drag test sits in the tile's release callback, so a direct call here acts at once. An id
// outside 1 to 4 does nothing.
void StartHub::homeTileListener(int id)
{
    switch (id) {
    case 1:
        openAthleteSearch();
        return;
    case 2:
        module_.prizeSpinGate().run();
        return;
    case 3:
        module_.GetEventsByRegion(1);
        return;
    case 4:
        services_.browser.open(QUrl(services_.settings.sponsorShopURL));
        return;
    }
}

void StartHub::openAthleteSearch()
{
    // Raised, the hub cannot open a second overlay.
    if (eventListGroup.y() != 0)
        return;
    // These two shifts must match those in cancelSearchListener. The group goes from 0 to -30 and
    // back to exactly 0; if any remainder were left, the test above would refuse every later
    // search.
    eventListGroup.setY(eventListGroup.y() - 30);
    engine::Button& menuButton = services_.titleBar.menuButton;
    menuButton.setY(menuButton.y() - 50);
    overlay_ = std::make_unique<AthleteSearchOverlay>(
        services_, [this](std::optional<qint64> id) { trackButtonListener(id); },
        [this] { cancelSearchListener(); });
}

void StartHub::cancelSearchListener()
{
    eventListGroup.setY(eventListGroup.y() + 30);
    engine::Button& menuButton = services_.titleBar.menuButton;
    menuButton.setY(menuButton.y() + 50);
    // The reset stays last: when the overlay itself asked to be cancelled, this destroys the
    // object whose callback is still running.
    overlay_.reset();
}

void StartHub::trackButtonListener(std::optional<qint64> resultId)
{
    // An empty result is stored and passed on like any other. The overlay stays open here; it
    // closes on cancel or when the claim reports success.
    thisOtherNum_ = resultId;
    follow_.claimButtonListener(resultId);
}

void StartHub::openSlide(int slide)
{
    // Set before the scene change, so the id is already in place when the races scene comes to
    // read it.
    services_.handOver.eventIDGlobal = slide;
    services_.scenes.go(shell::scene::races2);
}

} // namespace launch
