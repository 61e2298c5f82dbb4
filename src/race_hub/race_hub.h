#pragma once

#include "components/photo_cache.h"
#include "components/photo_decoder.h"
#include "components/photo_downloads.h"
#include "components/photo_tiles.h"
#include "components/prize_spin_gate.h"
#include "components/sign_in_marker.h"
#include "engine/lifetime.h"
#include "engine/scenes.h"
#include "platform/text_field.h"
#include "race_hub/hub_page.h"
#include "race_hub/hub_state.h"
#include "race_hub/side_panel.h"
#include "shell/records.h"
#include "shell/scene_names.h"
#include "shell/services.h"

#include <memory>

namespace components {
class ProfileResultPage;
class ShareBar;
struct ProfileRow;
} // namespace components

namespace engine {
class Button;
class Group;
} // namespace engine

namespace race_hub {

class AthletePhotoDetail;
class EventList;
class HubMenu;
class RacePage;
class RaceWebViews;
class RegionPicker;
class ResultClaim;

/// The scene `races`, where the user spends the run: the event list and everything opened from
/// it. Built once, at its first entry; later entries show it as the user left it.
class RaceHub : public engine::Scene {
public:
    static constexpr const char* name = shell::scene::races;

    explicit RaceHub(shell::Services& services);
    ~RaceHub() override;

    void create(engine::Group& view, const std::any& parameters) override;
    void show(Phase phase) override;

    shell::Services& services() { return services_; }
    engine::Group& view() { return *view_; }
    HubState& state() { return state_; }
    components::PhotoDownloads& photoDownloads() { return photoDownloads_; }
    /// What the hub's photo loaders use.
    components::PhotoServices photoServices();
    EventList& eventList() { return *eventList_; }
    engine::Group& listGroup() { return *listGroup_; }
    engine::Button& backButton() { return *backButton_; }
    RacePage* racePage() const { return racePage_.get(); }
    RaceWebViews& webViews() { return *webViews_; }
    HubMenu& menu() { return *menu_; }
    /// The share bar under a photo shown large, posting the file at `photoPath`.
    std::unique_ptr<components::ShareBar>
    buildShareUI(engine::Group& detail, const QString& photoPath,
                 const QString& sendLabel = QStringLiteral("Share"));

    /// Opens the page of row `index` (1-based) of the past or the upcoming list.
    void buildRacePage(bool past, int index);
    /// A tap on a control of the race page, by its id.
    void racePageControl(RacePage& page, const QString& id);
    /// The race page's first photos, as tiles under its banner.
    void showPhotoStrip(RacePage& page, const std::vector<shell::RaceImage>& photos);
    /// The back arrow's handler, by the id of the control that ran it: "back" goes one level
    /// back, from the page on top to the one beneath it, and from the list to the launch
    /// screen; "confirmResults" confirms the points of a race challenge.
    void backButtonListener(const QString& id = QStringLiteral("back"));
    /// "Congrats you earned 100 points!", and a share bar of its own on the open overlay.
    void confirmResults();
    /// The listener of a share's caption field: it rises to y 100 as editing begins and ends,
    /// the keyboard goes at the end, and every edit keeps the text as the share's message.
    void inputListener(platform::TextField& textBox, platform::TextField::Phase phase);
    /// Lays `page` over the race page, which hides until the page goes.
    HubPage& push(std::unique_ptr<HubPage> page);
    /// The page on top, if any.
    HubPage* top() const { return pages_.empty() ? nullptr : pages_.back().get(); }
    /// The photo-upload scene, from the hub's upload bars, for a photo of this event.
    void eventBadgeFunction2(std::optional<qint64> uploadRaceId);
    /// Claims the results that the result pages show; outlives them.
    ResultClaim& resultClaim() { return *resultClaim_; }
    /// The page of one of the signed-in user's results (one of the user summary's, naming its
    /// event), in place of any such page before. It lies under the title bar until a panel
    /// takes its group into its own.
    components::ProfileResultPage& openProfileResult(const shell::RaceResult& result);
    void closeProfileResult();
    components::ProfileResultPage* profileResult() const { return profileResult_.get(); }
    /// One of that page's photos large, as a tap on its tile opens it; its arrow closes it.
    AthletePhotoDetail* profilePhoto() const { return profilePhoto_.get(); }
    /// A tap on a result row of the profile: the result's page, to be built in `page`.
    components::ProfileResultPage& openProfileResult(engine::Group& page,
                                                     const components::ProfileRow& row);

    /// The side-menu panel that shows, if any, apart from the profile (the menu's own).
    SidePanel* panel() const { return panel_.get(); }
    /// Shows `panel` in place of any other.
    SidePanel& openPanel(std::unique_ptr<SidePanel> panel);
    /// Removes one side-menu panel other than the one named ("train", "contact", "store"): the
    /// slot machine or the contact panel first, else the profile. At most one goes per call.
    void closeOtherPanel(const QString& keep = {});
    /// Removes the course map or registration page when one is open, and the race page under
    /// it with it: whoever removes it takes the user away from the page.
    void removeWebView();
    /// The daily spin's gate, run by its side-menu entry.
    components::PrizeSpinGate& prizeSpinGate() { return *prizeSpinGate_; }
    RegionPicker& regionPicker();

private:
    void closeRacePage();

    shell::Services& services_;
    HubState state_;
    components::PhotoDownloads photoDownloads_;
    components::PhotoCache photoCache_;
    components::PhotoDecoder photoDecoder_;
    /// Whether this device has authorised Twitter: the share bars switch it on without asking.
    components::SignInMarker twitterAuthorised;
    engine::Group* view_ = nullptr;
    engine::Group* listGroup_ = nullptr;
    engine::Button* backButton_ = nullptr;
    std::unique_ptr<EventList> eventList_;
    std::unique_ptr<RacePage> racePage_;
    std::unique_ptr<components::PhotoTiles> stripTiles_;
    std::unique_ptr<RaceWebViews> webViews_;
    std::vector<std::unique_ptr<HubPage>> pages_;
    std::unique_ptr<SidePanel> panel_;
    std::unique_ptr<components::PrizeSpinGate> prizeSpinGate_;
    std::unique_ptr<RegionPicker> regionPicker_;
    std::unique_ptr<HubMenu> menu_;
    std::unique_ptr<ResultClaim> resultClaim_;
    std::unique_ptr<components::ProfileResultPage> profileResult_;
    std::unique_ptr<AthletePhotoDetail> profilePhoto_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
