/*
 * Keeps the hub as a stack of levels: the event list at the bottom, one race page over it, further
 * pages in pages_ over that. create() builds the list, the back arrow and the menu, and must run
 * before the rest. A tapped row leads to buildRacePage(); the race page's controls come back
 * through racePageControl(), which pushes pages, opens web views or leaves for the photo upload,
 * and backButtonListener() undoes one level at a time. The alpha of the list's group and of the
 * race page's group doubles as the record of what shows, so whatever opens or closes a level has
 * to set it.
 */
#include "race_hub/race_hub.h"

#include "components/profile_panel.h"
#include "components/profile_result_page.h"
#include "components/share_bars.h"
#include "components/side_menu_controller.h"
#include "engine/button.h"
#include "engine/scenes.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "platform/alerts.h"
#include "platform/files.h"
#include "race_hub/athlete_photo_detail.h"
#include "race_hub/challenge_slides.h"
#include "race_hub/event_list.h"
#include "race_hub/hub_menu.h"
#include "race_hub/leaderboard.h"
#include "race_hub/photo_detail.h"
#include "race_hub/photo_gallery.h"
#include "race_hub/prize_panel.h"
#include "race_hub/race_page.h"
#include "race_hub/race_web_views.h"
#include "race_hub/region_picker.h"
#include "race_hub/result_claim.h"
#include "shell/hand_over.h"
#include "shell/scene_names.h"
#include "shell/side_menu.h"
#include "shell/upload_exit.h"

