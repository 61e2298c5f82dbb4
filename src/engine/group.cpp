/*
 * Creates child nodes from their specs and manages the list of those a group holds. Each factory
 * method hands the group to the new node as its parent and returns a reference to it.
 */
#include "engine/group.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/text.h"

namespace engine {

Group::Group(Group* parent, const GroupSpec& spec) : Node(parent)
{
    setPos(spec.at);
    setAlpha(spec.alpha);
}

Group& Group::group(const GroupSpec& spec)
{
    return *new Group(this, spec);
}

Rect& Group::rect(const RectSpec& spec)
{
    return *new Rect(this, spec);
}

Text& Group::text(const TextSpec& spec)
{
    return *new Text(this, spec);
}

Image& Group::image(const ImageSpec& spec)
{
    return *new Image(this, spec);
}

Line& Group::line(const LineSpec& spec)
{
    return *new Line(this, spec);
}

void Group::insert(Node& node)
{
    // Setting the parent it already has would change nothing in Qt, so a node already here is
    // raised instead.
    if (node.parentItem() == this)
        node.toFront();
    else
        node.setParentItem(this);
}

QList<Node*> Group::nodes() const
{
    QList<Node*> held;
    for (QGraphicsItem* child : childItems())
        if (auto* node = dynamic_cast<Node*>(child); node && !node->isRemoved())
            held << node;
    return held;
}

void Group::clear()
{
    // Walks the separate list that nodes returns, so removing a node cannot disturb the loop.
    for (Node* node : nodes())
        node->remove();
}

} // namespace engine
