#pragma once

#include "engine/lifetime.h"
#include "event_day/standing.h"

#include <QColor>
#include <QPointF>

#include <array>
#include <functional>
#include <vector>

namespace engine {
class Group;
class Node;
class Stage;
} // namespace engine

namespace shell {
struct Fonts;
}

namespace event_day {

/// The animated chart of a performance card: three columns (Overall, Class, Gender) of three
/// bands each, the best third on top; a marker per column rises from the place under it to the
/// height of its standing, an outline is traced around the marker's end with the percentile
/// beside it, and when the last outline is complete the card is told. It plays once; what it
/// has not done yet ends with it.
class PercentileChart {
public:
    static constexpr std::array<double, 3> columns{85, 160, 235};
    static constexpr double growTime = 120;
    static constexpr qint64 step = 140;
    static constexpr qint64 markerTime = 850;
    static constexpr qint64 pointTime = 10;

    /// `bands`: the colours bottom to top. Everything is drawn into `content`.
    PercentileChart(engine::Group& content, engine::Stage& stage, const shell::Fonts& fonts,
                    std::array<Standing, 3> standings, std::array<QColor, 3> bands,
                    std::function<void()> done);

    /// The axis and the lines at the base and between the thirds.
    static void drawFrame(engine::Group& content);

    /// The points of an outline around (x, y): two to start with, then those added one by one.
    static std::vector<QPointF> outlineAround(QPointF target);

private:
    void band(int index);
    engine::Node* placeMarker(int column, double alpha);
    void moveMarker(engine::Node* marker, int column);
    void outline(int column, bool last);

    engine::Group& content_;
    engine::Stage& stage_;
    const shell::Fonts& fonts_;
    std::array<Standing, 3> standings_;
    std::array<QColor, 3> bands_;
    std::function<void()> done_;
    engine::Lifetime lifetime_;
};

} // namespace event_day