namespace race_hub {

// The gate gets two callbacks into the hub: one reports whether the panel now open is a prize
// panel, judged by its dynamic type, so that no panel gives false; the other opens one.
RaceHub::RaceHub(shell::Services& services)
    : services_(services),
      photoCache_(services.folders.folder(platform::Folders::Kind::Temporary)),
      twitterAuthorised(services.folders.documents("test2.txt")),
      prizeSpinGate_(std::make_unique<components::PrizeSpinGate>(
          services, [this] { return dynamic_cast<PrizePanel*>(panel()) != nullptr; },
          [this] { PrizePanel::runPrizeCall(*this); })),
      resultClaim_(std::make_unique<ResultClaim>(services))
{}

// Hands out the hub's own cache, decoder and downloads, so the photo strip and the profile result
// work on one set.
components::PhotoServices RaceHub::photoServices()
{
    return {services_.stage, services_.http,  photoCache_,
            photoDecoder_,   photoDownloads_, &lifetime_};
}

std::unique_ptr<components::ShareBar>
RaceHub::buildShareUI(engine::Group& detail, const QString& photoPath, const QString& sendLabel)
{
    return std::make_unique<components::ShareBar>(
        detail, components::ShareServices{services_, &twitterAuthorised},
        components::shareBars::racePhoto(services_.fonts, services_.settings, sendLabel),
        photoPath);
}

RaceHub::~RaceHub()
{
    // The menu and the pages first: they remove what they made from the view.
    menu_.reset();
    panel_.reset();
    regionPicker_.reset();
    // Popped one at a time from the end, so an upper page goes before the one beneath it; clearing
    // the vector would not promise that order.
    while (!pages_.empty())
        pages_.pop_back();
    profilePhoto_.reset();
    profileResult_.reset();
    webViews_.reset();
    // The tiles lie in the race page's scroll content and their tap handler reads racePage_, so
    // they go before it, here as in buildRacePage() and closeRacePage().
    stripTiles_.reset();
    racePage_.reset();
}

void RaceHub::create(engine::Group& view, const std::any& parameters)
{
    view_ = &view;
    // Null when the scene was entered with parameters of another type or none; the first list then
    // starts empty.
    const auto* entry = std::any_cast<shell::RaceHubEntry>(&parameters);
    view.insert(services_.sideMenu.globalIconsGroup);
    listGroup_ = &view.group();

    backButton_ = &view.button({.id = "back",
                                .at = {-100, 25},
                                .size = {27, 25.28},
                                .anchor = engine::topLeft,
                                .image = "images/arrow/arrow_left2.png"});
    // A tap counts only if the finger lifts inside the arrow; the touch comes in scene coordinates
    // and is mapped to the button's own first.
    backButton_->onEvent([this](const engine::Touch& touch) {
        if (touch.ended() && backButton_->contains(backButton_->mapFromScene(touch.at)))
            backButtonListener();
    });
    services_.stage.animate(*backButton_, {.x = 12.5, .time = 500});
    // The arrow slides in from x -100 unseen, as the list has nothing to go back to;
    // buildRacePage() makes it visible.
    backButton_->setAlpha(0);
    webViews_ = std::make_unique<RaceWebViews>(*this);

    listGroup_->rect({.at = {160, 100}, .size = {320, 80}});
    listGroup_->rect({.at = {160, 52.5}, .size = {320, 450}, .anchor = {0.5, 0}});
    view.insert(services_.titleBar.menuGroup);

    eventList_ = std::make_unique<EventList>(
        services_, *listGroup_,
        entry ? std::move(entry->raceData) : std::vector<shell::EventSummary>{},
        services_.handOver.raceData2, [this](bool past, int index) { buildRacePage(past, index); });
    menu_ = std::make_unique<HubMenu>(*this);
}

void RaceHub::show(Phase phase)
{
    // A screen shown in between may have taken the side menu and the title bar, and the menu
    // button with them (the launch screen's own side menu): they come back under and over all
    // of the hub's own.
    if (phase == Phase::Will && services_.titleBar.menuGroup.parentGroup() != view_) {
        view_->insert(services_.sideMenu.globalIconsGroup);
        services_.sideMenu.globalIconsGroup.toBack();
        view_->insert(services_.titleBar.menuGroup);
        if (menu_)
            menu_->controller().takeMenuButton();
    }
    // Not tied to a phase: hasTitle() keeps later phases from making a second title. Coming from
    // the photo upload makes none, as the user may return to a race page.
    if (eventList_ && !eventList_->hasTitle() &&
        services_.scenes.previous() != shell::scene::photoUpload)
        eventList_->makeTitle();
}

void RaceHub::buildRacePage(bool past, int index)
{
    const std::vector<shell::EventSummary>* list =
        past ? eventList_->raceDataTableDL2() : &eventList_->raceDataTableDL();
    // Rows count from 1: with three events, index 3 opens element 2, while 0 and 4 are ignored.
    // The second list may also be absent.
    if (!list || index < 1 || index > int(list->size()))
        return;
    backButton_->setAlpha(1);
    listGroup_->setAlpha(0);
    stripTiles_.reset();
    racePage_.reset();
    eventList_->removeTitle();
    racePage_ = std::make_unique<RacePage>(*this, (*list)[std::size_t(index - 1)]);
    // The new page's group was added to the view after the arrow and would cover it.
    backButton_->toFront();
}

void RaceHub::racePageControl(RacePage& page, const QString& id)
{
    // The leaderboard needs the event's details, so a tap before they arrive, or while another
    // page lies on top, does not open it.
    if (id == "results" && page.details() && !top())
        push(std::make_unique<Leaderboard>(*this, *page.details()));
    else if (id == "map")
        webViews_->mapButton();
    else if (id == "register2")
        webViews_->registerButton();
    else if (id == "register")
        webViews_->registrationForm();
    else if (id == "badge")
        push(std::make_unique<ChallengeSlides>(*this));
    else if (id == "Photo Badge 1") {
        // Running photo downloads stop before the scene changes. The event's id may be empty, when
        // the details have not come or name none.
        photoDownloads().cancelAll(components::PhotoDownloads::Map::downloadGroupThing);
        eventBadgeFunction2(page.details() ? page.details()->id : std::nullopt);
    } else if (top()) {
        return; // The page lies under another: its photos are out of reach.
    } else if (id == "photos") {
        push(std::make_unique<PhotoGallery>(*this));
    } else if (const std::optional<qint64> photo = PhotoDetail::photoOf(id)) {
        // photoOf() tells a tile's id from others; an id that yields no photo falls through and
        // does nothing.
        push(std::make_unique<PhotoDetail>(*this, *photo));
    }
}

void RaceHub::showPhotoStrip(RacePage& page, const std::vector<shell::RaceImage>& photos)
{
    // Three columns, two rows, in the body's coordinates.
    static const QPointF places[] = {{55, 220}, {160, 220}, {265, 220},
                                     {55, 320}, {160, 320}, {265, 320}};
    // Replaces any earlier strip. At most six tiles are loaded, filled row by row: the fourth
    // photo goes to (55, 320), and a seventh is left out.
    stripTiles_ = std::make_unique<components::PhotoTiles>(
        photoServices(), components::variants::racePageStrip,
        [this](const QString& id) { racePageControl(*racePage_, id); });
    for (std::size_t index = 0; index < photos.size() && index < std::size(places); ++index)
        stripTiles_->loadPhotoTile(
            photos[index], components::AtPoint{page.racePageScroll().content(), places[index]});
}

void RaceHub::eventBadgeFunction2(std::optional<qint64> uploadRaceId)
{
    shell::openPhotoUpload(services_, uploadRaceId);
}

SidePanel& RaceHub::openPanel(std::unique_ptr<SidePanel> panel)
{
    // The caller has built the new panel before this runs, so an old one still held here is
    // destroyed only after the new one exists.
    panel_ = std::move(panel);
    return *panel_;
}

void RaceHub::closeOtherPanel(const QString& keep)
{
    // A slot machine takes its rules button and page with it; the next one makes its own.
    if (panel_ && panel_->name() != keep) {
        panel_.reset();
        return;
    }
    // Reached when no panel is open or the open one is to stay: with "train" kept and open, the
    // profile closes. Keeping "store" spares the profile.
    if (menu_ && keep != "store")
        menu_->closeProfile();
}

void RaceHub::removeWebView()
{
    if (!webViews_->isOpen())
        return;
    // An open web page is an entry of pages_, and this takes the last one, so it relies on the web
    // page being on top.
    pages_.pop_back();
    closeRacePage();
}

RegionPicker& RaceHub::regionPicker()
{
    if (!regionPicker_)
        regionPicker_ = std::make_unique<RegionPicker>(*this);
    return *regionPicker_;
}

components::ProfileResultPage& RaceHub::openProfileResult(engine::Group& panel,
                                                          const components::ProfileRow& row)
{
    // The page goes into the profile's own group, and leaves with it.
    components::ProfileResultPage& page = openProfileResult(row.result);
    panel.insert(page.profileResultsView());
    return page;
}

components::ProfileResultPage& RaceHub::openProfileResult(const shell::RaceResult& result)
{
    // The old page goes before the new one is built, so two never exist together.
    profileResult_.reset();
    profileResult_ = std::make_unique<components::ProfileResultPage>(
        services_, *view_, result,
        components::ProfileResultSpec{
            .photos = photoServices(),
            .onUpload = [this](std::optional<qint64> eventId) { eventBadgeFunction2(eventId); },
            // As the result page's tiles do.
            .onPhoto =
                [this](const QString& tileId) {
                    profilePhoto_ = std::make_unique<AthletePhotoDetail>(
                        *this, tileId, [this] { profilePhoto_.reset(); });
                },
        });
    // The page was just added to the view, over the title bar, which has to stay on top.
    services_.titleBar.menuGroup.toFront();
    return *profileResult_;
}

void RaceHub::closeProfileResult()
{
    profileResult_.reset();
}

void RaceHub::closeRacePage()
{
    // Puts back all that buildRacePage() changed. Downloads are cancelled before the tiles they
    // were started for go, and the list's alpha returns to 1, which backButtonListener() reads as
    // "the list shows".
    backButton_->setAlpha(0);
    eventList_->makeTitle();
    photoDownloads().cancelAll(components::PhotoDownloads::Map::downloadGroupThing);
    photoDownloads().nextGeneration();
    stripTiles_.reset();
    racePage_.reset();
    listGroup_->setAlpha(1);
}

HubPage& RaceHub::push(std::unique_ptr<HubPage> page)
{
    // Only the race page hides; pages already in the stack keep their alpha and lie beneath the
    // new one.
    if (racePage_)
        racePage_->racePageGroup().setAlpha(0);
    pages_.push_back(std::move(page));
    backButton_->toFront();
    return *pages_.back();
}

void RaceHub::confirmResults()
{
    services_.alerts.show({.title = "Congrats you earned 100 points!",
                           .message = "Finish other race challenges to earn more!",
                           .buttons = {"OK!"}});
    // The confirmation panel that this clears away is never built in the hub; the share bar
    // goes only onto an overlay that is open, once.
    HubPage* page = top();
    engine::Group* overlay = page ? page->overlayGroup() : nullptr;
    if (!overlay || page->pointsShareBar)
        return;
    components::ShareBarSpec spec =
        components::shareBars::racePhoto(services_.fonts, services_.settings);
    // Without its send part, the bar is left with the rest of the race photo layout.
    spec.send.reset();
    page->pointsShareBar = std::make_unique<components::ShareBar>(
        *overlay, components::ShareServices{services_, &twitterAuthorised}, std::move(spec),
        QString());
}

void RaceHub::inputListener(platform::TextField& textBox, platform::TextField::Phase phase)
{
    using Phase = platform::TextField::Phase;
    // Returns before the move, so typing does not restart the animation; the other phases all
    // bring the field to y 100.
    if (phase == Phase::Editing) {
        services_.handOver.textThing = textBox.text();
        return;
    }
    services_.stage.animate(textBox, {.y = 100.0, .time = 150});
    if (phase == Phase::Ended || phase == Phase::Submitted)
        textBox.unfocus();
}

void RaceHub::backButtonListener(const QString& id)
{
    if (id == "confirmResults") {
        confirmResults();
        return;
    }
    if (id != "back")
        return;
    // Goes on every "back"; the branches that end at the list make the title anew.
    eventList_->removeTitle();
    if (listGroup_->alpha() != 0) {
        // Only while the arrow is hidden, so no tap of the user's comes this way.
        services_.scenes.go(shell::scene::view1);
        return;
    }
    if (!racePage_) {
        listGroup_->setAlpha(1);
        eventList_->makeTitle();
        return;
    }
    if (!pages_.empty()) {
        // The page on top may use the step itself, by returning true, and then stays. Otherwise it
        // is popped, and the race page reappears only once the stack is empty: from a single page
        // over it, one call shows the race page and the next closes it.
        if (pages_.back()->back())
            return;
        // The arrow may lie in the page's group: it goes back to the view first.
        view_->insert(*backButton_);
        pages_.pop_back();
        if (pages_.empty())
            racePage_->racePageGroup().setAlpha(1);
        return;
    }
    if (racePage_->racePageGroup().alpha() != 0) {
        closeRacePage();
        return;
    }
    // Here the race page exists but is hidden with nothing over it, so the step only brings it
    // back.
    view_->insert(*backButton_);
    racePage_->racePageGroup().setAlpha(1);
}

} // namespace race_hub
