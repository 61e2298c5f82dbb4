#pragma once

#include "engine/node.h"
#include "engine/stage.h"

namespace components {

/// Icons assemble frame by frame: frame i grows to full size and opacity over 100 + 50 i ms.
/// The start hub's dots take 900 + 50 i ms a frame.
struct BuildUp {
    static constexpr qint64 variableTime = 100;
    static constexpr qint64 variableDifference = 50;
    static constexpr qint64 dotTime = 900;
    static constexpr qint64 dotvariableDifference = 50;

    static constexpr qint64 frameTime(int frame)
    {
        return variableTime + variableDifference * frame;
    }

    static constexpr qint64 dotFrameTime(int frame)
    {
        return dotTime + dotvariableDifference * frame;
    }

    /// Starts `node` invisible at the given scales and grows it over frame `frame`'s time.
    static void grow(engine::Stage& stage, engine::Node& node, int frame, double xScale,
                     double yScale)
    {
        node.setAlpha(0);
        node.setScale(xScale, yScale);
        stage.animate(node, {.alpha = 1.0, .xScale = 1.0, .yScale = 1.0, .time = frameTime(frame)});
    }
};

} // namespace components
