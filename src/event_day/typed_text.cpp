/*
 * Checks typed text and turns it into numbers or address parts. numberIn() holds the one grammar
 * for numbers, and namePath() builds on percentEncoded().
 */
#include "event_day/typed_text.h"

#include <QRegularExpression>

namespace event_day {

QByteArray percentEncoded(const QString& typed)
{
    return typed.toUtf8().toPercentEncoding();
}

std::optional<double> numberIn(const QString& text)
{
    // Compiled once, on first use. "5." and ".5" match, a lone "." does not, and a sign may also
    // stand before "0x".
    static const QRegularExpression number(
        R"(^\s*([+-]?)(?:0[xX]([0-9a-fA-F]+)|((?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?))\s*$)");
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const double sign = match.captured(1) == "-" ? -1 : 1;
    if (const QString hex = match.captured(2); !hex.isEmpty()) {
        // Summed as a double, so long digits do not wrap round: "0x1F" gives 1, then 1 * 16 + 15 =
        // 31.
        double value = 0;
        for (const QChar digit : hex)
            value = value * 16 + QString(digit).toInt(nullptr, 16);
        return sign * value;
    }
    return sign * match.captured(3).toDouble();
}

bool readsAsNumber(const QString& text)
{
    return numberIn(text).has_value();
}

std::optional<QByteArray> namePath(const QString& typed)
{
    const qsizetype blank = typed.indexOf(' ');
    if (blank < 0)
        return std::nullopt;
    // The "/" is added after encoding, or it would become "%2F". "Ann Lee Roy" gives
    // "Ann/Lee%20Roy".
    return percentEncoded(typed.left(blank)) + '/' + percentEncoded(typed.mid(blank + 1));
}

} // namespace event_day
