#pragma once

#include "engine/animator.h"
#include "engine/group.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Image;
class Rect;
class Stage;
struct Touch;
} // namespace engine

namespace components {

/// Where a viewer takes its touches.
struct SlideSurface {
    QPointF centre;
    QSizeF size;
};

/// What differs between the screens that show a slide viewer.
struct SlideViewerVariant {
    QSizeF slideSize;
    double rowY;      ///< The slides' centre line.
    double flyInFrom; ///< Where the first slide comes from.
    qint64 flyInTime;
    qint64 flyInDelay = 0;
    /// None: over the slide in the middle.
    std::optional<SlideSurface> surface{};
    engine::Easing flyInEasing = engine::Easing::Linear;
};

namespace slideViewers {
/// The challenges, large under their hint, touched a little inside the slide's edges.
inline constexpr SlideViewerVariant challenges{
    {299, 178.6},           290, 1160, 550, 0, SlideSurface{{160, 275}, {248.17, 142.88}},
    engine::Easing::InQuint};
/// The start hub's rows of followed events, in place of a tile.
inline constexpr SlideViewerVariant startHubRow(double rowY)
{
    return {{270, 90}, rowY, 1160, 400, 1100};
}
} // namespace slideViewers

/// A row of same-size slides that a finger drags sideways: a swipe of more than 40 points moves
/// to the next or the previous slide, a shorter one puts the slide back, and only a tap opens.
/// Slides take no touches themselves; a nearly invisible surface under them does. It ends with the
/// group it lies in.
class SlideViewer : public engine::Group {
public:
    /// Told the current slide's number (from 1) on a tap: a touch that lifts on the slides
    /// without having gone further than a control's slop from where it came down.
    using OnTap = std::function<void(int slide)>;

    static SlideViewer& new2(engine::Group& parent, engine::Stage& stage, const QStringList& slides,
                             const SlideViewerVariant& variant, OnTap onTap = {});

    static constexpr double gap = 20;
    static constexpr double centreX = 160;
    static constexpr double rightParking = 320 * 1.5 + gap;
    static constexpr double leftParking = -(320 * 0.5 + gap);

    /// Puts slide `number` in front at once, a little left of the centre, the slides before it
    /// to the left and those after it to the right.
    void jumpToImage(int number);
    /// Stops taking touches; the slides stay where they are.
    void cleanUp();
    /// Stops the move remembered the time before, and remembers the last one in its place.
    void cancelTween();

    int current() const { return current_; }
    const std::vector<engine::Image*>& slides() const { return slides_; }

private:
    SlideViewer(engine::Group& parent, engine::Stage& stage, const QStringList& slides,
                const SlideViewerVariant& variant, OnTap onTap);
    bool slideTouchListener(const engine::Touch& touch);
    void showNextSlide();
    void showPreviousSlide();
    void snapBack();
    void parkNeighbours();
    engine::Image* slide(int number) const;
    engine::Animation slideTo(int number, double x);

    engine::Stage& stage_;
    engine::Rect* surface_;
    std::vector<engine::Image*> slides_;
    OnTap onTap_;
    int current_ = 1;
    bool tracking_ = false;
    /// The finger has gone further than a tap may since it came down.
    bool dragged_ = false;
    double startPos = 0;
    double prevPos = 0;
    /// The move started last; a drag stops it where it is.
    engine::Animation tween;
    engine::Animation prevTween;
};

} // namespace components
