#include "engine/text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextBoundaryFinder>

namespace engine {
namespace {

constexpr double magnification = 16;
/// Every text of a face and weight is laid out at this one size and drawn scaled to its own:
/// each size of its own would load a font engine, and match it through fontconfig, which
/// costs more than the text.
constexpr double layoutSize = 16;

Font atLayoutSize(Font font)
{
    font.size = layoutSize;
    return font;
}

/// From the laid-out font's pixels to the points of a text in `font`.
double scaleOf(const Font& font)
{
    return std::max(font.size, 1 / magnification) / layoutSize / magnification;
}

/// Where the first `count` characters of `text` end, as a reader counts them: a letter with all
/// the marks over it is one. Looks no further into the text than those characters reach.
qsizetype charactersEnd(const QString& text, qsizetype count)
{
    // The finder reads all it is given at once, so it is given a part, longer as needed.
    for (qsizetype part = std::min(text.size(), 4 * count + 8);;
         part = std::min(text.size(), 4 * part)) {
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.left(part));
        qsizetype end = 0;
        for (qsizetype found = 0; found < count && end >= 0 && end < part; ++found)
            end = finder.toNextBoundary();
        if (end >= 0 && end < part)
            return end;
        if (part == text.size())
            return text.size();
    }
}

/// More characters than a box of `box` points can show in `font`: its lines, each full of
/// characters a tenth of the font's size wide, narrower than any that prints.
qsizetype mostShownIn(QSizeF box, const QFontMetricsF& metrics, double scale, double size)
{
    const double lines = std::floor(box.height() / (metrics.lineSpacing() * scale)) + 1;
    const double perLine = std::ceil(box.width() / std::max(size / 10, 0.1)) + 1;
    return qsizetype(std::min(lines * perLine, double(longestLine) * 64));
}

} // namespace

QFont toQFont(const Font& font, double magnified)
{
    QFont qfont(font.family);
    qfont.setPixelSize(std::max(1, qRound(font.size * magnified)));
    qfont.setWeight(static_cast<QFont::Weight>(font.weight));
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setStyleStrategy(QFont::PreferAntialias);
    return qfont;
}

Text::Text(Group* parent, const TextSpec& spec)
    : Box(parent, {}, spec.anchor),
      text_(spec.text),
      font_(spec.font),
      qfont_(toQFont(atLayoutSize(spec.font), magnification)),
      scale_(scaleOf(spec.font)),
      colour_(spec.colour),
      box_(spec.box),
      align_(spec.align)
{
    setPos(spec.at);
    setAlpha(spec.alpha);
    measure();
}

double textWidth(const QString& text, const Font& font)
{
    return QFontMetricsF(toQFont(atLayoutSize(font), magnification))
               .horizontalAdvance(text.left(longestLine)) *
           scaleOf(font);
}

QString elided(const QString& text, const Font& font, double width)
{
    const QFontMetricsF metrics(toQFont(atLayoutSize(font), magnification));
    const QString line = text.left(longestLine);
    const double room = std::max(0.0, width) / scaleOf(font);
    QString shown = metrics.elidedText(line, Qt::ElideRight, room);
    if (shown.size() == line.size() && line.size() < text.size()) // It was cut all the same.
        shown = metrics.elidedText(line + QChar(0x2026), Qt::ElideRight, room);
    // A cut that falls after a blank leaves the blank out.
    if (shown.size() < text.size() && shown.endsWith(QChar(0x2026))) {
        qsizetype blanks = 0;
        while (blanks + 1 < shown.size() && shown[shown.size() - 2 - blanks].isSpace())
            ++blanks;
        shown.remove(shown.size() - 1 - blanks, blanks);
    }
    return shown;
}

void Text::setText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    measure();
    update();
}

void Text::setColour(QColor colour)
{
    colour_ = colour;
    update();
}

void Text::measure()
{
    const QFontMetricsF metrics(qfont_);
    // However long the text, a redraw costs no more than what can show.
    // A box counts what it can show in characters; a line is cut at `longestLine` units at most.
    shown_ = box_ ? text_.left(std::min(
                        charactersEnd(text_, mostShownIn(*box_, metrics, scale_, font_.size)),
                        longestLine * 64))
                  : text_.left(longestLine);
    if (shown_.size() < text_.size() && shown_.back().isHighSurrogate())
        shown_.chop(1);
    if (box_) {
        setSize(*box_);
        return;
    }
    setSize(QSizeF(metrics.horizontalAdvance(shown_), metrics.height()) * scale_);
}

void Text::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (shown_.isEmpty())
        return;
    painter->save();
    const QRectF area = boundingRect();
    if (box_)
        painter->setClipRect(area, Qt::IntersectClip);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setPen(colour_);
    painter->setFont(qfont_);
    painter->scale(scale_, scale_);
    const QRectF magnifiedArea(area.topLeft() / scale_, area.size() / scale_);
    if (box_)
        painter->drawText(magnifiedArea, int(align_ | Qt::AlignTop | Qt::TextWordWrap), shown_);
    else
        painter->drawText(magnifiedArea, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                          drawnOn(*painter, area));
    painter->restore();
}

QString Text::drawnOn(const QPainter& painter, const QRectF& area) const
{
    // A line that runs on past the right edge of what is painted ends there: no character (a
    // letter with its marks) starts further in than a tenth of the font's size times its place.
    const QPaintDevice* device = painter.device();
    bool invertible = false;
    const QTransform toItem = painter.combinedTransform().inverted(&invertible);
    if (!device || !invertible)
        return shown_;
    const double right = toItem.mapRect(QRectF(0, 0, device->width(), device->height())).right() *
                         scale_; // The painter is scaled by then.
    const double room = right - area.left();
    const qsizetype most =
        room <= 0 ? 0 : qsizetype(std::ceil(room / std::max(font_.size / 10, 0.1))) + 1;
    if (most >= shown_.size())
        return shown_;
    return shown_.left(charactersEnd(shown_, most));
}

} // namespace engine
