#pragma once

#include "engine/lifetime.h"
#include "engine/touch.h"

#include <QGraphicsItem>
#include <QString>

namespace engine {

class Group;
class Stage;

/// Where a node's position lies within its own box: {0, 0} is the top-left corner, {0.5, 0.5}
/// the centre (the default), {1, 1} the bottom-right corner.
using Anchor = QPointF;
inline constexpr Anchor centre{0.5, 0.5};
inline constexpr Anchor topLeft{0, 0};
inline constexpr Anchor leftMiddle{0, 0.5};

/// A display object. It belongs to its group, which frees it; `remove` takes it out of the tree
/// at once and frees it when no callback of it can still be running.
class Node : public QGraphicsItem {
public:
    explicit Node(Group* parent);
    ~Node() override;

    double x() const { return pos().x(); }
    double y() const { return pos().y(); }
    void setX(double x) { setPos(x, pos().y()); }
    void setY(double y) { setPos(pos().x(), y); }
    double alpha() const { return opacity(); }
    void setAlpha(double alpha) { setOpacity(alpha); }
    double xScale() const;
    double yScale() const;
    void setScale(double xScale, double yScale);

    const QString& id() const { return id_; }
    void setId(QString id) { id_ = std::move(id); }

    /// The listener replaces any earlier one; an empty one takes touches no more.
    void onTouch(TouchListener listener) { listener_ = std::move(listener); }
    bool hasTouchListener() const { return bool(listener_); }
    bool deliver(const Touch& touch);

    Group* parentGroup() const;
    Stage* stage() const;
    /// Ends with the node: its animations, delayed calls and pending replies.
    const Lifetime& lifetime() const { return lifetime_; }

    /// Puts the node above its siblings.
    void toFront();
    /// Puts the node beneath its siblings.
    void toBack();
    void remove();
    bool isRemoved() const { return removed_; }
    /// For what the screens share (the side menu, the title bar): when the group that holds it
    /// goes, it goes back to the stage, out of sight, until a screen takes it again.
    void outliveGroups() { outlivesGroups_ = true; }

    /// Whether a touch at this point of the scene may reach the node: shown, not transparent,
    /// enabled (`setEnabled(false)` lets touches pass to what lies beneath), and inside every
    /// clip of its groups.
    bool isTouchable() const;

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}

protected:
    /// The box of a node of this size, placed by its anchor.
    static QRectF box(QSizeF size, Anchor anchor)
    {
        return {-anchor.x() * size.width(), -anchor.y() * size.height(), size.width(),
                size.height()};
    }

private:
    void endWithDescendants();
    /// Hands the descendants that outlive their groups back to `stage`.
    void saveSharedDescendants(Stage& stage);

    QString id_;
    TouchListener listener_;
    Lifetime lifetime_;
    bool removed_ = false;
    bool outlivesGroups_ = false;
};

/// A box with a size and an anchor: the base of rectangles, images and texts.
class Box : public Node {
public:
    Box(Group* parent, QSizeF size, Anchor anchor);

    QSizeF size() const { return size_; }
    void setSize(QSizeF size);
    Anchor anchor() const { return anchor_; }
    void setAnchor(Anchor anchor);
    double width() const { return size_.width(); }
    double height() const { return size_.height(); }

    QRectF boundingRect() const override { return box(size_, anchor_); }

private:
    QSizeF size_;
    Anchor anchor_;
};

} // namespace engine
