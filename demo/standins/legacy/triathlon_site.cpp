/*
 * Serves the triathlon's web pages and two tall pictures that are drawn in code on each request. A
 * picture is laid out in points on a page 320 wide, by a paint function that moves a `top`
 * position down by a fixed step per entry. The heights given with the routes are fixed too, so the
 * tables, the steps and those heights have to be changed together.
 */
#include "standins/legacy/triathlon_site.h"

#include "standins/art/photo.h"
#include "standins/server.h"

#include <QPainter>

#include <functional>

namespace demo {
namespace {

/// The images are painted at twice the size the app shows them.
constexpr double scale = 2;
// Serves as text colour on light areas and as background for the header band and the sponsors'
// picture.
const QColor ink(22, 38, 48);
const QColor lime(186, 235, 48);
const QColor paper(244, 241, 232);

struct Section {
    const char* heading;
    const char* text;
};

// Ten sections at 155 points each, starting at 175, end at 1725, just inside the picture's 1743.
// Another section would need a taller picture.
constexpr Section sections[] = {
    {"Race Weekend at a Glance",
     "Three days by the lake: the expo and packet pick-up on Friday, the long course on "
     "Saturday, the Olympic and sprint races on Sunday."},
    {"Packet Pick-Up",
     "Bring a photo ID and your USAT card. Bibs, timing chips and swim caps are handed out at the "
     "Lakeside Pavilion. No pick-up on race morning."},
    {"Transition",
     "Bike check-in closes at 6:15am on race day. Rack your bike by your bib number and keep your "
     "area to the width of a towel."},
    {"The Swim",
     "A clockwise loop in Sunmeadow Lake, marked by yellow buoys, with turns at the red ones. "
     "Wetsuits are allowed below 76.1 degrees."},
    {"The Bike",
     "Rolling farm roads with one climb past the orchards. Roads are closed to traffic; stay "
     "right and pass on the left."},
    {"The Run",
     "Out and back along the lakeshore path, shaded and flat, with aid stations every mile and "
     "cold towels at the turn."},
    {"Cut-Off Times",
     "Long course: swim 1:10, bike 5:30 after your start. Olympic: swim 0:50, bike 3:15. Sprint: "
     "no cut-offs."},
    {"Spectators",
     "Watch the swim exit from the beach, the bike out from the park road and the finish from the "
     "grandstand. Free shuttles run from town every 20 minutes."},
    {"Parking",
     "Athlete parking opens at 4:30am in the north lot. Spectators park in the fairgrounds and "
     "ride the shuttle."},
    {"After the Finish",
     "Food, massage and your results on the big screen in the finishers' tent. Medals are "
     "engraved free at the expo."},
};

// Eighteen cards fit: the last starts at 110 + 17 * 240 = 4190 and ends at 4390 of 4500. A
// nineteenth would run past the bottom edge.
constexpr const char* sponsors[] = {
    "Lakeshore Cycles",  "Sunmeadow Creamery", "Orchard Road Coffee", "Blue Heron Outfitters",
    "Pinecrest Physio",  "Meadowlark Bank",    "Tailwind Nutrition",  "Ridge Line Optics",
    "Harbor Run Shoes",  "Willow Creek Farms", "Northwind Wetsuits",  "Cedar Hall Hotel",
    "Summit Sports Lab", "Golden Hour Bakery", "Riverbend Clinic",    "Stillwater Brewing",
    "Kestrel Timing",    "Open Lane Swim Co.",
};

QFont font(double size, bool bold)
{
    QFont face(QStringLiteral("Montserrat"));
    // The size is in points of the layout, because the painter is already scaled: 26 here covers
    // 52 pixels of the image. If the family isn't installed, Qt substitutes another.
    face.setPixelSize(int(size));
    face.setBold(bold);
    return face;
}

/// A picture 320 points wide and `height` tall on `background`, painted in points by `paint`.
QImage painted(double height, const QColor& background, const std::function<void(QPainter&)>& paint)
{
    QImage image(int(320 * scale), int(height * scale), QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the fill must come before any painting.
    image.fill(background);
    {
        // The block ends the painter before the image is returned; a QImage should not be handed
        // on while a painter is still active on it.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // Must precede `paint`, whose coordinates are in points: x = 320 lands on the right edge
        // at pixel 640.
        painter.scale(scale, scale);
        paint(painter);
    }
    return image;
}

void paintInformation(QPainter& painter)
{
    painter.fillRect(QRectF(0, 0, 320, 150), ink);
    painter.setPen(lime);
    painter.setFont(font(26, true));
    painter.drawText(QRectF(20, 30, 280, 40), Qt::AlignLeft, QStringLiteral("Athlete Guide"));
    painter.setPen(Qt::white);
    painter.setFont(font(13, false));
    painter.drawText(QRectF(20, 78, 280, 60), Qt::AlignLeft | Qt::TextWordWrap,
                     QStringLiteral("Sunmeadow Triathlon weekend\nSunmeadow Lake Park"));
    double top = 175;
    for (const Section& section : sections) {
        // The bar is drawn without an outline, and the text after it needs a pen again, so the pen
        // is switched twice in each round.
        painter.setPen(Qt::NoPen);
        painter.setBrush(lime);
        painter.drawRoundedRect(QRectF(20, top, 6, 22), 3, 3);
        painter.setPen(ink);
        painter.setFont(font(16, true));
        // The box is 26 tall and starts 2 above the 22-point bar, which puts both centres at top +
        // 11.
        painter.drawText(QRectF(36, top - 2, 264, 26), Qt::AlignLeft | Qt::AlignVCenter,
                         section.heading);
        painter.setFont(font(12, false));
        // The text may fill 110 points, down to top + 142, which leaves 13 before the next
        // section. Longer text would not fit its box.
        const QRectF body(20, top + 32, 280, 110);
        painter.drawText(body, Qt::AlignLeft | Qt::TextWordWrap, section.text);
        top += 155;
    }
}

void paintSponsors(QPainter& painter)
{
    painter.setPen(lime);
    painter.setFont(font(22, true));
    painter.drawText(QRectF(0, 40, 320, 40), Qt::AlignCenter, QStringLiteral("Our Sponsors"));
    double top = 110;
    int index = 0;
    for (const char* name : sponsors) {
        // The hue moves by 47 degrees a card and wraps, so the ninth card gets 8 * 47 % 360 = 16.
        // As 47 and 360 share no factor, neighbours differ and no hue repeats in this list. The
        // low saturation keeps the dark initial readable.
        const QColor tint = QColor::fromHsv((index * 47) % 360, 90, 235);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(30, top, 260, 200), 14, 14);
        painter.setBrush(tint);
        painter.drawEllipse(QPointF(160, top + 75), 42, 42);
        painter.setPen(ink);
        painter.setFont(font(30, true));
        // The square encloses the circle exactly: 160 - 42 = 118 across and 75 - 42 = 33 down,
        // each side 84. One byte of the name is taken as the initial, so names must begin with an
        // ASCII letter.
        painter.drawText(QRectF(118, top + 33, 84, 84), Qt::AlignCenter, QString(QChar(name[0])));
        painter.setFont(font(15, true));
        painter.drawText(QRectF(30, top + 135, 260, 40), Qt::AlignCenter, name);
        // A card of 200 and a gap of 40.
        top += 240;
        ++index;
    }
}

Reply image(const QImage& painted)
{
    // The bytes are JPEG and the content type says so, although the pictures' addresses end in
    // ".png". A client should go by the type.
    return {.body = encodeImage(painted, "JPEG"), .contentType = "image/jpeg"};
}

} // namespace

void serveTriathlonSite(Server& server)
{
    // The height must cover all that `paintInformation` draws, as whatever lies below it is cut
    // off.
    server.route("GET", "/triathlon/info.png",
                 [](const Request&) { return image(painted(1743, paper, paintInformation)); });
    server.route("GET", "/triathlon/sponsors.png",
                 [](const Request&) { return image(painted(4500, ink, paintSponsors)); });
    server.route("GET", "/triathlon/programme", [](const Request&) {
        // The styles repeat the palette by hand: #baeb30 is `lime`, 186, 235 and 48. A change to
        // the constants above does not reach this page.
        return htmlReply(QStringLiteral(
            "<!doctype html><html><head><meta name='viewport' content='width=device-width'>"
            "<title>Programme</title></head><body style='font-family:sans-serif;background:#16262f;"
            "color:#fff;margin:16px'><h2 style='color:#baeb30'>Digital Event Programme</h2>"
            "<p>Welcome to the Sunmeadow Triathlon weekend. Inside: the course maps, the schedule "
            "of every day, the rules of the road and the stories of this year's athletes.</p>"
            "<h3>Friday</h3><p>Packet pick-up and the expo from 10am.</p>"
            "<h3>Saturday</h3><p>The long course starts at 6:30am.</p>"
            "<h3>Sunday</h3><p>The Olympic and sprint races start from 7am.</p></body></html>"));
    });
    server.route("GET", "/triathlon", [](const Request&) {
        // Holds no links, so the programme and the pictures are reached by their own addresses.
        return htmlReply(QStringLiteral("<!doctype html><html><body><h1>Sunmeadow Triathlon</h1>"
                                        "<p>Swim, bike and run by the lake.</p></body></html>"));
    });
}

} // namespace demo
