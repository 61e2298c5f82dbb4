/*
 * Drives a round menu whose three circles slide out from under the main button and back again. A
 * tap makes the circles if need be, reads from their heights whether they are spread, and starts
 * the opposite movement in two legs, the second begun by the first one's completion. The main
 * button turns meanwhile, and a time stamp refuses taps until both legs are over. The parent group
 * holds the buttons, and this class keeps only pointers to them.
 */
#include "event_day/circle_menu.h"

#include "engine/button.h"
#include "engine/stage.h"

namespace event_day {
namespace {

// Milliseconds. The two legs run one after the other, 530 in all, while the turn starts with the
// first and ends well before them.
constexpr qint64 firstLeg = 300;
constexpr qint64 secondLeg = 230;
constexpr qint64 turnTime = 200;

} // namespace

CircleMenu::CircleMenu(engine::Group& parent, engine::Stage& stage,
                       std::function<void(const QString&)> chosen)
    : parent_(parent), stage_(stage), chosen_(std::move(chosen))
{
    menuCircleMain_ = &parent_.button({.id = "Green Menu Button",
                                       .at = {x, y},
                                       .size = {90, 90},
                                       .image = "circle_green.png",
                                       .imagePressed = "circle_green_over.png",
                                       .onRelease = [this] { tapped(); }});
}

bool CircleMenu::isSpread() const
{
    // Gathered circles all rest at 160, spread ones at 225, 290 and 355, so comparing two heights
    // is enough and no separate flag can get out of step.
    return hasCircles() && circleMenuButtons_[0]->y() != circleMenuButtons_[1]->y();
}

void CircleMenu::tapped()
{
    menuCircleMain_->toFront();
    const double turn = menuCircleMain_->rotation();
    // Besides the wait for the circles, a button caught between its two resting angles refuses the
    // tap.
    if (stage_.clock().now() < restsAt_ || (turn != 0 && turn != 45))
        return;
    if (!hasCircles())
        make();
    // Read before any animation starts, since the same answer must choose both the movement and
    // the turn.
    const bool wasSpread = isSpread();
    if (wasSpread)
        gather();
    else
        spread();
    stage_.animate(*menuCircleMain_, {.rotation = wasSpread ? 0.0 : 45.0, .time = turnTime});
    restsAt_ = stage_.clock().now() + firstLeg + secondLeg;
}

void CircleMenu::make()
{
    for (std::size_t index = 0; index < subMenuArray.size(); ++index) {
        const QString id = subMenuArray[index];
        // Each circle starts exactly where the main button is, hidden beneath it. The id also
        // names its images, as in "circle_maps.png".
        circleMenuButtons_[index] = &parent_.button({.id = id,
                                                     .at = {x, y},
                                                     .size = {90, 90},
                                                     .image = "circle_" + id + ".png",
                                                     .imagePressed = "circle_" + id + "_over.png",
                                                     .onRelease = [this, id] {
                                                         if (chosen_)
                                                             chosen_(id);
                                                     }});
    }
    // Nodes added later lie on top, so the main button has to be raised again above the new
    // circles.
    menuCircleMain_->toFront();
}

void CircleMenu::spread()
{
    for (std::size_t index = 0; index < circleMenuButtons_.size(); ++index) {
        engine::Button& circle = *circleMenuButtons_[index];
        // The first circle rests at 160 + 65 = 225. It first runs 10 too far, to 235, and then
        // settles back.
        const double rest = y + pitch * double(index + 1);
        stage_.animate(circle, {.y = rest + 10,
                                .time = firstLeg,
                                .easing = engine::Easing::InOutSine,
                                .onComplete = [this, &circle, rest] {
                                    stage_.animate(circle, {.y = rest,
                                                            .time = secondLeg,
                                                            .easing = engine::Easing::InOutSine});
                                }});
    }
}

void CircleMenu::gather()
{
    // Each circle dips 20 below its present place before it rises to 160: the first goes from 225
    // to 245 and then up.
    for (engine::Button* circle : circleMenuButtons_)
        stage_.animate(*circle, {.y = circle->y() + 20,
                                 .time = firstLeg,
                                 .easing = engine::Easing::InOutSine,
                                 .onComplete = [this, circle] {
                                     stage_.animate(*circle, {.y = y,
                                                              .time = secondLeg,
                                                              .easing = engine::Easing::InOutSine});
                                 }});
}

void CircleMenu::closeAtOnce()
{
    menuCircleMain_->toFront();
    if (!hasCircles())
        return;
    for (engine::Button* circle : circleMenuButtons_) {
        // The movement is cancelled before the height is set; a leg still running would carry the
        // circle off again.
        stage_.animator().cancelAll(*circle);
        circle->setY(y);
    }
    stage_.animator().cancelAll(*menuCircleMain_);
    menuCircleMain_->setRotation(0);
    // With no rest to wait for, the next tap counts at once.
    restsAt_ = 0;
}

void CircleMenu::setShown(bool shown)
{
    menuCircleMain_->setAlpha(shown ? 1 : 0);
    // The pointers are null until the first tap, and this may be called before it.
    for (engine::Button* circle : circleMenuButtons_)
        if (circle)
            circle->setAlpha(shown ? 1 : 0);
}

} // namespace event_day
