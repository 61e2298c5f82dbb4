/*
 * Plays the chart as a timed sequence. The constructor books every stage on the stage's clock:
 * nine bands grow one after another, markers appear and rise to their standings, then labels and
 * outlines are drawn. The bookings are tied to the chart's lifetime, and the end of the third
 * outline reports that all is done.
 */
#include "event_day/percentile_chart.h"

#include "engine/image.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "shell/fonts.h"

namespace event_day {
namespace {

// The centres lie 60 apart, the full height of a band, so that grown bands meet at the frame's
// lines: the one at 320 fills 290 to 350.
constexpr std::array<double, 3> bandCentres{320, 260, 200};
constexpr double markerStart = 380;
constexpr qint64 pause = 300;
constexpr std::array<double, 3> labelOffsets{40, 30, 30};

} // namespace

PercentileChart::PercentileChart(engine::Group& content, engine::Stage& stage,
                                 const shell::Fonts& fonts, std::array<Standing, 3> standings,
                                 std::array<QColor, 3> bands, std::function<void()> done)
    : content_(content),
      stage_(stage),
      fonts_(fonts),
      standings_(std::move(standings)),
      bands_(bands),
      done_(std::move(done))
{
    engine::Clock& clock = stage_.clock();
    for (int index = 0; index < 9; ++index)
        clock.after(
            step * index, [this, index] { band(index); }, lifetime_);

    const auto at = [&](qint64 time, std::function<void()> call) {
        clock.after(time, std::move(call), lifetime_);
    };
    // Shared cells, because each marker is created in one callback and moved in a later one. A
    // cell stays null when its column has no ratio.
    auto overall = std::make_shared<engine::Node*>(nullptr);
    auto inClass = std::make_shared<engine::Node*>(nullptr);
    auto gender = std::make_shared<engine::Node*>(nullptr);
    at(3 * step, [this, overall] { *overall = placeMarker(0, 0.4); });
    at(6 * step, [this, overall, inClass] {
        *inClass = placeMarker(1, 1);
        moveMarker(*overall, 0);
    });
    at(8 * step, [this, inClass, gender] {
        *gender = placeMarker(2, 1);
        moveMarker(*inClass, 1);
    });
    at(8 * step + 20, [this] { outline(0, false); });
    // The outlines of the second and third columns start 300 and 600 after the last band begins;
    // only the third is flagged as last.
    at(8 * step + pause, [this, gender] {
        outline(1, false);
        moveMarker(*gender, 2);
    });
    at(8 * step + 2 * pause, [this] { outline(2, true); });
}

void PercentileChart::drawFrame(engine::Group& content)
{
    content.line({.from = {30, 350}, .to = {30, 170}, .colour = Qt::white});
    for (const double height : {350.0, 290.0, 230.0})
        content.line({.from = {30, height}, .to = {290, height}, .colour = Qt::white});
}

// Gives 41 points: 2 for the first stroke, 17 round the closed hexagon, and 22 for a tail running
// left from x - 10 to x - 52. `outline` relies on there being at least three.
std::vector<QPointF> PercentileChart::outlineAround(QPointF target)
{
    const double x = target.x();
    const double y = target.y();
    std::vector<QPointF> points{{x - 10, y}, {x - 4, y - 7}};
    const std::initializer_list<QPointF> hexagon{
        {x - 8, y},       {x - 6, y - 3.6}, {x - 4, y - 7.2}, {x - 2, y - 7.2}, {x, y - 7.2},
        {x + 2, y - 7.2}, {x + 4, y - 7.2}, {x + 6, y - 3.6}, {x + 8, y},       {x + 6, y + 3.6},
        {x + 4, y + 7.2}, {x + 2, y + 7.2}, {x, y + 7.2},     {x - 2, y + 7.2}, {x - 4, y + 7.2},
        {x - 6, y + 3.6}, {x - 8, y}};
    points.insert(points.end(), hexagon);
    for (int tail = 0; tail < 22; ++tail)
        points.push_back({x - 10 - 2 * tail, y});
    return points;
}

void PercentileChart::band(int index)
{
    // Columns fill one at a time, from the lowest band up: index 5 is column 1, level 2.
    const int column = index / 3;
    const int level = index % 3;
    auto& rect = content_.rect(
        {.at = {columns[column], bandCentres[level]}, .size = {30, 1}, .fill = bands_[level]});
    stage_.animate(rect, {.height = 60.0, .time = qint64(growTime)});
}

engine::Node* PercentileChart::placeMarker(int column, double alpha)
{
    if (!standings_[column].ratio)
        return nullptr; // "N/A" has no height to rise to.
    return &content_.image({.image = "polygon.png",
                            .at = {columns[column], markerStart},
                            .size = {15, 15},
                            .alpha = alpha});
}

void PercentileChart::moveMarker(engine::Node* marker, int column)
{
    // Null for a column without a ratio, as `placeMarker` returned it.
    if (!marker)
        return;
    stage_.animate(*marker,
                   {.y = standings_[column].markerHeight, .alpha = 1.0, .time = markerTime});
}

void PercentileChart::outline(int column, bool last)
{
    const Standing& standing = standings_[column];
    const QPointF target(columns[column], standing.markerHeight);
    const bool drawn = standing.ratio.has_value();
    // Without a ratio the label, still shown, sits just above the base of its column instead of
    // beside a marker.
    const QPointF labelAt = drawn ? target - QPointF(labelOffsets[column], 10)
                                  : QPointF(columns[column], Standing::base - 15);
    content_.text({.text = standing.percentile,
                   .at = labelAt,
                   .font = fonts_.fontM(12),
                   .colour = Qt::white});

    // Needed even when nothing is drawn: the number of points sets how long the steps below run,
    // and so when the end is reported.
    const std::vector<QPointF> points = outlineAround(target);
    engine::Line* line = nullptr;
    if (drawn) {
        line =
            &content_.line({.from = points[0], .to = points[1], .colour = Qt::white, .width = 2.5});
    }
    // The first two points are already in the line, which leaves 39.
    const int added = int(points.size()) - 2;
    stage_.clock().after(
        1,
        [this, line, points, added, last] {
            if (line)
                line->append(points[2]);
            stage_.clock().every(
                pointTime,
                [this, line, points, added, last](int run) {
                    // Point 2 went in before the repeats began. Run 38 adds points[40], the last
                    // one; run 39 adds none and is the one that reports the end, whether or not a
                    // line was drawn.
                    if (run < added && line)
                        line->append(points[std::size_t(run) + 2]);
                    if (run == added && last && done_)
                        done_();
                },
                lifetime_, added);
        },
        lifetime_);
}

} // namespace event_day
