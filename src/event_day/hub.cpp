/*
 * Builds the event-day scene and steers between its pages. The constructor only stores the module;
 * nodes and pages are made in create(), so the accessors that return references to them must not
 * be used earlier. Pages are given the hub and reach the shared scroll views, the services and one
 * another through it. Releases arrive as id strings at two listeners that open pages, and a return
 * from the performance cards closes the pages through putBack().
 */
#include "event_day/hub.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/athlete_gallery.h"
#include "event_day/circle_menu.h"
#include "event_day/course_maps.h"
#include "event_day/day_schedule.h"
#include "event_day/event_gallery.h"
#include "event_day/find_athlete.h"
#include "event_day/hub_panel.h"
#include "event_day/info_pages.h"
#include "event_day/layout_rules.h"
#include "event_day/leaderboard.h"
#include "event_day/module.h"
#include "event_day/palette.h"
#include "event_day/photo_detail.h"
#include "event_day/results_view.h"
#include "event_day/tag_upload.h"
#include "platform/browser.h"
#include "shell/hand_over.h"
#include "shell/scene_names.h"
#include "shell/settings.h"
#include "shell/side_menu.h"

namespace event_day {

Hub::Hub(Module& module) : module_(module) {}

Hub::~Hub()
{
    // Another scene may have put its own group there since, and that one must stay.
    if (sceneGroup_ && module_.services.handOver.sceneGroup == sceneGroup_)
        module_.services.handOver.sceneGroup = nullptr;
}

shell::Services& Hub::services() const
{
    return module_.services;
}

void Hub::create(engine::Group& view, const std::any&)
{
    module_.load();
    shell::Services& services = module_.services;
    sceneGroup3 = &view;
    services.titleBar.menuButton.setAlpha(1);
    view.insert(services.sideMenu.globalIconsGroup);
    sceneGroup_ = &view.group();
    services.handOver.sceneGroup = sceneGroup_;
    view.insert(services.titleBar.menuGroup);
    services.scenes.remove(shell::scene::view4);

    engine::Group& scene = *sceneGroup_;
    scene.rect({.at = {160, 0}, .size = {320, 980}, .fill = palette::background});
    // The tabs of an older layout: made, and never shown.
    scene.image(
        {.image = "event.png", .at = {-5, 98}, .size = {110, 39.75}, .anchor = {0, 1}, .alpha = 0});
    scene.image({.image = "results.png",
                 .at = {160, 97},
                 .size = {880.0 / 7, 39.75},
                 .anchor = {0.5, 1},
                 .alpha = 0});
    scene.image(
        {.image = "pic.png", .at = {325, 97}, .size = {110, 39.75}, .anchor = {1, 1}, .alpha = 0});

    // Open, the sponsor wall's image starts above the view's top and the view runs on past the
    // screen's foot: that much inset at each end lets both ends of the image come into sight.
    scrollViewMap_ = &scene.scrollView({.at = {0, 0},
                                        .size = {320, 350},
                                        .scrollSize = {320, 200},
                                        .topPadding = -InfoPages::sponsorImageTop,
                                        .bottomPadding = belowTheScreen(InfoPages::wallTop, 350)});
    courseMapScrollView_ = &scene.scrollView({.at = {0, 40},
                                              .size = {320, 500},
                                              .scrollSize = {320, 480},
                                              .background = palette::lBlue});
    scheduleScrollView_ = &scene.scrollView({.at = {0, 40},
                                             .size = {320, 500},
                                             .scrollSize = {320, 480},
                                             .background = palette::lBlue});
    // Its foot lies below the screen's: the leaderboard's last rows scroll up that much further.
    resultsScrollView_ = &scene.scrollView({.at = {0, 140},
                                            .size = {320, 350},
                                            .scrollSize = {320, 580},
                                            .bottomPadding = belowTheScreen(140, 350),
                                            .scrollBar = true});
    // Waits far above the screen, at y -1000. The listener is handed over before panel_ is made,
    // hence its null check.
    hubScrollView_ = &scene.scrollView({.at = {0, -1000},
                                        .size = {320, 370},
                                        .scrollSize = {320, 480},
                                        .listener = [this](const engine::Touch& touch) {
                                            return panel_ && panel_->listen(touch);
                                        }});
    // The hub's own scroll view is not in this list: its position already keeps it out of sight.
    for (engine::ScrollView* hidden :
         {scrollViewMap_, courseMapScrollView_, scheduleScrollView_, resultsScrollView_})
        hidden->setAlpha(0);

    eventListImagesMain_ = &scene.group({.at = {0, 80}});
    eventListTextMain_ = &scene.group();

    // The pages come after the groups and scroll views because their constructors use them: the
    // gallery and the athlete panel, for instance, add a back button to sceneGroup(). They are
    // destroyed in the reverse of the header's order, not of this one, which matters to a page
    // that reaches another in its destructor.
    panel_ = std::make_unique<HubPanel>(*this);
    circleMenu_ = std::make_unique<CircleMenu>(scene, services.stage,
                                               [this](const QString& id) { hubMenuListener(id); });
    results_ = std::make_unique<ResultsSearch>(*this);
    gallery_ = std::make_unique<EventPhotoGallery>(*this);
    schedule_ = std::make_unique<DayScheduleOverlay>(*this);
    courseMaps_ = std::make_unique<CourseMapList>(*this);
    leaderboard_ = std::make_unique<LeaderboardPanel>(*this);
    infoPages_ = std::make_unique<InfoPages>(*this);
    findAthlete_ = std::make_unique<FindAthletePanel>(*this);
    athleteGallery_ = std::make_unique<AthletePhotoGallery>(*this);
    photoDetail_ = std::make_unique<PhotoDetailPage>(*this);

    uploadButton_ = &scene.button(
        {.id = "uploadButton", .at = {285, 40}, .size = {40, 40}, .image = "photoUpload.png"});
    tagUpload_ = std::make_unique<TagUploadPage>(*this);
    uploadButton_->onRelease([this] { tagUpload_->upLoadExecute(); });
}

// The phase is not looked at, so this runs at each call; the steps after putBack() give the same
// result however often they are repeated.
void Hub::show(Phase)
{
    shell::Services& services = module_.services;
    // The exchange clears the flag as it reads it, so one return puts the hub back once and a
    // later show leaves an open page alone.
    if (std::exchange(module_.resultsBack, false))
        putBack();
    services.titleBar.menuBar.setAlpha(0);
    // The side menu and title bar groups are shared services that another scene may have taken
    // into its own view. Inserting all three again brings them back in the order create() gave
    // them, with the hub's content between the two.
    sceneGroup3->insert(services.sideMenu.globalIconsGroup);
    sceneGroup3->insert(*sceneGroup_);
    sceneGroup3->insert(services.titleBar.menuGroup);
    eventListImagesMain_->setY(80);
    uploadButton_->setAlpha(1);
}

// The circle menu's pages get this from hubMenuListener(); a page opened by a panel button has to
// call it itself, as FindAthletePanel::open() does.
void Hub::hideHubControls()
{
    uploadButton_->setAlpha(0);
    module_.services.titleBar.menuButton.setAlpha(0);
    circleMenu_->closeAtOnce();
    circleMenu_->setShown(false);
}

void Hub::showHubControls()
{
    uploadButton_->setAlpha(1);
    module_.services.titleBar.menuButton.setAlpha(1);
    circleMenu_->closeAtOnce();
    circleMenu_->setShown(true);
}

void Hub::fadeIn(engine::Node& node, qint64 time)
{
    module_.services.stage.animate(node, {.alpha = 1.0, .time = time});
}

void Hub::fadeOut(engine::Node& node, qint64 time)
{
    module_.services.stage.animate(node, {.alpha = 0.0, .time = time});
}

void Hub::setTitle(const QString& title)
{
    engine::Text& nameText = module_.services.titleBar.nameText;
    nameText.setText(title);
    nameText.setColour(title.isEmpty() ? QColor(Qt::black) : QColor(Qt::white));
}

void Hub::openCard(const std::any& entry)
{
    module_.services.scenes.go(shell::scene::view2, entry);
}

// The ids do not describe their pages: sponsorButton2 opens the schedule, sponsorButton the
// athlete search. An id changed at its control must change here too, or its release does nothing.
void Hub::hubButtonListener(const QString& id)
{
    if (id == "sponsorButton2")
        schedule_->open();
    else if (id == "sponsorButton")
        findAthlete_->open();
    else if (id == "ppuButton")
        infoPages_->ppuLoad();
    else if (id == "regButton")
        infoPages_->openProgramme();
    else if (id == "webButton")
        services().browser.open(QUrl(services().settings.eventWebsiteURL));
    else if (id == "choosePhoto")
        tagUpload_->choosePhoto();
    else if (id == "takePhoto")
        tagUpload_->takePhoto();
    else if (id == "instaText3")
        photoDetail_->report();
}

void Hub::hubMenuListener(const QString& id)
{
    hideHubControls();
    // Only two ids are compared, and whatever else comes in opens the gallery. The results id
    // leads to a panel of the info pages, not to ResultsSearch.
    if (id == "results")
        infoPages_->InfoImagePanel();
    else if (id == "maps") {
        // A results view that the swipe left open would float its field over the maps.
        if (results_->hasField())
            results_->close();
        courseMaps_->mapLoad();
    } else
        gallery_->loadEventImages();
}

// Calls close() on the pages and not back(), which would fade the panel in and show the controls
// page by page. Pages that are not open are closed as well, so a close() must work from either
// state.
void Hub::putBack()
{
    engine::Stage& stage = module_.services.stage;
    photoDetail_->close();
    tagUpload_->close();
    findAthlete_->close();
    athleteGallery_->close();
    results_->close();
    infoPages_->closeSponsorWall();
    gallery_->close();
    schedule_->close();
    courseMaps_->close();

    // Running animations are cancelled before the values are set, or they would go on to overwrite
    // them.
    stage.animator().cancelAll(*sceneGroup_);
    sceneGroup_->setAlpha(1);
    sceneGroup_->setPos(0, 0);
    eventListImagesMain_->setAlpha(1);
    eventListTextMain_->setAlpha(1);
    // FindAthletePanel::close(), for one, leaves the panel faded and the controls hidden, so both
    // are brought back here, after the closes.
    panel_->showAtRest();
    showHubControls();
    setTitle({});
}

} // namespace event_day
