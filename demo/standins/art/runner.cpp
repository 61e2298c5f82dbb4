/*
 * Paints one runner from simple strokes, ovals and filled shapes, with the looks drawn at random
 * first. All parts share one set of coordinates: the feet are at y = 0 and up is negative, so the
 * head lies near -90. The painter's transform turns these units into the size and place that the
 * caller wants. Parts are painted from back to front, legs, torso, arms, head and then bib, and
 * each relies on covering the rough ends of the one before. The painter must arrive without a pen,
 * or the shadow would get an outline.
 */
#include "standins/art/runner.h"

#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

#include <array>
#include <string_view>

// A runner is 100 units tall and stands on the origin.
namespace demo {
namespace {

constexpr auto skins = std::to_array<QRgb>({0xf6d0b1, 0xe8b48a, 0xc98d5f, 0x9a6340, 0x6f452c});
constexpr auto hairs = std::to_array<QRgb>({0x21181a, 0x3c2619, 0x6b4020, 0xc9953f, 0x9b3d1e});
constexpr auto kits =
    std::to_array<QRgb>({0xef4850, 0xff8b2c, 0xffcb3d, 0x1fc19b, 0x2aa4f4, 0x8b62e8, 0xf567a6});
constexpr QRgb ink = 0x1b2236;

struct Looks {
    QColor skin, hair, vest, shoes;
    bool hasPonytail, isCheering;
};

// Takes the pen away again afterwards, because the ovals and polygons that follow are meant to be
// filled without an outline.
void stroke(QPainter& painter, QColor color, double width, const QList<QPointF>& points)
{
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(points);
    painter.setPen(Qt::NoPen);
}

void oval(QPainter& painter, QColor color, QPointF centre, double halfWidth, double halfHeight)
{
    painter.setBrush(color);
    painter.drawEllipse(centre, halfWidth, halfHeight);
}

// The lifted leg comes first and in darker tones, so that it reads as farther away. The standing
// leg follows, with its shoe at the origin.
void paintLegs(QPainter& painter, const Looks& looks)
{
    stroke(painter, looks.skin.darker(125), 5, {{6.5, -30}, {8.5, -19}});
    oval(painter, looks.shoes.darker(120), {9, -16}, 3.2, 4.6);
    stroke(painter, looks.skin.darker(106), 7, {{4.5, -46}, {6, -31}});

    stroke(painter, looks.skin, 7, {{-4.5, -46}, {-4, -27}});
    stroke(painter, looks.skin, 5.4, {{-4, -27}, {-2.5, -7}});
    stroke(painter, Qt::white, 5.2, {{-2.6, -8}, {-2.4, -5}});
    oval(painter, looks.shoes, {-2.5, -2.8}, 4, 3.4);

    // The shorts reach from -53 to about -38 and so hide the round tops of both thighs, which
    // start at -46. They have to come after the legs.
    painter.setBrush(QColor(ink));
    painter.drawPolygon(QList<QPointF>{
        {-8.5, -53}, {8.5, -53}, {10, -40}, {1, -39}, {0, -43}, {-1, -38}, {-9.5, -39}});
}

void paintTorso(QPainter& painter, const Looks& looks)
{
    stroke(painter, looks.skin.darker(110), 5, {{0, -84}, {0, -77}});
    stroke(painter, looks.skin, 6, {{-8.5, -75.5}, {8.5, -75.5}});

    // The vest covers the lower neck and the middle of the shoulder line. Its hem, near -50,
    // overlaps the top of the shorts at -53, so no gap shows at the waist.
    QPainterPath vest({-8, -79});
    vest.lineTo(-4.5, -79.3);
    vest.quadTo(0, -71, 4.5, -79.3);
    vest.lineTo(8, -79);
    vest.quadTo(8, -73, 10, -70);
    vest.quadTo(8, -60, 9, -50);
    vest.quadTo(0, -48, -9, -50);
    vest.quadTo(-8, -60, -10, -70);
    vest.quadTo(-8, -73, -8, -79);
    painter.fillPath(vest, looks.vest);
}

void paintArms(QPainter& painter, const Looks& looks)
{
    const auto arm = [&](QPointF shoulder, QPointF elbow, QPointF hand) {
        stroke(painter, looks.skin, 4.6, {shoulder, elbow, hand});
        oval(painter, looks.skin.darker(106), hand, 2.9, 2.9);
    };
    if (looks.isCheering) {
        arm({-10.5, -76}, {-20, -85}, {-23, -99});
        arm({10.5, -76}, {20, -86}, {22, -100});
    } else {
        arm({-10.5, -75.5}, {-17, -62}, {-10.5, -69});
        arm({10.5, -75.5}, {16.5, -64}, {13.5, -53});
    }
}

void paintHead(QPainter& painter, const Looks& looks)
{
    if (looks.hasPonytail)
        stroke(painter, looks.hair, 4.4, {{3, -96}, {8.5, -94.5}, {11.5, -88}});
    // The hair is a full oval from -99 to -85. The face, set lower and painted over it, leaves
    // only a cap of hair showing above the forehead.
    oval(painter, looks.hair, {0, -92}, 7, 7);
    oval(painter, looks.skin, {0, -88.5}, 6, 6.6);
    stroke(painter, looks.shoes, 2, {{-5.8, -92.6}, {0, -93.8}, {5.8, -92.6}});
    oval(painter, ink, {-2.3, -89}, 0.7, 0.85);
    oval(painter, ink, {2.3, -89}, 0.7, 0.85);
    painter.setBrush(Qt::white);
    // Qt counts angles in sixteenths of a degree, and negative ones run clockwise. Half a turn
    // clockwise from the right gives the lower half of the ellipse, a smile.
    painter.drawChord(QRectF(-2.4, -88.2, 4.8, 4.4), 0, -180 * 16);
}

/// Digits are single strokes through a keypad's grid of two by three points, so no font is needed:
///   1 2
///   3 4
///   5 6
void paintBib(QPainter& painter, int bib)
{
    // The index is the digit, and the text lists the grid points that its stroke visits: 7 is
    // "126", along the top and then down to the bottom right.
    static constexpr auto strokes =
        std::to_array<std::string_view>({"12651", "26", "124356", "1243465", "13426", "213465",
                                         "215643", "126", "3126534", "431265"});
    constexpr double pitch = 3;

    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(-7.6, -66, 15.2, 10), 1, 1);

