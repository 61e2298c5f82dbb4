/*
 * Writes a complete PDF by hand: numbered objects, then a table of their byte positions, then a
 * trailer. `pageContent` draws the route and its labels, and `courseMapPdf` wraps that drawing in
 * the document. Positions are taken from the growing output, so nothing may be inserted before an
 * object once its offset is noted.
 */
#include "standins/course_map_pdf.h"

#include <QList>

#include <iterator>

namespace demo {
namespace {

/// The route, in points of a 320 x 480 page with its origin at the bottom left.
constexpr struct {
    int x, y;
} route[] = {{60, 90},   {60, 300},  {110, 360}, {200, 380}, {260, 330},
             {250, 240}, {180, 200}, {200, 120}, {140, 70},  {60, 90}};

// Later drawing covers earlier, so the marks lie over the route and the text over both.
QByteArray pageContent(const QString& title)
{
    QByteArray drawing;
    drawing += "0.16 0.36 0.66 RG 6 w 1 J 1 j\n";
    for (size_t point = 0; point < std::size(route); ++point)
        drawing += QByteArray::number(route[point].x) + ' ' + QByteArray::number(route[point].y) +
                   (point == 0 ? " m\n" : " l\n");
    drawing += "S\n";
    // Start and finish share a green disc; the turn is orange.
    drawing += "0.2 0.6 0.3 rg 52 82 16 16 re f\n";
    // The mark is 16 points wide and starts 8 points left of and below its route point, so 260,
    // 330 becomes 252, 322.
    drawing += "0.9 0.3 0.14 rg 252 322 16 16 re f\n";
    // Text in the standard Helvetica, which every reader has; only ASCII is written.
    QByteArray heading = title.toLatin1();
    // Parentheses delimit a PDF string. The backslash must be escaped first, or the ones added
    // before the parentheses would be doubled.
    heading.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
    drawing += "BT 0 0 0 rg /F1 22 Tf 40 430 Td (" + heading + ") Tj ET\n";
    drawing += "BT /F1 12 Tf 80 86 Td (Start / Finish) Tj ET\n";
    drawing += "BT /F1 12 Tf 230 300 Td (Turn) Tj ET\n";
    return drawing;
}

} // namespace

QByteArray courseMapPdf(const QString& title)
{
    const QByteArray content = pageContent(title);
    // An object's number is its place in this list, counted from 1. References such as "4 0 R"
    // depend on that order.
    const QList<QByteArray> objects{
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 320 480] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
            "endstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype number = 1; const QByteArray& object : objects) {
        offsets << pdf.size();
        pdf += QByteArray::number(number++) + " 0 obj\n" + object + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // The table has one entry more than there are objects, for the free entry 0: five objects give
    // "0 6".
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n";
    pdf += "0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, including the space before the newline, because readers
    // find entries by position. The first object follows a 9-byte header, so its offset is written
    // 0000000009.
    for (const qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace demo
