/*
 * Builds the pop-up's nodes at once and, on a plain panel, leaves the badge to a chain of timers:
 * four frames, then the star. A touch on the panel starts a delayed removal. The timers are bound
 * to the node's lifetime(), because their callbacks use the node and it may go before they are
 * due.
 */
#include "components/badge_popup.h"

#include "components/build_up.h"
#include "engine/button.h"
#include "engine/clock.h"
#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "shell/fonts.h"

#include <array>

namespace components {
namespace {

const std::array<const char*, 4> badgeFrames = {"badge1.png", "badge2.png", "badge3.png",
                                                "badge4.png"};
constexpr QPointF badgeAt{160, 190};
constexpr QSizeF badgeSize{150, 150};

} // namespace

// The bare `new` is not freed here: the base class attaches the node to `view`. The reference must
// not be used once the pop-up has been removed.
BadgePopup& BadgePopup::open(engine::Group& view, shell::Services& services,
                             const BadgePopupVariant& variant)
{
    return *new BadgePopup(view, services, variant);
}

BadgePopup::BadgePopup(engine::Group& view, shell::Services& services,
                       const BadgePopupVariant& variant)
    : engine::Group(&view), services_(services), squeezed_(variant.squeezed)
{
    const shell::Fonts& fonts = services.fonts;
    auto& dim =
        rect({.at = {160, 240}, .size = {320, 480}, .fill = Qt::black, .alpha = variant.dimAlpha});
    // Takes the touches outside the panel and does nothing, so they neither close the pop-up nor
    // reach the view below.
    dim.onTouch([](const engine::Touch&) { return true; });
    const bool assembles = variant.panelImage.isEmpty();
    if (assembles)
        panel_ = &rect({.at = {160, 205}, .size = {235, 265}, .fill = engine::rgb(14, 50, 76)});
    else
        panel_ = &image({.image = variant.panelImage, .at = {160, 205}, .size = {235, 265}});
    // The flag is copied, as `variant` need not outlive the constructor. The panel takes every
    // touch phase, also those that do not close.
    panel_->onTouch([this, atDown = variant.closesAtTouchDown](const engine::Touch& touch) {
        if (atDown ? touch.began() : touch.ended())
            clearBadgePopUp();
        return true;
    });
    if (assembles) {
        text(
            {.text = "Badge Title", .at = {160, 90}, .font = fonts.fontR(16), .colour = Qt::white});
        text({.text = "Description of steps to complete badge",
              .at = {160, 290},
              .font = fonts.fontR(10),
              .colour = Qt::white});
    }
    if (variant.showsLogo)
        image({.image = "ua.png", .at = {160, 405}, .size = {235, 77.025}});
    // Anchored at its top edge: the default 330 and 45 make it span 330 to 375.
    button({.id = "button1",
            .at = {160, variant.unlockTop},
            .size = {235, variant.unlockHeight},
            .anchor = {0.5, 0},
            .fill = variant.unlockFill,
            .fillPressed = Qt::white,
            .label = "UNLOCK",
            .font = fonts.fontR(16),
            .labelColour = Qt::white,
            .labelPressed = Qt::black});
    if (!assembles)
        return;

    // Frames 1 to 4 start about 201, 401, 601 and 801 ms after opening. Frame 3 grows for 250 ms,
    // so it is still growing when frame 4 appears.
    services.clock.after(
        1,
        [this] {
            for (int frame = 1; frame <= int(badgeFrames.size()); ++frame)
                services_.clock.after(
                    200 * qint64(frame), [this, frame] { showBadge(frame); }, lifetime());
        },
        lifetime());
}

// `frame` runs from 1 to 4 and indexes both arrays less one. Earlier frames stay in place, and
// each new one is drawn as a further image.
void BadgePopup::showBadge(int frame)
{
    engine::Stage& stage = services_.stage;
    auto& badge =
        image({.image = badgeFrames[std::size_t(frame - 1)], .at = badgeAt, .size = badgeSize});
    const QSizeF squeezed = squeezed_[std::size_t(frame - 1)];
    BuildUp::grow(stage, badge, frame, squeezed.width(), squeezed.height());
    if (frame < int(badgeFrames.size()))
        return;
    services_.clock.after(
        1,
        [this, &stage] {
            BuildUp::spinStar(stage,
                              image({.image = "star.png", .at = badgeAt, .size = badgeSize}));
        },
        lifetime());
}

// Later touches during the 200 ms wait are ignored, so that the removal is scheduled only once.
void BadgePopup::clearBadgePopUp()
{
    if (closing_)
        return;
    closing_ = true;
    services_.clock.after(
        200, [this] { remove(); }, lifetime());
}

} // namespace components
