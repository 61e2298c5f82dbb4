#pragma once

#include <QColor>
#include <QString>
#include <QVariant>

#include <optional>

namespace event_day {

/// A place or a total as a card reads it from a result: absent, a number (sent as a number or
/// as a text that reads as one), or a word such as a status.
struct Count {
    enum class Kind { Absent, Number, Word };
    Kind kind = Kind::Absent;
    double value = 0;

    /// An empty text counts as absent.
    static Count of(const QVariant& field);
    static Count number(double value) { return {Kind::Number, value}; }
};

/// Where an athlete stands in one ranking, as both cards show it.
struct Standing {
    /// "Top 1%", "27%", "0%", or "N/A" when the place cannot be set against a field.
    QString percentile;
    /// The place divided by the field; none for "N/A".
    std::optional<double> ratio;
    /// The colour of the place: none (the card's white) for "N/A".
    std::optional<QColor> colour;
    /// The height in the chart to which the marker rises: 170 is the top edge, 350 the base.
    double markerHeight = top;

    static constexpr double top = 170;
    static constexpr double base = 350;
};

/// A place of 0 (or none) reads 0% at the top of the chart, or "Top 1%" where `zeroPlaceIsTop`
/// and the field is above 0; a place of at most a hundredth of the field reads "Top 1%"; otherwise
/// the rounded percentage, halves upward. A place that is no number, one without a field above 0 to
/// set it against, or one so far past its field that the percentage overflows, reads "N/A". Markers
/// stay within the chart, whatever the numbers.
Standing standingOf(const Count& place, const Count& field, bool zeroPlaceIsTop = false);

/// Red from 66 per cent on, amber from 33, green below.
QColor colourOf(double percent);

/// Rounded to the nearest whole number, halves upward.
double roundHalfUp(double value);

} // namespace event_day
