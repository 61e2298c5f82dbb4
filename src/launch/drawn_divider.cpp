/*
 * Draws a horizontal line by adding one point per timer call, each call booking the next until the
 * right end is reached.
 */
#include "launch/drawn_divider.h"

#include "engine/clock.h"
#include "engine/group.h"
#include "engine/shapes.h"

namespace launch {

DrawnDivider::DrawnDivider(engine::Group& group, engine::Clock& clock, const Spec& spec)
    : clock_(clock),
      // A stub of a point shows where it will start.
      line_(&group.line({.from = {117, spec.y},
                         .to = {118, spec.y},
                         .colour = spec.colour,
                         .width = spec.width})),
      y_(spec.y),
      step_(spec.step)
{
    clock_.after(
        spec.start, [this] { step(); }, lifetime_);
}

void DrawnDivider::step()
{
    line_->append({nextX_, y_});
    nextX_ += step_;
    // Tests the next x, so no point passes `lastX`: a step of 10 gives 135, 145 and so on to 245,
    // and 255 ends the chain.
    if (nextX_ <= lastX)
        clock_.after(
            stepTime, [this] { step(); }, lifetime_);
}

} // namespace launch
