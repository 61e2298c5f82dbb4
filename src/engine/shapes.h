#pragma once

#include "engine/group.h"

#include <QPainterPath>

namespace engine {

/// A filled rectangle, rounded when it has a radius, with an optional border.
class Rect : public Box {
public:
    Rect(Group* parent, const RectSpec& spec);

    QColor fill() const { return fill_; }
    void setFill(QColor fill);
    void setStroke(QColor stroke, double width);

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QColor fill_;
    QColor stroke_;
    double strokeWidth_;
    double radius_;
};

/// A line through points, which can grow point by point.
class Line : public Node {
public:
    Line(Group* parent, const LineSpec& spec);

    void append(QPointF point);
    const QPolygonF& points() const { return points_; }
    QColor colour() const { return colour_; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    QPolygonF points_;
    QColor colour_;
    double width_;
};

} // namespace engine
