#pragma once

#include <QPointF>

class QPainter;
class QRandomGenerator;

namespace demo {

/// A runner in mid-stride, facing the viewer. Looks, kit and pose are drawn from `random`.
void paintRunner(QPainter& painter, QRandomGenerator& random, QPointF feet, double height, int bib);

} // namespace demo
