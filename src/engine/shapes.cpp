/*
 * Draws two shapes as graphics items: a rectangle that fills its box and a polyline that can grow.
 * The constructors copy a spec into fields, the setters change them and ask for a repaint, and
 * each paint reads them afresh.
 */
#include "engine/shapes.h"

#include <QPainter>
#include <QPainterPathStroker>

namespace engine {

Rect::Rect(Group* parent, const RectSpec& spec)
    : Box(parent, spec.size, spec.anchor),
      fill_(spec.fill),
      stroke_(spec.stroke),
      strokeWidth_(spec.strokeWidth),
      radius_(spec.radius)
{
    setPos(spec.at);
    setAlpha(spec.alpha);
}

void Rect::setFill(QColor fill)
{
    fill_ = fill;
    update();
}

void Rect::setStroke(QColor stroke, double width)
{
    stroke_ = stroke;
    strokeWidth_ = width;
    update();
}

void Rect::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing, radius_ > 0);
    const QRectF area = boundingRect();
    // A width of 0 has to mean no border here, as Qt draws a pen of width 0 one pixel wide. A pen
    // straddles its path, so a border of 2 on a box of 100 x 50 is drawn along a path of 98 x 48.
    const bool bordered = strokeWidth_ > 0 && stroke_.alpha() > 0;
    // The border lies inside the box, as it does on the phone.
    const QRectF inner = bordered ? area.adjusted(strokeWidth_ / 2, strokeWidth_ / 2,
                                                  -strokeWidth_ / 2, -strokeWidth_ / 2)
                                  : area;
    painter->setPen(bordered ? QPen(stroke_, strokeWidth_) : QPen(Qt::NoPen));
    painter->setBrush(fill_);
    if (radius_ > 0)
        painter->drawRoundedRect(inner, radius_, radius_);
    else
        painter->drawRect(inner);
}

Line::Line(Group* parent, const LineSpec& spec)
    : Node(parent), points_({spec.from, spec.to}), colour_(spec.colour), width_(spec.width)
{
    setAlpha(spec.alpha);
}

void Line::append(QPointF point)
{
    // Comes before the point is added: boundingRect() follows from the points, and Qt must be told
    // while it still gives the old area.
    prepareGeometryChange();
    points_ << point;
}

QRectF Line::boundingRect() const
{
    const double half = width_ / 2;
    return points_.boundingRect().adjusted(-half, -half, half, half);
}

QPainterPath Line::shape() const
{
    QPainterPath path;
    path.addPolygon(points_);
    QPainterPathStroker stroker;
    // Hits are tested against this outline, so a line thinner than 1 point still counts as 1 wide.
    stroker.setWidth(std::max(width_, 1.0));
    return stroker.createStroke(path);
}

void Line::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    painter->drawPolyline(points_);
}

} // namespace engine
