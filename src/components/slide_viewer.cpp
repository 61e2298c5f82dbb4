/*
 * Lays slides in a row and moves them under a finger, with only the current one resting in the
 * middle. A single surface takes the touches: while the finger moves, the current slide and its
 * neighbours follow it, and when it lifts the distance decides between next, previous and snapping
 * back. Waiting slides are parked off screen, at 500 on the right and -180 on the left. Slide
 * numbers count from 1, while slides_ is indexed from 0.
 */
#include "components/slide_viewer.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/tap_rule.h"

namespace components {
namespace {

constexpr double swipe = 40;
constexpr qint64 moveTime = 400;

} // namespace

SlideViewer& SlideViewer::new2(engine::Group& parent, engine::Stage& stage,
                               const QStringList& slides, const SlideViewerVariant& variant,
                               OnTap onTap)
{
    return *new SlideViewer(parent, stage, slides, variant, std::move(onTap));
}

SlideViewer::SlideViewer(engine::Group& parent, engine::Stage& stage, const QStringList& slides,
                         const SlideViewerVariant& variant, OnTap onTap)
    : engine::Group(&parent), stage_(stage), onTap_(std::move(onTap))
{
    // Without a surface of its own, the variant takes touches exactly where the centred slide
    // lies.
    const SlideSurface surface =
        variant.surface.value_or(SlideSurface{{centreX, variant.rowY}, variant.slideSize});
    surface_ =
        &rect({.at = surface.centre, .size = surface.size, .fill = Qt::black, .alpha = 0.01});
    surface_->onTouch([this](const engine::Touch& touch) { return slideTouchListener(touch); });
    for (int index = 0; index < int(slides.size()); ++index) {
        auto& image =
            this->image({.image = slides[index],
                         .at = {index == 0 ? variant.flyInFrom : rightParking, variant.rowY},
                         .size = variant.slideSize});
        slides_.push_back(&image);
    }
    if (!slides_.empty())
        stage_.animate(*slides_.front(), {.x = centreX,
                                          .time = variant.flyInTime,
                                          .delay = variant.flyInDelay,
                                          .easing = variant.flyInEasing});
}

// Null outside 1 to the number of slides, which lets callers ask for a neighbour at either end of
// the row.
engine::Image* SlideViewer::slide(int number) const
{
    return number >= 1 && number <= int(slides_.size()) ? slides_[std::size_t(number - 1)]
                                                        : nullptr;
}

// `number` must name an existing slide, as the result of slide() is used unchecked.
engine::Animation SlideViewer::slideTo(int number, double x)
{
    return stage_.animate(*slide(number),
                          {.x = x, .time = moveTime, .easing = engine::Easing::OutExpo});
}

bool SlideViewer::slideTouchListener(const engine::Touch& touch)
{
    if (touch.began()) {
        // Binds this finger to the surface, so the drag goes on when it leaves the surface's
        // edges.
        stage_.setFocus(surface_, touch.finger);
        tracking_ = true;
        dragged_ = false;
        startPos = prevPos = touch.at.x();
        return true;
    }
    // A touch that began elsewhere and crosses the surface is not the viewer's.
    if (!tracking_)
        return true;
    if (touch.moved()) {
        // Once it has gone further than a tap may, the finger drags the slides, wherever it
        // lifts.
        dragged_ =
            dragged_ || engine::TapRule::isDrag(touch.start, touch.at, engine::DragAxes::Either);
        // Otherwise a move still running would pull the slide away from the finger.
        tween.cancel();
        const double step = touch.at.x() - prevPos;
        for (int number : {current_ - 1, current_, current_ + 1})
            if (engine::Image* image = slide(number))
                image->setX(image->x() + step);
        prevPos = touch.at.x();
        return true;
    }
    tracking_ = false;
    const double dragDistance = touch.at.x() - startPos;
    // Kept before a swipe can change current_, so that onTap_ hears of the slide that was touched.
    const int tapped = current_;
    // The limits are strict: a drag of -40 snaps back, -41 shows the next slide. The checks on
    // current_ also ensure that the slide to be shown exists.
    if (dragDistance < -swipe && current_ < int(slides_.size()))
        showNextSlide();
    else if (dragDistance > swipe && current_ > 1)
        showPreviousSlide();
    else
        snapBack();
    if (touch.cancelled())
        snapBack();
    // A tap follows the rule of every control: no further than its slop, and lifted on the
    // slides. A longer move is a swipe or nothing. Last: the tap may take the user elsewhere.
    const bool tap = touch.ended() && !dragged_ &&
                     !engine::TapRule::isDrag(touch.start, touch.at, engine::DragAxes::Either) &&
                     surface_->contains(surface_->mapFromScene(touch.at));
    if (onTap_ && tap)
        onTap_(tapped);
    return true;
}

void SlideViewer::showNextSlide()
{
    slideTo(current_, leftParking);
    // `tween` remembers the incoming slide's move, the one a new drag has to stop.
    tween = slideTo(current_ + 1, centreX);
    ++current_;
    parkNeighbours();
}

void SlideViewer::showPreviousSlide()
{
    slideTo(current_, rightParking);
    tween = slideTo(current_ - 1, centreX);
    --current_;
    parkNeighbours();
}

void SlideViewer::snapBack()
{
    slideTo(current_, centreX);
    if (slide(current_ - 1))
        slideTo(current_ - 1, leftParking);
    // Without a next slide an empty animation replaces the old one, so `tween` never refers to an
    // earlier move.
    tween = slide(current_ + 1) ? slideTo(current_ + 1, rightParking) : engine::Animation{};
}

void SlideViewer::jumpToImage(int number)
{
    if (!slide(number))
        return;
    // Places every slide, since a jump may pass over several. With 5 slides, jumping to 3 puts 1
    // at -160, 3 at 140, and 4 and 5 at 500; parkNeighbours() then leaves 2 at -180.
    for (int other = 1; other <= int(slides_.size()); ++other)
        if (other != number)
            slide(other)->setX(other < number ? -centreX : rightParking);
    slide(number)->setX(centreX - gap);
    current_ = number;
    parkNeighbours();
}

void SlideViewer::cleanUp()
{
    surface_->onTouch({});
    tracking_ = false;
}

void SlideViewer::cancelTween()
{
    prevTween.cancel();
    prevTween = tween;
}

void SlideViewer::parkNeighbours()
{
    if (engine::Image* next = slide(current_ + 1))
        next->setX(rightParking);
    if (engine::Image* previous = slide(current_ - 1))
        previous->setX(leftParking);
}

} // namespace components
