#pragma once

#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/lifetime.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace engine {
class Node;
class Rect;
class Stage;
} // namespace engine

namespace shell {
class SideMenu;
class TitleBar;
} // namespace shell

namespace components {

/// Something of a screen that slides aside with the title bar while the side menu is open.
struct MenuMover {
    /// The node, or null while it does not exist.
    std::function<engine::Node*()> node;
    /// Where it rests with the menu closed.
    std::function<double()> closedX;
    qint64 closeTime = 250;
    engine::Easing closeEasing = engine::Easing::InOutSine;
    /// It moves only while fully opaque: a hidden one stays where it is.
    bool onlyWhenShown = true;
    /// The brand's web-site button shows while this one is aside, and hides as it comes back.
    bool showsWebSite = false;
};

/// How one screen's side menu differs from another's.
struct SideMenuSpec {
    /// Where the title bar rests with the menu closed; anywhere else the menu counts as open.
    double titleBarClosedX = 0;
    std::vector<MenuMover> movers{};
    /// By the id of the row touched: run as the menu closes.
    std::map<QString, std::function<void()>> rowActions{};
};

/// Opens and closes the side menu: the title bar and what the screen shows slide 200 points to
/// the right, and back. Every handled touch puts a blocker over the whole screen for 500 ms, and
/// while the menu is open a tap right of it closes it. Rows 1 to 3, and row 5 when it reads
/// "Logout", answer while the menu is open; closing through a row runs that row's action.
///
/// A touch during a slide ends it where the other motion starts: the menu and everything that
/// moves with it always come to rest fully open or fully closed.
class SideMenuController {
public:
    static constexpr qint64 blockTime = 500;
    static constexpr double openX = 200;

    SideMenuController(engine::Stage& stage, shell::SideMenu& menu, shell::TitleBar& titleBar,
                       SideMenuSpec spec);
    ~SideMenuController();
    SideMenuController(const SideMenuController&) = delete;
    SideMenuController& operator=(const SideMenuController&) = delete;

    /// The one handler: a touch that ended on the menu button, a row, or beside the open menu
    /// (`targetId` empty).
    void menuButtonFunction(const QString& targetId);
    bool isOpen() const;
    /// Puts this handler on the menu button again, in place of another screen's.
    void takeMenuButton();
    /// Gives row `number` this handler now, as "OK" after a sign-in does for the logout row.
    void attachRow(int number);
    /// The full-screen blocker goes now rather than when its time is up.
    void removeShade();

private:
    engine::Rect& blocker(double left);
    void open(engine::Node& node, double closedX);
    void close(engine::Node& node, double closedX, qint64 time, engine::Easing easing);
    void attachRows(bool attach);

    engine::Stage& stage_;
    shell::SideMenu& menu_;
    shell::TitleBar& titleBar_;
    SideMenuSpec spec_;
    engine::Rect* menuShade = nullptr;
    engine::Rect* menuShade2 = nullptr;
    engine::Rect* menuShade3 = nullptr;
    engine::Timer shadeTimer_;
    engine::Lifetime lifetime_;
};

} // namespace components
