#include "event_day/standing.h"

#include "engine/style.h"
#include "event_day/typed_text.h"

#include <cmath>

namespace event_day {

Count Count::of(const QVariant& field)
{
    if (!field.isValid() || field.isNull())
        return {};
    if (field.typeId() == QMetaType::QString) {
        const QString text = field.toString();
        if (text.isEmpty())
            return {};
        // Digits past the range of a double read as no number, as an infinite value sent does.
        if (const std::optional<double> value = numberIn(text); value && std::isfinite(*value))
            return number(*value);
        return {Kind::Word};
    }
    bool isNumber = false;
    const double value = field.toDouble(&isNumber);
    if (isNumber && field.typeId() != QMetaType::Bool && std::isfinite(value))
        return number(value);
    return {Kind::Word};
}

double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

QColor colourOf(double percent)
{
    if (percent >= 66)
        return engine::rgb(255, 0, 39);
    if (percent >= 33)
        return engine::rgb(255, 204, 38);
    return engine::rgb(0, 197, 156);
}

Standing standingOf(const Count& place, const Count& field, bool zeroPlaceIsTop)
{
    if (place.kind == Count::Kind::Word || (place.kind == Count::Kind::Number && place.value < 0))
        return {.percentile = QStringLiteral("N/A")};
    if (place.kind == Count::Kind::Absent || place.value == 0) {
        const bool top = zeroPlaceIsTop && field.kind == Count::Kind::Number && field.value > 0;
        return {.percentile = top ? QStringLiteral("Top 1%") : QStringLiteral("0%"),
                .ratio = 0.0,
                .colour = colourOf(0)};
    }
    if (field.kind != Count::Kind::Number || field.value <= 0)
        return {.percentile = QStringLiteral("N/A")};

    const double ratio = place.value / field.value;
    // Worked out from the whole numbers, so that 3 of 200 is exactly 1.5 per cent.
    const double percent = place.value * 100 / field.value;
    if (!std::isfinite(percent))
        return {.percentile = QStringLiteral("N/A")};
    // However far past the field a place is, its percentage is written out in whole.
    const QString percentile =
        percent <= 1 ? QStringLiteral("Top 1%")
                     : QString::number(roundHalfUp(percent), 'f', 0) + QLatin1Char('%');
    return {.percentile = percentile,
            .ratio = ratio,
            .colour = colourOf(percent),
            .markerHeight =
                Standing::top + (Standing::base - Standing::top) * std::clamp(ratio, 0.0, 1.0)};
}

} // namespace event_day
