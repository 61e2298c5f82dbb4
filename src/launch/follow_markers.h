#pragma once

#include <QStringList>

#include <functional>

namespace launch {

/// The follow markers "1.txt" to "6.txt" of the documents folder, of which only the existence
/// counts: markers 4 to 6 choose what stands in the first tile's place, 1 to 3 the third's.
/// Nothing in the app writes them.
struct FollowMarkers {
    /// Whether marker `number` exists.
    using Present = std::function<bool(int number)>;

    /// The slides of the viewer in the first tile's place; none when the tile stands there.
    static QStringList upperSlides(const Present& present);
    /// The slides of the viewer in the third tile's place; none when the tile stands there.
    static QStringList lowerSlides(const Present& present);

    static QString fileName(int number) { return QString::number(number) + ".txt"; }
};

} // namespace launch
