#pragma once

#include "engine/animator.h"
#include "engine/clock.h"
#include "engine/group.h"

#include <deque>

namespace engine {

class Rect;

struct ScrollEvent {
    enum class Kind { Began, Moved, Ended, ReachedTop, ReachedBottom };
    Kind kind;
};

struct ScrollSpec {
    QPointF at{}; ///< The top-left corner.
    QSizeF size{};
    /// The nominal area of the content; it grows with what the view holds.
    QSizeF scrollSize{};
    double topPadding = 0;
    double bottomPadding = 0;
    bool vertical = true;
    bool horizontal = false;
    std::optional<QColor> background{};
    /// Shows the thin bar along the right edge while the content moves; it fades once it rests.
    bool scrollBar = false;
    /// Sees every touch that reaches the view itself; its answer is ignored, the view takes it.
    TouchListener listener{};
    std::function<void(const ScrollEvent&)> onScroll{};
};

/// A clipped view onto a larger content group, dragged by a finger with inertia, bouncing at its
/// limits, and turned by the mouse wheel. Nodes made in `content()` use content coordinates.
class ScrollView : public Group {
public:
    ScrollView(Group* parent, const ScrollSpec& spec);

    Group& content() { return *content_; }
    /// Moves `node` into the content.
    void insert(Node& node) { content_->insert(node); }

    /// How far the content is scrolled: 0 at the top, positive further down.
    QPointF contentOffset() const;
    void scrollTo(QPointF offset, qint64 time = 0);
    void scrollToTop(qint64 time = 0) { scrollTo({0, 0}, time); }

    bool scrollsVertically() const { return vertical_ && !verticalLocked_; }
    bool scrollsHorizontally() const { return horizontal_; }
    void setVerticalLocked(bool locked) { verticalLocked_ = locked; }
    void setBottomPadding(double padding);
    void setScrollSize(QSizeF size);
    /// The scrollable extent of the content, padding included.
    QSizeF extent() const;
    bool isMoving() const { return ticker_.isPending() || dragging_; }
    /// The scroll bar, when the view has one; at alpha 0 while the content rests.
    const Rect* scrollBar() const { return bar_; }

    /// Takes over a touch that began on a node inside the view, from where it is now.
    void takeFocus(const Touch& touch);
    void wheel(double points);
    /// Told whenever the offset changes, whatever moved it.
    void onMove(std::function<void()> listener) { onMove_ = std::move(listener); }

    QRectF boundingRect() const override { return {QPointF(), size_}; }

private:
    bool handle(const Touch& touch);
    void track(const Touch& touch);
    void drag(QPointF at);
    void release();
    void step();
    void settle();
    QPointF lowest() const;
    void place(QPointF position);
    void notify(ScrollEvent::Kind kind);
    void showBar();
    void fadeBar();

    QSizeF size_;
    QSizeF scrollSize_;
    double topPadding_;
    double bottomPadding_;
    bool vertical_;
    bool horizontal_;
    bool verticalLocked_ = false;
    Rect* background_ = nullptr;
    Group* content_;
    Rect* bar_ = nullptr;
    Timer barRest_;
    Animation barFade_;
    TouchListener listener_;
    std::function<void(const ScrollEvent&)> onScroll_;
    std::function<void()> onMove_;

    QPointF position_{}; ///< Of the content's top-left corner, less the top padding.
    bool dragging_ = false;
    QPointF dragFrom_{};
    QPointF positionFrom_{};
    std::deque<std::pair<qint64, QPointF>> samples_;
    QPointF velocity_{}; ///< Points per millisecond.
    qint64 lastStep_ = 0;
    Timer ticker_;
    std::optional<QPointF> settleFrom_, settleTo_;
    qint64 settleStart_ = 0, settleTime_ = 0;
};

} // namespace engine
