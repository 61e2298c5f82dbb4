#pragma once

#include "engine/group.h"

#include <QFont>

namespace engine {

/// Text, always drawn as plain text: outside text can never turn into markup.
class Text : public Box {
public:
    Text(Group* parent, const TextSpec& spec);

    const QString& text() const { return text_; }
    void setText(const QString& text);
    QColor colour() const { return colour_; }
    void setColour(QColor colour);
    const Font& font() const { return font_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    void measure();
    /// What of the line is drawn in `area` by `painter`: as far as its device shows.
    QString drawnOn(const QPainter& painter, const QRectF& area) const;

    QString text_;
    /// What of it can show, and so is measured and drawn: a line's worth, or a box's.
    QString shown_;
    Font font_;
    QFont qfont_;
    /// From the laid-out font's pixels to points.
    double scale_;
    QColor colour_;
    std::optional<QSizeF> box_;
    Qt::Alignment align_;
};

/// More characters than any line on a phone's screen holds. A text is measured, cut and drawn
/// by this much of a line: the rest could not show, and the toolkit's widths overflow on a
/// megabyte.
inline constexpr qsizetype longestLine = 4096;

/// How wide `text` is in `font`, in points, as a `Text` lays it out.
double textWidth(const QString& text, const Font& font);
/// `text` cut short with an ellipsis to be no wider than `width` points in `font`, in one pass
/// whatever its length; whole when it fits.
QString elided(const QString& text, const Font& font, double width);

/// The Qt font for `font`, at `magnified` times its size (text is laid out large and drawn
/// scaled down, so that fractional sizes stay exact).
QFont toQFont(const Font& font, double magnified = 1);

} // namespace engine
