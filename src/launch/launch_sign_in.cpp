/*
 * Opens the sign-in panel over the launch screen and takes it down on cancel or after a sign-in.
 * open() clears away the lights, the hub scene, the web view and another open panel, then slides
 * the launch list in and builds a new panel on the stage's top layer. flows_ lives as long as this
 * object but panel_ only until close() or signedIn(), so what flows_ calls must cope with a null
 * panel_.
 */
#include "launch/launch_sign_in.h"

#include "components/sign_in_panel.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "launch/launch_screen.h"
#include "shell/scene_names.h"
#include "shell/side_menu.h"

namespace launch {
namespace {

/// The launch screen's list comes back from beside the closing menu.
constexpr double listSlideFrom = 200;
constexpr qint64 listSlideTime = 250;

} // namespace

LaunchSignIn::LaunchSignIn(shell::Services& services, PanelHooks hooks)
    : services_(services),
      hooks_(std::move(hooks)),
      flows_(services_, {.signedIn = [this](const QString& name) { signedIn(name); },
                         .resetConfirmed =
                             [this] {
                                 if (panel_)
                                     panel_->closeResetOverlay();
                             }})
{}

LaunchSignIn::~LaunchSignIn() = default;

void LaunchSignIn::restack()
{
    engine::Group* view = services_.scenes.viewOf(LaunchScreen::name);
    auto* screen = dynamic_cast<LaunchScreen*>(services_.scenes.find(LaunchScreen::name));
    if (!view || !screen)
        return;
    // Each insert lays its group over the ones before, so the order of these calls is the stacking
    // order.
    view->insert(services_.sideMenu.globalIconsGroup);
    if (engine::Group* list = screen->eventListGroup())
        view->insert(*list);
    view->insert(services_.titleBar.menuGroup);
}

void LaunchSignIn::open()
{
    if (hooks_.cancelLights)
        hooks_.cancelLights();
    services_.titleBar.nameText.setText({});
    restack();
    // The sign-in takes the user off the event-day hub for good.
    services_.scenes.remove(shell::scene::home);
    services_.scenes.go(LaunchScreen::name);
    if (hooks_.closeWebView)
        hooks_.closeWebView();
    if (hooks_.closeOtherPanel)
        hooks_.closeOtherPanel({});

    auto* screen = dynamic_cast<LaunchScreen*>(services_.scenes.find(LaunchScreen::name));
    if (engine::Group* list = screen ? screen->eventListGroup() : nullptr) {
        // A slide left running by an earlier opening would go on moving the list, so it is stopped
        // before the start position is set.
        services_.stage.animator().cancelAll(*list);
        list->setAlpha(1);
        list->setPos(listSlideFrom, 0);
        services_.stage.animate(
            *list, {.x = 0, .time = listSlideTime, .easing = engine::Easing::InOutSine});
    }
    // Over the launch screen the fields only hide while an overlay lies over them.
    panel_.reset();
    // The old panel is already gone here; assigning over it would build the new one first and have
    // both on the stage for a moment.
    panel_ = std::make_unique<components::SignInPanel>(
        services_.stage.top(), services_, flows_,
        components::SignInPanelSpec{.fieldsAside = 0, .onCancel = [this] { close(); }});
}

void LaunchSignIn::close()
{
    panel_.reset();
}

void LaunchSignIn::signedIn(const QString& userName)
{
    services_.sideMenu.showSignedIn(userName);
    panel_.reset();
    if (hooks_.signedIn)
        hooks_.signedIn(userName);
}

} // namespace launch
