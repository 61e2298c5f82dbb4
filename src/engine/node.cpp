/*
 * Gives display objects their scale, stacking order, touch delivery and removal. Removal runs in a
 * fixed order: shared descendants go back to the stage, the lifetimes of the node and of what is
 * left below it end, the node is hidden, and the stage buries it, or it is deleted at once when it
 * has no stage. The removed_ flag set on the way turns touches and repeated removals into no-ops.
 */
#include "engine/node.h"

#include "engine/group.h"
#include "engine/stage.h"

#include <QGraphicsScene>

namespace engine {

Node::Node(Group* parent) : QGraphicsItem(parent) {}

Node::~Node()
{
    // Ended here rather than by the member's own destructor, so that clean-ups run while the
    // node's fields are still whole.
    lifetime_.end();
    if (Stage* owner = stage())
        owner->forget(*this);
}

double Node::xScale() const
{
    return transform().m11();
}

double Node::yScale() const
{
    return transform().m22();
}

void Node::setScale(double xScale, double yScale)
{
    setTransform(QTransform::fromScale(xScale, yScale));
}

bool Node::deliver(const Touch& touch)
{
    if (!listener_ || removed_)
        return false;
    Touch told = touch;
    told.target = this;
    // A copy: the listener may replace itself or remove this node.
    const TouchListener listener = listener_;
    return listener(told);
}

Group* Node::parentGroup() const
{
    return dynamic_cast<Group*>(parentItem());
}

Stage* Node::stage() const
{
    return scene() ? Stage::of(*scene()) : nullptr;
}

void Node::toFront()
{
    if (QGraphicsItem* parent = parentItem()) {
        // Siblings of equal z are drawn in insertion order, so leaving the parent and joining it
        // again makes this node the last, on top.
        setParentItem(nullptr);
        setParentItem(parent);
    }
}

void Node::toBack()
{
    if (QGraphicsItem* parent = parentItem()) {
        const QList<QGraphicsItem*> siblings = parent->childItems();
        if (!siblings.isEmpty() && siblings.front() != this)
            stackBefore(siblings.front());
    }
}

void Node::remove()
{
    if (removed_)
        return;
    Stage* owner = stage();
    // Must come before the lifetimes end, or the shared nodes would be marked removed along with
    // the rest.
    if (owner)
        saveSharedDescendants(*owner);
    endWithDescendants();
    hide();
    if (!owner) {
        delete this;
        return;
    }
    owner->bury(*this);
}

void Node::saveSharedDescendants(Stage& stage)
{
    for (QGraphicsItem* child : childItems())
        if (auto* node = dynamic_cast<Node*>(child)) {
            // A kept node takes its own subtree along, so the search goes deeper only below the
            // others.
            if (node->outlivesGroups_)
                stage.keep(*node);
            else
                node->saveSharedDescendants(stage);
        }
}

void Node::endWithDescendants()
{
    // Set before the clean-ups run, so that one which calls remove on this node returns at once.
    removed_ = true;
    lifetime_.end();
    for (QGraphicsItem* child : childItems())
        if (auto* node = dynamic_cast<Node*>(child))
            node->endWithDescendants();
}

bool Node::isTouchable() const
{
    if (removed_ || !isVisible() || !isEnabled() || effectiveOpacity() <= 0)
        return false;
    // A node added to a group after its removal has no flag of its own, so the ancestors are asked
    // too.
    for (const QGraphicsItem* item = this; item; item = item->parentItem()) {
        const auto* node = dynamic_cast<const Node*>(item);
        if (node && node->removed_)
            return false;
    }
    return true;
}

Box::Box(Group* parent, QSizeF size, Anchor anchor) : Node(parent), size_(size), anchor_(anchor) {}

void Box::setSize(QSizeF size)
{
    if (size == size_)
        return;
    // Qt needs this call before the bounding box changes, while boundingRect still gives the old
    // one.
    prepareGeometryChange();
    size_ = size;
}

void Box::setAnchor(Anchor anchor)
{
    if (anchor == anchor_)
        return;
    prepareGeometryChange();
    anchor_ = anchor;
}

} // namespace engine
