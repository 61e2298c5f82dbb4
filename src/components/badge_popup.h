#pragma once

#include "engine/group.h"
#include "shell/services.h"

#include <vector>

namespace engine {
class Image;
class Rect;
} // namespace engine

namespace components {

/// What differs between the screens that show the badge pop-up.
struct BadgePopupVariant {
    bool showsLogo;    ///< The sponsor's banner under the button.
    QColor unlockFill; ///< The "UNLOCK" button's colour.
};

namespace badgePopups {
inline const BadgePopupVariant racePage{true, engine::rgb(55, 110, 171)};
inline const BadgePopupVariant resultPage = racePage;
inline const BadgePopupVariant profileResultPage{false, engine::rgb(42, 93, 168)};
} // namespace badgePopups

/// A dimmed pop-up in which a badge assembles from four frames and a spinning star, over a
/// title, a description and an "UNLOCK" button. A touch on its panel closes it, frames still to
/// come included; nothing else does. It is a node of the view it lies in, and ends with it.
class BadgePopup : public engine::Group {
public:
    static BadgePopup& open(engine::Group& view, shell::Services& services,
                            const BadgePopupVariant& variant);

    /// The badge frames shown so far, in order.
    const std::vector<engine::Image*>& badgeCreateResults() const { return badges_; }
    engine::Rect& panel() { return *panel_; }
    /// Closes the pop-up 200 ms from now.
    void clearBadgePopUp();

private:
    BadgePopup(engine::Group& view, shell::Services& services, const BadgePopupVariant& variant);
    void showBadge(int frame);

    shell::Services& services_;
    engine::Rect* panel_;
    std::vector<engine::Image*> badges_;
    bool closing_ = false;
};

} // namespace components