    // The number must not be negative: a minus sign has no entry in `strokes`, and `at` would
    // throw.
    const std::string digits = std::to_string(bib);
    // Centres the number. A digit is 1.6 wide in a pitch of 3, and 0.7 is half of the space
    // between two. Four digits start at -5.3 and the last ends at -5.3 + 9 + 1.6 = 5.3.
    double left = 0.7 - pitch * static_cast<double>(digits.size()) / 2;
    for (const char digit : digits) {
        QList<QPointF> points;
        for (const char key : strokes.at(static_cast<size_t>(digit - '0'))) {
            // Key 4 gives 3 / 2, so row 1 and column 1. The digit 1 uses the right column alone,
            // and is moved to 0.8, the middle of its cell.
            const auto [row, column] = std::div(key - '1', 2);
            points << QPointF(left + (digit == '1' ? 0.8 : 1.6 * column), -63.2 + 2.2 * row);
        }
        stroke(painter, ink, 0.75, points);
        left += pitch;
    }
}

} // namespace

void paintRunner(QPainter& painter, QRandomGenerator& random, QPointF feet, double height, int bib)
{
    const auto pick = [&](const auto& list) { return list.at(random.generate() % list.size()); };
    // Members in braces are initialised in order, so the draws come in a fixed order. A new draw,
    // or a longer list of colours, changes the runners that a seed gives.
    const Looks looks{.skin = pick(skins),
                      .hair = pick(hairs),
                      .vest = pick(kits),
                      .shoes = pick(kits),
                      .hasPonytail = random.bounded(2) == 0,
                      .isCheering = random.bounded(4) == 0};
    const int stride = random.bounded(2) == 0 ? -1 : 1;

    painter.save();
    painter.translate(feet);
    painter.scale(height / 100, height / 100);
    // The shadow is painted before the body is tilted and mirrored, so it stays flat on the
    // ground.
    oval(painter, QColor(0, 0, 0, 55), {0, 1.5}, 15, 2.6);
    // Leans the runner about the feet by up to 3 degrees either way.
    painter.rotate(random.bounded(6.0) - 3);

    // A stride of -1 mirrors the body left to right. The same scale applied again cancels it, as
    // -1 times -1 is 1.
    painter.scale(stride, 1);
    paintLegs(painter, looks);
    paintTorso(painter, looks);
    paintArms(painter, looks);
    paintHead(painter, looks);
    painter.scale(stride, 1); // The bib is never mirrored.
    paintBib(painter, bib);
    painter.restore();
}

} // namespace demo
