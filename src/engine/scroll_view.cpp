/*
 * Scrolls a content group inside a clipped frame by finger, wheel or timed scroll. Each of these
 * ends in place, the one method that changes position_, which is 0 at the top and negative further
 * down, as far as lowest. A touch runs from handle through track to drag; its end starts a ticker
 * whose step coasts under friction until slow, when settle eases the content back inside its
 * limits. While settleFrom_ is set, step eases towards settleTo_ instead of coasting.
 */
#include "engine/scroll_view.h"

#include "engine/shapes.h"
#include "engine/stage.h"

#include <QEasingCurve>

namespace engine {
namespace {

// Whole milliseconds: the division gives 16.
constexpr qint64 frame = 1000 / 60;
// Over a 16 ms step this keeps about 94% of the speed; the value for past a limit keeps about 19%.
constexpr double friction = 0.996;        ///< Kept of the speed each millisecond.
constexpr double overshootFriction = 0.9; ///< Past a limit.
constexpr double stopSpeed = 0.02;        ///< Points per millisecond.
constexpr qint64 bounceTime = 300;
constexpr qint64 sampleWindow = 100;

// The scroll bar: a thin rounded grey bar, seen on light and dark content alike.
constexpr double barWidth = 2.5;
constexpr double barInset = 2.5;
constexpr double barShortest = 36;
constexpr double barAlpha = 0.8;
constexpr qint64 barRest = 200; ///< Still this long, the bar starts to fade,
constexpr qint64 barFade = 300; ///< and is gone after this.

// Works for either sign: a finger 40 points past a limit shows the content 20 past it.
double rubberBand(double beyond)
{
    return beyond / 2;
}

} // namespace

ScrollView& Group::scrollView(const ScrollSpec& spec)
{
    return *new ScrollView(this, spec);
}

ScrollView::ScrollView(Group* parent, const ScrollSpec& spec)
    : Group(parent),
      size_(spec.size),
      scrollSize_(spec.scrollSize),
      topPadding_(spec.topPadding),
      bottomPadding_(spec.bottomPadding),
      vertical_(spec.vertical),
      horizontal_(spec.horizontal),
      listener_(spec.listener),
      onScroll_(spec.onScroll)
{
    setPos(spec.at);
    // Clips to the item's shape, which by default is its bounding rectangle, here size_.
    setFlag(ItemClipsChildrenToShape);
    if (spec.background)
        background_ = &rect({.size = size_, .anchor = topLeft, .fill = *spec.background});
    // Made after the background and before the bar, so that it is drawn between them.
    content_ = &group({.at = {0, topPadding_}});
    if (spec.scrollBar)
        bar_ = &rect({.at = {size_.width() - barInset - barWidth, barInset},
                      .size = {barWidth, barShortest},
                      .anchor = topLeft,
                      .fill = QColor(128, 128, 128),
                      .radius = barWidth / 2,
                      .alpha = 0});
    // Dragging hangs on this listener: a later onTouch on the view would replace it. The one from
    // the spec is kept apart and called by handle.
    Node::onTouch([this](const Touch& touch) { return handle(touch); });
}

QPointF ScrollView::contentOffset() const
{
    return -position_;
}

QSizeF ScrollView::extent() const
{
    // A hidden child, or a group faded out, takes no room: lists that take turns in one view
    // (shown at alpha 1, the other at 0) do not lengthen each other. A single node at alpha 0 is
    // a spacer or an end marker, there only to lengthen the content, and counts.
    QRectF held;
    for (const QGraphicsItem* child : content_->childItems()) {
        const bool fadedGroup = child->opacity() <= 0 && !child->childItems().isEmpty();
        if (child->isVisible() && !fadedGroup)
            held |= child->mapRectToParent(child->boundingRect() | child->childrenBoundingRect());
    }
    // Only the right and bottom edges count: a child left of or above the origin adds nothing.
    return {std::max(scrollSize_.width(), held.right()),
            std::max(scrollSize_.height(), held.bottom()) + topPadding_ + bottomPadding_};
}

// The most negative position allowed. A view 400 high on content of 1000 gives -600; content that
// fits gives 0 and so cannot scroll. Never above 0, as the clamps that use it as their lower bound
// require.
QPointF ScrollView::lowest() const
{
    const QSizeF whole = extent();
    return {std::min(0.0, size_.width() - whole.width()),
            std::min(0.0, size_.height() - whole.height())};
}

void ScrollView::setBottomPadding(double padding)
{
    bottomPadding_ = padding;
}

// Changes the limits only; the content stays where it is until something moves it.
void ScrollView::setScrollSize(QSizeF size)
{
    scrollSize_ = size;
}

void ScrollView::place(QPointF position)
{
    if (!horizontal_)
        position.setX(0);
    if (!vertical_)
        position.setY(0);
    // No change means no bar and no call to the move listener.
    if (position == position_)
        return;
    position_ = position;
    content_->setPos(position_.x(), position_.y() + topPadding_);
    showBar();
    // Called through a copy, as the listener may replace itself.
    if (const auto onMove = onMove_)
        onMove();
}

void ScrollView::scrollTo(QPointF offset, qint64 time)
{
    // Stops a coast or an earlier timed scroll, which would otherwise pull against this one.
    ticker_.cancel();
    const QPointF low = lowest();
    const QPointF target(std::clamp(-offset.x(), low.x(), 0.0),
                         std::clamp(-offset.y(), low.y(), 0.0));
    if (time <= 0 || !stage()) {
        place(target);
        return;
    }
    // Setting this switches step from coasting to easing.
    settleFrom_ = position_;
    settleTo_ = target;
    settleStart_ = stage()->clock().now();
    settleTime_ = time;
    ticker_ = stage()->clock().every(
        frame, [this](int) { step(); }, lifetime());
}

void ScrollView::takeFocus(const Touch& touch)
{
    if (Stage* owner = stage())
        owner->setFocus(this, touch.finger);
    // Recast as a touch that begins here, so that the content does not jump by the distance the
    // finger has already gone. It goes to track directly, so the spec's listener does not hear of
    // it.
    Touch began = touch;
    began.phase = Touch::Phase::Began;
    began.start = touch.at;
    track(began);
}

void ScrollView::wheel(double points)
{
    if (!scrollsVertically())
        return;
    const QPointF low = lowest();
    // The wheel stops dead at the limits, with no overshoot to bounce back from.
    place({position_.x(), std::clamp(position_.y() + points, low.y(), 0.0)});
}

bool ScrollView::handle(const Touch& touch)
{
    if (const auto listener = listener_)
        listener(touch);
    // The listener may have removed the view, which must then take no focus and start no ticker.
    if (!isRemoved())
        track(touch);
    return true;
}

void ScrollView::track(const Touch& touch)
{
    Stage* owner = stage();
    if (!owner)
        return;
    if (touch.began()) {
        owner->setFocus(this, touch.finger);
        ticker_.cancel();
        // Left set, it would make the ticker started by release ease on to an old target instead
        // of coasting.
        settleFrom_.reset();
        dragging_ = true;
        dragFrom_ = touch.at;
        positionFrom_ = position_;
        samples_.clear();
        samples_.emplace_back(owner->clock().now(), position_);
        notify(ScrollEvent::Kind::Began);
    } else if (touch.moved() && dragging_) {
        drag(touch.at);
        notify(ScrollEvent::Kind::Moved);
    } else if (touch.finished() && dragging_) {
        dragging_ = false;
        // Comes before the notice, so that a listener which calls scrollTo replaces the coast
        // instead of being overrun by it.
        release();
        notify(ScrollEvent::Kind::Ended);
    }
}

void ScrollView::drag(QPointF at)
{
    // Measured from where the drag began, not from the last event, so that the halving past a
    // limit does not build up from move to move.
    QPointF wanted = positionFrom_ + (at - dragFrom_);
    if (verticalLocked_)
        wanted.setY(position_.y());
    const QPointF low = lowest();
    // With a lowest of -600, a wanted -640 becomes -620 and a wanted 40 becomes 20.
    auto banded = [](double value, double lowest) {
        if (value > 0)
            return rubberBand(value);
        if (value < lowest)
            return lowest + rubberBand(value - lowest);
        return value;
    };
    place({banded(wanted.x(), low.x()), banded(wanted.y(), low.y())});
    const qint64 now = stage()->clock().now();
    samples_.emplace_back(now, position_);
    // Keeps about the last 100 ms, so that the speed at release is that of the final flick, but at
    // least two samples.
    while (samples_.size() > 2 && samples_.front().first < now - sampleWindow)
        samples_.pop_front();
}

void ScrollView::release()
{
    const qint64 now = stage()->clock().now();
    velocity_ = {};
    // The speed is the way covered since the oldest sample over the time since: 50 points in 100
    // ms give 0.5. A finger that held still for 100 ms before lifting gives 0, and the first test
    // prevents a division by zero.
    if (!samples_.empty() && now - samples_.front().first > 0 &&
        now - samples_.back().first < sampleWindow) {
        velocity_ = (position_ - samples_.front().second) / double(now - samples_.front().first);
    }
    lastStep_ = now;
    // Started even at speed 0, because the first step then calls settle, which brings back content
    // left past a limit.
    ticker_ = stage()->clock().every(
        frame, [this](int) { step(); }, lifetime());
}

void ScrollView::step()
{
    const qint64 now = stage()->clock().now();
    if (settleFrom_) {
        // settleTime_ is above 0 here: scrollTo handles other times at once, and a bounce uses
        // bounceTime.
        const double progress =
            std::clamp(double(now - settleStart_) / double(settleTime_), 0.0, 1.0);
        if (progress >= 1) {
            // Exactly at the target, which is usually a limit.
            place(*settleTo_);
            settleFrom_.reset();
            ticker_.cancel();
            return;
        }
        // Fast at first, then slowing: half the time covers three quarters of the way.
        const double eased = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(progress);
        place(*settleFrom_ + (*settleTo_ - *settleFrom_) * eased);
        return;
    }
    const double elapsed = double(now - lastStep_);
    lastStep_ = now;
    const QPointF low = lowest();
    const bool beyond = position_.y() > 0 || position_.y() < low.y() || position_.x() > 0 ||
                        position_.x() < low.x();
    // Raised to the milliseconds elapsed, so that the slowing does not depend on how evenly the
    // ticks come.
    velocity_ *= std::pow(beyond ? overshootFriction : friction, elapsed);
    const QPointF before = position_;
    place(position_ + velocity_ * elapsed);
    // Only the step that crosses the limit reports it, say from -5 to 3, not the later ones beyond
    // it. Drags and the wheel do not come through here.
    if (before.y() <= 0 && position_.y() > 0)
        notify(ScrollEvent::Kind::ReachedTop);
    if (before.y() >= low.y() && position_.y() < low.y())
        notify(ScrollEvent::Kind::ReachedBottom);
    // Within the limits, a speed of 0.5 takes about 800 ms to fall this low.
    if (std::hypot(velocity_.x(), velocity_.y()) < stopSpeed)
        settle();
}

void ScrollView::settle()
{
    const QPointF low = lowest();
    const QPointF target(std::clamp(position_.x(), low.x(), 0.0),
                         std::clamp(position_.y(), low.y(), 0.0));
    // Clamping leaves a position within the limits as it is, so equality means there is nothing to
    // bounce back from.
    if (target == position_) {
        ticker_.cancel();
        return;
    }
    // Starts no ticker of its own: it is called from step, whose ticker runs on and does the
    // easing.
    settleFrom_ = position_;
    settleTo_ = target;
    settleStart_ = stage()->clock().now();
    settleTime_ = bounceTime;
}

void ScrollView::notify(ScrollEvent::Kind kind)
{
    if (const auto onScroll = onScroll_)
        onScroll({kind});
}

void ScrollView::showBar()
{
    Stage* owner = stage();
    const double whole = extent().height();
    if (!bar_ || !owner || whole <= size_.height())
        return;
    // As long against the track as the view is against the content, and as far down it.
    const double track = size_.height() - 2 * barInset;
    // For a view 400 high on content of 1000, the track is 395 and the bar 158 long. Scrolled by
    // 300 of the possible 600, it sits at 2.5 + 237 * 0.5 = 121. The check above also keeps the
    // divisor below from being 0.
    const double length = std::clamp(track * size_.height() / whole, barShortest, track);
    const double scrolled = std::clamp(-position_.y() / (whole - size_.height()), 0.0, 1.0);
    bar_->setSize({barWidth, length});
    bar_->setY(barInset + (track - length) * scrolled);
    // Cancelled before the alpha is set, or a running fade would go on dimming the bar.
    barFade_.cancel();
    bar_->setAlpha(barAlpha);
    // Each move starts the wait afresh, so the fade is timed from the last one.
    barRest_.cancel();
    barRest_ = owner->clock().after(
        barRest, [this] { fadeBar(); }, lifetime());
}

void ScrollView::fadeBar()
{
    Stage* owner = stage();
    if (!owner)
        return;
    // A finger that holds the content still keeps it.
    if (isMoving()) {
        // A still finger causes no move to restart the wait, so this looks again every 200 ms
        // until the content is at rest.
        barRest_.cancel();
        barRest_ = owner->clock().after(
            barRest, [this] { fadeBar(); }, lifetime());
        return;
    }
    // Kept so that showBar can cancel the fade when the content moves again.
    barFade_ = owner->animate(*bar_, {.alpha = 0, .time = barFade});
}

} // namespace engine
