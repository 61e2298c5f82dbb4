#pragma once

#include <QRectF>

class QPainter;
class QRandomGenerator;

namespace demo {

/// The coordinates in which a scene is painted.
inline constexpr QRectF stage(-200, -150, 400, 300);
inline constexpr double horizon = 15;

/// Fills the stage with a sky, a city or hills, and a road that comes towards the viewer.
void paintScenery(QPainter& painter, QRandomGenerator& random);

} // namespace demo
