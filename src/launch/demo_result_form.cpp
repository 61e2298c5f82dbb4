/*
 * Lays out one made-up race result as texts, images and a button at fixed places in a child group
 * of the given parent, all in the constructor. The names and home town come from the `demoAthlete`
 * constants and the figures are literals, so no result is passed in or fetched. The follow toggle
 * is built last, in the same group. The object keeps the group and the toggle, and its destruction
 * takes the group out of the parent.
 */
#include "launch/demo_result_form.h"

#include "components/follow_toggle.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/text.h"
#include "launch/demo_athlete.h"
#include "shell/fonts.h"
#include "shell/services.h"

namespace launch {

DemoResultForm::DemoResultForm(engine::Group& parent, shell::Services& services)
    : group_(&parent.group())
{
    const shell::Fonts& fonts = services.fonts;
    // `at` is the middle of the text's left edge, so texts of different sizes on one row line up
    // by their middles, as the name at size 22 and the number at size 16 do at y 120.
    const auto line = [&](const QString& text, double size, QPointF at) {
        group_->text({.text = text,
                      .at = at,
                      .font = fonts.fontR(size),
                      .colour = Qt::white,
                      .anchor = engine::leftMiddle});
    };
    // clang-format off
    line(demoAthlete::fullName,                                    22, {15, 120});
    line("3789",                                                   16, {170, 120});
    line(demoAthlete::homeTown,                                    16, {15, 140});
    line("M | 26",                                                 22, {170, 140});
    line(QString("4 Photos Of %1  >").arg(demoAthlete::firstName), 20, {110, 200});
    line("time",     16, {10, 255});   line("1:24:56", 32, {10, 280});
    line("pace",     16, {160, 255});  line("0:07:56", 32, {160, 280});
    line("rank",     16, {10, 310});   line("54th",    32, {10, 340});
    line("age rank", 16, {160, 310});  line("12th",    32, {160, 340});
    // clang-format on
    group_->image({.image = "images/sampleImages/1.png", .at = {50, 200}, .size = {65, 65}});
    // The champion badge, which does nothing.
    group_->button({.id = "Photo Badge 1",
                    .at = {160, 410},
                    .size = {83.1, 86.85},
                    .image = "images/badge/champ.png",
                    .imagePressed = "images/badge/badge_lock_over.png"});
    // Goes round `line`, which would anchor it by its left edge; here it shares the badge's x of
    // 160 under the default anchor.
    group_->text({.text = "Brag Badge Available  >",
                  .at = {160, 460},
                  .font = fonts.fontR(18),
                  .colour = Qt::white});
    followToggle_ = std::make_unique<components::FollowToggle>(
        *group_, services, components::FollowLook{{255, 60}, {120, 30}, {120, 30}});
}

DemoResultForm::~DemoResultForm()
{
    // `group_` is a plain pointer, so without this call the sheet would stay in the parent.
    group_->remove();
}

} // namespace launch
