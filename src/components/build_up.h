#pragma once

#include "engine/node.h"
#include "engine/stage.h"

#include <functional>

namespace components {

/// Icons assemble frame by frame: frame i grows to full size and opacity over 100 + 50 i ms.
/// The dots that mark a course on it fade in more slowly, dot i over 900 + 50 i ms.
struct BuildUp {
    static constexpr qint64 variableTime = 100;
    static constexpr qint64 variableDifference = 50;
    static constexpr qint64 dotTime = 900;
    static constexpr qint64 dotvariableDifference = 50;

    static constexpr qint64 frameTime(int frame)
    {
        return variableTime + variableDifference * frame;
    }

    static constexpr qint64 dotFrameTime(int dot) { return dotTime + dotvariableDifference * dot; }

    /// Starts `node` invisible at the given scales and grows it over frame `frame`'s time.
    static void grow(engine::Stage& stage, engine::Node& node, int frame, double xScale,
                     double yScale)
    {
        node.setAlpha(0);
        node.setScale(xScale, yScale);
        stage.animate(node, {.alpha = 1.0, .xScale = 1.0, .yScale = 1.0, .time = frameTime(frame)});
    }

    /// The star over a finished badge: it opens from a sliver while it turns ten times, then
    /// `onSpun` runs.
    static void spinStar(engine::Stage& stage, engine::Node& star,
                         std::function<void()> onSpun = {})
    {
        star.setAlpha(0);
        star.setScale(0.1, 1);
        stage.animate(star, {.alpha = 0.5, .xScale = 1.0, .yScale = 1.0, .time = frameTime(4)});
        stage.animate(
            star, {.alpha = 1.0, .rotation = 3600, .time = 2000, .onComplete = std::move(onSpun)});
    }
};

} // namespace components
