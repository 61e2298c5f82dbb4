#pragma once

#include "engine/group.h"
#include "shell/brand.h"
#include "shell/fonts.h"

#include <array>
#include <optional>

namespace engine {
class Button;
class Image;
class Line;
class Rect;
class Text;
} // namespace engine

namespace platform {
class Browser;
}

namespace shell {

/// The side menu, made once and moved into the view of whichever screen shows it. It carries the
/// menu's look and the signed-in labels; the screen that shows it attaches its own handlers to
/// the rows. Its one behaviour of its own is the web-site button.
class SideMenu {
public:
    static constexpr const char* signedOutLabel = "Login";

    SideMenu(engine::Group& parent, const BrandProfile& brand, const Fonts& fonts,
             const std::optional<QString>& userName, platform::Browser& browser);

    engine::Group& globalIconsGroup;
    engine::Rect& topMenuBox;
    engine::Image& logo;
    engine::Button& webSiteButton1;
    /// Rows 1 to 5 at indexes 0 to 4, ids "menu box1" to "menu box5".
    std::array<engine::Button*, 5> menuButtonDisplayTable2{};
    engine::Text* contactText = nullptr;
    engine::Text* storeText = nullptr;
    engine::Text* inspireText = nullptr;
    /// The dividers between the rows, from the top.
    engine::Line* menuLine1 = nullptr;
    engine::Line* menuLine2 = nullptr;
    engine::Line* menuLine3 = nullptr;
    engine::Line* menuLine4 = nullptr;

    engine::Button& row(int number) const { return *menuButtonDisplayTable2.at(number - 1); }
    /// Every screen takes the user as signed in exactly when row 2 does not read "Login".
    bool isSignedIn() const;
    void showSignedIn(const QString& userName);
    void showSignedOut();
};

/// The title bar: the page title and the menu button, above every screen's content.
class TitleBar {
public:
    TitleBar(engine::Group& parent, const Fonts& fonts);

    engine::Group& menuGroup;
    engine::Rect& menuBar;
    engine::Text& nameText;
    engine::Button& menuButton;
};

/// The cover over every screen while the first lists load; transparent afterwards, never removed.
class LaunchCover {
public:
    explicit LaunchCover(engine::Group& stageTop);
    engine::Rect& logoRectangleThing;
};

} // namespace shell
