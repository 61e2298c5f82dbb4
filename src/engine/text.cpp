#include "engine/text.h"

#include <QFontMetricsF>
#include <QPainter>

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
      scale_(std::max(spec.font.size, 1 / magnification) / layoutSize / magnification),
      colour_(spec.colour),
      box_(spec.box),
      align_(spec.align)
{
    setPos(spec.at);
    setAlpha(spec.alpha);
    measure();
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
    if (box_) {
        setSize(*box_);
        return;
    }
    const QFontMetricsF metrics(qfont_);
    setSize(QSizeF(metrics.horizontalAdvance(text_), metrics.height()) * scale_);
}

void Text::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    if (text_.isEmpty())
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
        painter->drawText(magnifiedArea, int(align_ | Qt::AlignTop | Qt::TextWordWrap), text_);
    else
        painter->drawText(magnifiedArea, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                          text_);
    painter->restore();
}

} // namespace engine
