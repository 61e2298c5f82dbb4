#pragma once

#include <QColor>
#include <QString>

namespace engine {

/// A typeface at a size in content points.
struct Font {
    QString family;
    double size = 12;
    int weight = 400; ///< As in CSS: 400 regular, 500 medium, 700 bold.
};

/// A colour as the app writes them: red, green and blue from 0 to 255, alpha from 0 to 1.
inline QColor rgb(int red, int green, int blue, double alpha = 1)
{
    QColor colour(red, green, blue);
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

} // namespace engine
