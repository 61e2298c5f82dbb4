/*
 * Paints the background of a race scene in layers, from the sky forward to the bunting, in the
 * colours of one randomly chosen light. Each layer covers the lower edge of those behind it, so
 * their order matters: the ground hides the feet of the hills, and trees stand on the ground. All
 * layers draw from the same random generator, so adding, removing or moving a draw changes the
 * rest of the picture for a given seed. Shapes may run past the stage, and brushes are set without
 * a pen, which the caller must have taken away.
 */
#include "standins/art/scenery.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <array>

namespace demo {
namespace {

// One palette for a whole scene. Some colours serve twice: `sun` also tints clouds, windows and
// road markings, while tree crowns and trunks are darker shades of `verge` and `road`.
struct Light {
    QColor zenith, haze, sun, far, near, verge, road;
};

// clang-format off
const auto lights = std::to_array<Light>({
    // zenith  haze      sun       far       near      verge     road
    {0x3d9be0, 0xd5f0fa, 0xfffbe0, 0x9cc4dd, 0x5f93b3, 0x6cb85c, 0x5b6577}, // noon
    {0x5b6fc2, 0xffd1a1, 0xfff3cf, 0xc99bb0, 0x80709f, 0x5d9467, 0x56536e}, // dawn
    {0x59317f, 0xff9a5c, 0xffe29a, 0xc2627a, 0x6e3a6b, 0x47594f, 0x453b57}, // sunset
    {0x5fbfc4, 0xf6f3d5, 0xffffff, 0xa9d2c0, 0x62a596, 0x93c363, 0x697380}, // spring
    {0x7fb2dc, 0xffe9c2, 0xfffaf0, 0xdcb48f, 0xbb7a54, 0xd0a040, 0x66616b}, // autumn
    {0x101d47, 0x4f63ad, 0xf2f4ff, 0x364685, 0x1f2b5c, 0x24504f, 0x2c3350}, // night
});
// clang-format on

QColor translucent(QColor color, float alpha)
{
    color.setAlphaF(alpha);
    return color;
}

void paintSky(QPainter& painter, QRandomGenerator& random, const Light& light)
{
    QLinearGradient sky(0, stage.top(), 0, horizon);
    sky.setStops({{0, light.zenith}, {1, light.haze}});
    // A new QImage has uninitialised pixels. Reaching one unit past the stage keeps antialiasing
    // from leaving its outermost pixels only partly covered.
    painter.fillRect(stage.adjusted(-1, -1, 1, 1), sky);

    // Braces evaluate their arguments from left to right, so x is drawn before y. With parentheses
    // the order would be up to the compiler, and the same seed could give different scenes.
    const QPoint sun{random.bounded(-150, 150), random.bounded(-115, -60)};
    // The widest and faintest disc goes first, so that the two halos build up to a solid sun.
    for (const auto& [radius, alpha] : {std::pair(44, 0.12F), {30, 0.2F}, {18, 1.0F}}) {
        painter.setBrush(translucent(light.sun, alpha));
        painter.drawEllipse(sun, radius, radius);
    }

    painter.setBrush(translucent(light.sun, 0.35F));
    for (int cloud = 0; cloud < 4; ++cloud) {
        const QPoint at{random.bounded(-220, 170), random.bounded(-135, -60)};
        QPainterPath puffs;
        // The two rounded rectangles overlap. The default odd-even rule would leave a hole where
        // they do.
        puffs.setFillRule(Qt::WindingFill);
        puffs.addRoundedRect(QRectF(at, QSizeF(70, 12)), 6, 6);
        puffs.addRoundedRect(QRectF(at + QPoint(16, -9), QSizeF(32, 18)), 9, 9);
        painter.drawPath(puffs);
    }
}

void paintSkyline(QPainter& painter, QRandomGenerator& random, QColor wall, QColor window,
                  int tallest)
{
    // Towers are 16 to 33 wide, and the next one starts between 3 units inside the last and 4
    // units beyond it. Each step therefore moves on by at least 13, and the last tower may pass
    // the stage's edge.
    for (double x = stage.left(); x < stage.right();) {
        const QSize size{random.bounded(16, 34), random.bounded(tallest / 3, tallest)};
        const QRectF tower(QPointF(x, horizon - size.height()), size);
        painter.fillRect(tower, wall);
        // The margins keep the windows, 3 by 4 units, within the wall. Each place costs one draw
        // and is lit one time in three, so a tower's size also decides how many numbers it uses.
        for (int top = 5; top < size.height() - 5; top += 8) {
            for (int left = 4; left < size.width() - 5; left += 6) {
                if (random.bounded(3) == 0)
                    painter.fillRect(QRectF(tower.topLeft() + QPoint(left, top), QSize(3, 4)),
                                     window);
            }
        }
        x += size.width() + random.bounded(-3, 5);
    }
}

void paintHills(QPainter& painter, QRandomGenerator& random, QColor color, int tallest)
{
    // A `tallest` of 100 gives heights of 25 to 99 above the horizon, which is y from -10 up to
    // -84.
    const auto anyHeight = [&] { return horizon - random.bounded(tallest / 4, tallest); };
    QPainterPath ridge({stage.left(), anyHeight()});
    while (ridge.currentPosition().x() < stage.right()) {
        const QPointF from = ridge.currentPosition();
        const QPointF to{from.x() + random.bounded(60, 130), anyHeight()};
        const double middle = (from.x() + to.x()) / 2;
        // Both control points lie halfway along, level with their own end. The curve is flat at
        // each joint, so neighbouring hills meet without a kink.
        ridge.cubicTo({middle, from.y()}, {middle, to.y()}, to);
    }
    // Closes the shape along the bottom of the stage; the verge later covers what lies below the
    // horizon.
    ridge.lineTo(stage.bottomRight());
    ridge.lineTo(stage.bottomLeft());
    painter.fillPath(ridge, color);
}

/// A strip of ground. Lanes run from -1 to 1 across the road, nearness from the horizon to 1.
QPolygonF strip(double leftLane, double rightLane, double far = 0, double near = 1)
{
    // Gives the road its perspective: the edge at lane 1 is 25 from the centre at the horizon and
    // 280 at nearness 1, beyond the stage's 200. The height falls from y = 15 to y = 150.
    const auto at = [](double lane, double nearness) {
        return QPointF(lane * (25 + 255 * nearness),
                       horizon + (stage.bottom() - horizon) * nearness);
    };
    // The corners go round the outline; in another order the strip would cross itself.
    return QList{at(leftLane, far), at(rightLane, far), at(rightLane, near), at(leftLane, near)};
}

void paintRoad(QPainter& painter, const Light& light)
{
    painter.fillRect(QRectF(QPointF(stage.left(), horizon), stage.bottomRight()), light.verge);
    painter.setBrush(light.road);
    painter.drawPolygon(strip(-1, 1));

    painter.setBrush(translucent(light.sun, 0.7F));
    painter.drawPolygon(strip(-0.95, -0.92));
    painter.drawPolygon(strip(0.92, 0.95));
    // Dashes of the centre line grow with nearness, as each ends at 1.45 times its start: 0.04 to
    // 0.058, but 0.4 to 0.58.
    for (const double start : {0.04, 0.1, 0.21, 0.4, 0.75})
        painter.drawPolygon(strip(-0.015, 0.015, start, start * 1.45));
}

void paintTrees(QPainter& painter, QRandomGenerator& random, const Light& light)
{
    // Far trees come first, so that nearer ones cover them. At every nearness the roots lie
    // outside the road: at 0.32 they are at least 176 from the centre, and the road's edge is at
    // 106.6.
    for (const double nearness : {0.03, 0.09, 0.18, 0.32}) {
        for (const int side : {-1, 1}) {
            const double crown = 5 + 62 * nearness + random.bounded(3.0);
            const QPointF root{side * (48 + 400 * nearness + random.bounded(14)),
                               horizon + 135 * nearness};
            const QPointF centre = root - QPointF(0, 2 * crown);
            // The trunk starts at the crown's centre, so the crown must be painted after it to
            // hide its top.
            painter.fillRect(QRectF(centre.x() - crown / 9, centre.y(), crown / 4.5, 2 * crown),
                             light.road.darker(140));
            painter.setBrush(light.verge.darker(random.bounded(120, 160)));
            painter.drawEllipse(centre, crown, crown * 1.15);
        }
    }
}

void paintBunting(QPainter& painter, QRandomGenerator& random)
{
    const int sag = random.bounded(15, 35);
    // A parabola that hangs by `sag` in the middle and by nothing at x = -200 and 200, where x * x
    // / 40'000 is 1.
    const auto onString = [&](double x) {
        return QPointF(x, stage.top() + 4 + sag * (1 - x * x / 40'000));
    };
    for (int x = -200, hue = random.bounded(360); x < 200; x += 20, hue += 67) {
        painter.setBrush(QColor::fromHsv(hue % 360, 150, 255));
        painter.drawPolygon(
            QList{onString(x), onString(x + 20), onString(x + 10) + QPointF(0, 19)});
    }
}

} // namespace

void paintScenery(QPainter& painter, QRandomGenerator& random)
{
    const Light& light = lights.at(random.generate() % lights.size());
    paintSky(painter, random, light);
    // City or hills, with equal chance. Either way the taller, far layer goes first, so that it
    // shows above the near one.
    if (random.bounded(2) == 0) {
        paintSkyline(painter, random, light.far, translucent(light.sun, 0.2F), 115);
        paintSkyline(painter, random, light.near, translucent(light.sun, 0.6F), 70);
    } else {
        paintHills(painter, random, light.far, 100);
        paintHills(painter, random, light.near, 50);
    }
    paintRoad(painter, light);
    paintTrees(painter, random, light);
    if (random.bounded(3) == 0)
        paintBunting(painter, random);
}

} // namespace demo
