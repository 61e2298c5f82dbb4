#pragma once

#include "engine/lifetime.h"
#include "engine/scenes.h"
#include "shell/scene_names.h"
#include "shell/services.h"

#include <memory>

namespace engine {
class Button;
class Group;
class Image;
class Node;
class ScrollView;
} // namespace engine

namespace event_day {

class AthletePhotoGallery;
class CircleMenu;
class CourseMapList;
class DayScheduleOverlay;
class EventPhotoGallery;
class FindAthletePanel;
class HubPanel;
class InfoPages;
class LeaderboardPanel;
class Module;
class PhotoDetailPage;
class ResultsSearch;
class TagUploadPage;

/// The event-day hub `home` of the triathlon weekend: the hub panel with its circle menu, and
/// every page opened from it. Built once per view; the performance cards come back to it, and
/// it then puts itself back on its panel.
class Hub : public engine::Scene {
public:
    static constexpr const char* name = shell::scene::home;

    explicit Hub(Module& module);
    ~Hub() override;

    void create(engine::Group& view, const std::any& parameters) override;
    void show(Phase phase) override;

    Module& module() const { return module_; }
    shell::Services& services() const;

    /// The hub's content, between the side menu and the title bar.
    engine::Group& sceneGroup() const { return *sceneGroup_; }
    engine::ScrollView& hubScrollView() const { return *hubScrollView_; }
    engine::ScrollView& resultsScrollView() const { return *resultsScrollView_; }
    engine::ScrollView& courseMapScrollView() const { return *courseMapScrollView_; }
    engine::ScrollView& scheduleScrollView() const { return *scheduleScrollView_; }
    engine::ScrollView& scrollViewMap() const { return *scrollViewMap_; }
    engine::Button& uploadButton() const { return *uploadButton_; }
    engine::Group& eventListImagesMain() const { return *eventListImagesMain_; }
    engine::Group& eventListTextMain() const { return *eventListTextMain_; }
    CircleMenu& circleMenu() const { return *circleMenu_; }

    HubPanel& panel() const { return *panel_; }
    InfoPages& infoPages() const { return *infoPages_; }
    ResultsSearch& results() const { return *results_; }
    LeaderboardPanel& leaderboard() const { return *leaderboard_; }
    FindAthletePanel& findAthlete() const { return *findAthlete_; }
    EventPhotoGallery& gallery() const { return *gallery_; }
    AthletePhotoGallery& athleteGallery() const { return *athleteGallery_; }
    PhotoDetailPage& photoDetail() const { return *photoDetail_; }
    TagUploadPage& tagUpload() const { return *tagUpload_; }
    CourseMapList& courseMaps() const { return *courseMaps_; }
    DayScheduleOverlay& schedule() const { return *schedule_; }

    /// What every page does as it opens over the panel: the upload and menu buttons go, the
    /// circle menu closes at once and goes.
    void hideHubControls();
    /// The way back shows them again, the circles gathered behind the main button.
    void showHubControls();
    void fadeIn(engine::Node& node, qint64 time);
    void fadeOut(engine::Node& node, qint64 time);
    /// The title in the title bar, readable on the hub's dark backdrop; empty clears it.
    void setTitle(const QString& title);
    /// Leaves for the performance card, with the parameter it is to take.
    void openCard(const std::any& entry);

    /// Closes whatever page is open and shows the hub panel, usable, as at the start.
    void putBack();

    /// What the release of a hub control does, by its id: the panel's five buttons, and three
    /// that no control carries. Any other id does nothing.
    void hubButtonListener(const QString& id);
    /// What the release of a circle of the circle menu does, by its id: every circle first
    /// takes the hub's controls away.
    void hubMenuListener(const QString& id);

private:
    Module& module_;
    engine::Group* sceneGroup3 = nullptr;
    engine::Group* sceneGroup_ = nullptr;
    engine::ScrollView* scrollViewMap_ = nullptr;
    engine::ScrollView* courseMapScrollView_ = nullptr;
    engine::ScrollView* scheduleScrollView_ = nullptr;
    engine::ScrollView* resultsScrollView_ = nullptr;
    engine::ScrollView* hubScrollView_ = nullptr;
    engine::Group* eventListImagesMain_ = nullptr;
    engine::Group* eventListTextMain_ = nullptr;
    engine::Button* uploadButton_ = nullptr;
    std::unique_ptr<CircleMenu> circleMenu_;
    std::unique_ptr<HubPanel> panel_;
    std::unique_ptr<InfoPages> infoPages_;
    std::unique_ptr<ResultsSearch> results_;
    std::unique_ptr<LeaderboardPanel> leaderboard_;
    std::unique_ptr<FindAthletePanel> findAthlete_;
    std::unique_ptr<EventPhotoGallery> gallery_;
    std::unique_ptr<AthletePhotoGallery> athleteGallery_;
    std::unique_ptr<PhotoDetailPage> photoDetail_;
    std::unique_ptr<TagUploadPage> tagUpload_;
    std::unique_ptr<CourseMapList> courseMaps_;
    std::unique_ptr<DayScheduleOverlay> schedule_;
    engine::Lifetime lifetime_;
};

} // namespace event_day
