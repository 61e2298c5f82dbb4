/*
 * Connects the launch screen to a side menu controller: it tells the controller which nodes slide
 * aside and what its rows do, and carries out those row actions through the module. Nodes are
 * handed over as functions and looked up when asked for, since panels come and go while the menu
 * lives. It also owns the result page opened from the profile, which is built inside a group that
 * belongs to the profile, so access to the page depends on the profile's view still being there.
 */
#include "launch/launch_menu.h"

#include "components/logout_confirmation.h"
#include "components/profile_result_page.h"
#include "components/side_menu_controller.h"
#include "engine/group.h"
#include "engine/scenes.h"
#include "launch/launch_module.h"
#include "launch/launch_screen.h"
#include "shell/hand_over.h"
#include "shell/scene_names.h"
#include "shell/side_menu.h"
#include "shell/upload_exit.h"

namespace launch {
namespace {

constexpr qint64 contentCloseTime = 200;

} // namespace

LaunchMenu::LaunchMenu(LaunchModule& module) : module_(module), services_(module.services())
{
    // Makes a mover for a panel that may not be open: the node is null until the module has a
    // panel of that name. The lambdas keep the bare `name` pointer, so it must be a string that
    // outlives the controller.
    const auto panel = [this](const char* name) {
        return components::MenuMover{.node = [this, name]() -> engine::Node* {
                                         LaunchPanel* open = module_.panel(name);
                                         return open ? &open->group() : nullptr;
                                     },
                                     .closedX = [this, name] { return module_.closedX(name); }};
    };
    std::vector<components::MenuMover> movers{
        // The hub's view holds its content alone while the side menu lies here.
        {.node = [this] { return services_.scenes.viewOf(shell::scene::home); },
         .closedX = [] { return 0.0; },
         .closeTime = contentCloseTime,
         .closeEasing = engine::Easing::Linear,
         .onlyWhenShown = false},
        {.node = [this]() -> engine::Node* { return module_.screen().eventListGroup(); },
         .closedX = [this] { return module_.screen().eventListClosedX(); },
         .closeTime = contentCloseTime,
         .closeEasing = engine::Easing::Linear,
         .showsWebSite = true},
        panel(LaunchPanel::train),
        panel(LaunchPanel::store),
        // Every panel over the screen goes aside, or it would hide the rows it opens over.
        panel(LaunchPanel::inspire),
        panel(LaunchPanel::contact),
    };
    // Rows are matched by id, and "menu box4" gets no action here. The row lambdas capture `this`,
    // which is why the class cannot be copied.
    controller_ = std::make_unique<components::SideMenuController>(
        services_.stage, services_.sideMenu, services_.titleBar,
        components::SideMenuSpec{
            .titleBarClosedX = services_.handOver.originalMenuGroupX,
            .movers = std::move(movers),
            .rowActions = {{"menu box1", [this] { regionEvents(); }},
                           {"menu box2", [this] { module_.prizeSpinGate().run(); }},
                           {"menu box3", [this] { storeRow(); }},
                           {"menu box5", [this] { logout(); }}},
        });
}

LaunchMenu::~LaunchMenu()
{
    // Ends the lifetime handed to the logout question first, before the page and the controller
    // are taken down.
    lifetime_.end();
    profileResult_.reset();
    controller_.reset();
}

void LaunchMenu::regionEvents()
{
    module_.cancelLedTimer();
    module_.GetEventsByRegion(region);
}

// Signed-in state is read from the side menu at the moment of the tap.
void LaunchMenu::storeRow()
{
    if (services_.sideMenu.isSignedIn())
        module_.openProfile();
    else
        module_.signIn().open();
}

void LaunchMenu::logout()
{
    components::confirmLogout(services_, lifetime_, {.closePanels = [this] { showListAlone(); }});
}

// Runs as the logout's `closePanels` step. It puts the content back at y 0 and full alpha,
// wherever a panel or the menu had left it, then restacks the screen around it. The content group
// is dereferenced directly, so it must exist by then.
void LaunchMenu::showListAlone()
{
    module_.cancelLedTimer();
    LaunchScreen& screen = module_.screen();
    engine::Group& content = *screen.eventListGroup();
    content.setY(0);
    content.setAlpha(1);
    // The profile's result page goes with the profile.
    module_.closeOtherPanel(LaunchPanel::contact);
    screen.restack(content);
}

void LaunchMenu::openProfileResult(engine::Group& page, const shell::RaceResult& result,
                                   std::function<void(const QString&)> retitle)
{
    // Drops the old page before the new one is built; the assignment alone would construct the new
    // page while the old one still existed.
    profileResult_.reset();
    profileResult_ = std::make_unique<components::ProfileResultPage>(
        services_, page, result,
        components::ProfileResultSpec{
            .photos = module_.photoServices(),
            .onUpload =
                [this](std::optional<qint64> eventId) {
                    shell::openPhotoUpload(services_, eventId);
                },
        });
    profileResult_->onRetitle(std::move(retitle));
}

// `profileResult_` may still be set after the profile has closed its result view, so the view is
// checked before the pointer is given out.
components::ProfileResultPage* LaunchMenu::profileResult() const
{
    // The page goes with the profile.
    return module_.profile().profileResultsView() ? profileResult_.get() : nullptr;
}

// Needs both the page object and the profile's view, because the toggle's buttons are to lie in
// that view.
components::FollowToggle* LaunchMenu::makeResultFollowToggle()
{
    // The page goes with the profile.
    if (!profileResult_ || !module_.profile().profileResultsView())
        return nullptr;
    return profileResult_->makeFollowToggle();
}

components::FollowToggle* LaunchMenu::resultFollowToggle() const
{
    return profileResult_ ? profileResult_->followToggle() : nullptr;
}

} // namespace launch
