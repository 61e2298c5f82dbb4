#pragma once

#include "engine/group.h"
#include "shell/services.h"

#include <array>

namespace engine {
class Box;
} // namespace engine

namespace components {

/// What differs between the screens that show the badge pop-up.
struct BadgePopupVariant {
    bool showsLogo;    ///< The sponsor's banner under the button.
    QColor unlockFill; ///< The "UNLOCK" button's colour.
    double dimAlpha = 0.8;
    /// A panel drawn as art, on which nothing assembles; none: a plain panel on which the badge
    /// assembles under its title.
    QString panelImage{};
    double unlockTop = 330;
    double unlockHeight = 45;
    /// Closes as the finger comes down on the panel, not as it lifts.
    bool closesAtTouchDown = false;
    /// How badge i starts squeezed, as width and height factors, before it grows.
    std::array<QSizeF, 4> squeezed{QSizeF{1, 0.1}, {0.1, 0.1}, {1, 0.1}, {0.1, 0.1}};
};

namespace badgePopups {
inline const BadgePopupVariant racePage{true, engine::rgb(55, 110, 171)};
inline const BadgePopupVariant resultPage = racePage;
/// The profile result page's: no sponsor's banner, and the profile's own blue.
inline const BadgePopupVariant profileResultPage{.showsLogo = false,
                                                 .unlockFill = engine::rgb(42, 93, 168)};
/// The launch's profile result page: badge 4 starts squeezed in width only.
inline const BadgePopupVariant launchProfileResultPage{
    .showsLogo = false,
    .unlockFill = engine::rgb(42, 93, 168),
    .squeezed = {QSizeF{1, 0.1}, {0.1, 0.1}, {1, 0.1}, {0.1, 1}},
};
/// The race-page prototype's: a sample badge drawn on the panel, over a lighter dimming.
inline const BadgePopupVariant prototype{
    true, Qt::black, 0.5, QStringLiteral("images/badge/sample_popup.png"), 338, 40, true};
} // namespace badgePopups

/// A dimmed pop-up with a badge over an "UNLOCK" button that does nothing: on a plain panel the
/// badge assembles from four frames and a spinning star, under a title and over a description.
/// A touch on its panel closes it, frames still to come included; nothing else does. It is a node
/// of the view it lies in, and ends with it.
class BadgePopup : public engine::Group {
public:
    static BadgePopup& open(engine::Group& view, shell::Services& services,
                            const BadgePopupVariant& variant);

    engine::Box& panel() { return *panel_; }
    /// Closes the pop-up 200 ms from now.
    void clearBadgePopUp();

private:
    BadgePopup(engine::Group& view, shell::Services& services, const BadgePopupVariant& variant);
    void showBadge(int frame);

    shell::Services& services_;
    std::array<QSizeF, 4> squeezed_;
    engine::Box* panel_;
    bool closing_ = false;
};

} // namespace components
