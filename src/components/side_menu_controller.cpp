/*
 * Slides the title bar, the menu box and the screen's movers between a closed and an open place.
 * Touches on the menu button, the rows and the area beside the open menu all end in
 * `menuButtonFunction`, which puts up the blockers, reads the direction from the title bar's
 * position and starts the slides. No open flag is stored, so whatever moves the title bar also
 * changes what the next touch does. Handlers placed on the shared menu and title bar capture this
 * controller and are cleared when it is destroyed.
 */
#include "components/side_menu_controller.h"

#include "engine/button.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "shell/side_menu.h"

namespace components {
namespace {

// Opening goes 250 points out in 300 ms, then settles back to `openX`, 200, in 230 ms: 530 ms in
// all.
constexpr double overshoot = 250;
constexpr qint64 overshootTime = 300;
constexpr qint64 settleTime = 230;
constexpr qint64 closeTime = 250;
/// Rows that answer whenever the menu is open; the logout row only while it reads "Logout".
constexpr int alwaysAnswering[] = {1, 2, 3};
constexpr int logoutRow = 5;

} // namespace

SideMenuController::SideMenuController(engine::Stage& stage, shell::SideMenu& menu,
                                       shell::TitleBar& titleBar, SideMenuSpec spec)
    : stage_(stage), menu_(menu), titleBar_(titleBar), spec_(std::move(spec))
{
    takeMenuButton();
}

void SideMenuController::takeMenuButton()
{
    titleBar_.menuButton.onEvent([this](const engine::Touch& touch) {
        if (touch.finished())
            menuButtonFunction(titleBar_.menuButton.id());
    });
}

SideMenuController::~SideMenuController()
{
    titleBar_.menuButton.onEvent({});
    attachRows(false);
    for (engine::Rect* shade : {menuShade, menuShade2, menuShade3})
        if (shade)
            shade->remove();
}

bool SideMenuController::isOpen() const
{
    // A title bar in mid-slide counts as open, so a touch handled then closes the menu.
    return titleBar_.menuGroup.x() != spec_.titleBarClosedX;
}

engine::Rect& SideMenuController::blocker(double left)
{
    // Nearly transparent, yet it takes touches: the handler returns true, which keeps them from
    // what lies beneath.
    auto& shade = stage_.top().rect(
        {.at = {left, 0}, .size = {320, 480}, .anchor = engine::topLeft, .alpha = 0.01});
    shade.onTouch([](const engine::Touch&) { return true; });
    return shade;
}

void SideMenuController::removeShade()
{
    // Cancelled first, so that an old timer cannot take down a blocker put up later.
    shadeTimer_.cancel();
    if (menuShade)
        menuShade->remove();
    menuShade = nullptr;
}

void SideMenuController::open(engine::Node& node, double closedX)
{
    // Ends a slide still running on the node, which would otherwise pull it towards another place.
    // With `closedX` at 160 the node then goes to 410 and settles at 360.
    stage_.animator().cancelAll(node);
    stage_.animate(node, {.x = closedX + overshoot,
                          .time = overshootTime,
                          .easing = engine::Easing::InOutSine,
                          .onComplete = [this, &node, closedX] {
                              stage_.animate(node, {.x = closedX + openX,
                                                    .time = settleTime,
                                                    .easing = engine::Easing::InOutSine});
                          }});
}

void SideMenuController::close(engine::Node& node, double closedX, qint64 time,
                               engine::Easing easing)
{
    // To the closed place itself, not by a distance: a slide cut short still ends there.
    stage_.animator().cancelAll(node);
    stage_.animate(node, {.x = closedX, .time = time, .easing = easing});
}

void SideMenuController::attachRows(bool attach)
{
    // Clears all rows before attaching some, so a logout row attached earlier does not go on
    // answering once its text has changed.
    for (int number = 1; number <= int(menu_.menuButtonDisplayTable2.size()); ++number)
        menu_.row(number).onEvent({});
    if (!attach)
        return;
    std::vector<int> rows(std::begin(alwaysAnswering), std::end(alwaysAnswering));
    // The text is read as the menu opens; if it changes while the menu is open, the row needs
    // `attachRow`.
    if (menu_.contactText->text() == "Logout")
        rows.push_back(logoutRow);
    for (int number : rows)
        attachRow(number);
}

void SideMenuController::attachRow(int number)
{
    engine::Button& row = menu_.row(number);
    row.onEvent([this, &row](const engine::Touch& touch) {
        if (touch.finished())
            menuButtonFunction(row.id());
    });
}

void SideMenuController::menuButtonFunction(const QString& targetId)
{
    // Blockers: the whole screen for a while, and beside the menu until it closes.
    if (!menuShade)
        menuShade = &blocker(0);
    // Restarts the 500 ms: a call 300 ms after the last one keeps the screen blocked until 800 ms.
    shadeTimer_.cancel();
    shadeTimer_ = stage_.clock().after(
        blockTime, [this] { removeShade(); }, lifetime_);
    if (!menuShade2)
        menuShade2 = &blocker(openX);
    // Both side blockers are made whichever way the menu goes, so the closing branch can remove
    // them without a null test. This one, made second, turns a tap beside the menu into a closing
    // call.
    if (!menuShade3) {
        menuShade3 = &blocker(openX);
        menuShade3->onTouch([this](const engine::Touch& touch) {
            if (touch.finished())
                menuButtonFunction({});
            return true;
        });
    }

    // Settled once, before anything moves, because `isOpen` reads the title bar that this method
    // is about to slide.
    const bool opening = !isOpen();
    for (const MenuMover& mover : spec_.movers) {
        engine::Node* node = mover.node();
        if (!node || (mover.onlyWhenShown && node->alpha() != 1))
            continue;
        const double closedX = mover.closedX();
        // Opening moves only what is at its closed place, and closing only what is away from it. A
        // mover that appeared at its closed place while the menu was open thus stays put.
        const bool atRest = node->x() == closedX;
        if (opening && atRest) {
            open(*node, closedX);
            if (mover.showsWebSite)
                menu_.webSiteButton1.setAlpha(1);
        } else if (!opening && !atRest) {
            close(*node, closedX, mover.closeTime, mover.closeEasing);
            if (mover.showsWebSite)
                menu_.webSiteButton1.setAlpha(0);
        }
    }

    engine::Rect& box = menu_.topMenuBox;
    if (opening) {
        open(titleBar_.menuGroup, spec_.titleBarClosedX);
        stage_.animator().cancelAll(box);
        // The box goes straight to its open place, with no overshoot; it rests at x = 0 when
        // closed.
        stage_.animate(box, {.x = openX, .time = settleTime, .easing = engine::Easing::InOutSine});
        attachRows(true);
        return;
    }
    menuShade2->remove();
    menuShade3->remove();
    menuShade2 = menuShade3 = nullptr;
    close(titleBar_.menuGroup, spec_.titleBarClosedX, closeTime, engine::Easing::InOutSine);
    close(box, 0, closeTime, engine::Easing::InOutSine);
    attachRows(false);
    // Comes last, with the closing slides started and the rows detached. `run` is a copy and no
    // member is used after it, so the action may replace the screen and this controller with it.
    // An id without an entry just closes the menu.
    if (const auto action = spec_.rowActions.find(targetId); action != spec_.rowActions.end())
        if (const auto run = action->second)
            run();
}

} // namespace components
