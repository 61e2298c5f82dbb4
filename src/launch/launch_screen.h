#pragma once

#include "engine/lifetime.h"
#include "engine/scenes.h"
#include "shell/backend.h"
#include "shell/scene_names.h"
#include "shell/services.h"

#include <memory>
#include <vector>

namespace engine {
class Node;
}

namespace launch {

class LaunchModule;
class StartHub;

/// The first screen, `view1`. It shows nothing of its own under the launch cover: it takes the
/// side menu and the title bar, then fetches the brand's past and upcoming events and opens the
/// race hub with both. Its module, made at the first entry, holds what its own side-menu flows
/// share; no control of the app reaches them.
class LaunchScreen : public engine::Scene {
public:
    static constexpr const char* name = shell::scene::view1;
    static constexpr qint64 loaderDelay = 50;

    explicit LaunchScreen(shell::Services& services);
    ~LaunchScreen() override;

    void create(engine::Group& view, const std::any& parameters) override;

    LaunchModule& module() { return *module_; }
    engine::Group& view() { return *view_; }
    /// The screen's content; empty unless the start hub was built into it.
    engine::Group* eventListGroup() const { return eventListGroup_; }
    double eventListClosedX() const { return eventListClosedX_; }
    /// Puts the side menu, `middle` and the title bar on top of the view, in that order.
    void restack(engine::Node& middle);
    /// Shows the screen again with the side menu and the title bar, its own side-menu handler on
    /// the menu button, as if that handler were in force.
    void showWithOwnMenu();

    /// Builds the start hub into the content group, in place of one built before. No control
    /// of the app calls it: the launch goes straight on to the race hub.
    void buildStartHub();
    StartHub* startHub() const { return startHub_.get(); }

private:
    /// Past events first, then upcoming ones, then the race hub with both; a transport failure
    /// or a body that is not JSON stops it with "Whoops!" under the cover. Its first step waits
    /// `loaderDelay`.
    void launchLoader();
    void pullDownRaces2();
    void pullDownRaces();
    /// True when the loader goes on; otherwise it has said why it stopped.
    bool usable(const shell::Reply<std::vector<shell::EventSummary>>& reply);

    shell::Services& services_;
    std::unique_ptr<LaunchModule> module_;
    engine::Group* view_ = nullptr;
    engine::Group* eventListGroup_ = nullptr;
    std::unique_ptr<StartHub> startHub_;
    double eventListClosedX_ = 0;
    engine::Lifetime lifetime_;
};

} // namespace launch
