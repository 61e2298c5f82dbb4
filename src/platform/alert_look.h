#pragma once

// How an alert looks: its box, its type and its dimmed screen, for whatever shows itself as one.

#include "engine/shapes.h"
#include "engine/stage.h"

#include <QGraphicsSceneMouseEvent>

namespace platform::alertLook {

inline constexpr double boxWidth = 270;
inline constexpr double radius = 13;
inline constexpr double sidePadding = 16;
inline constexpr double topPadding = 20;
inline constexpr double titleGap = 4;
inline constexpr double bottomPadding = 20;
inline constexpr double buttonHeight = 44;
inline constexpr double labelPadding = 8;
inline constexpr double hairline = 0.5;
/// The least space kept between a tall alert and the screen's top and bottom.
inline constexpr double screenMargin = 24;

inline const QColor blue = engine::rgb(0, 122, 255);
inline const QColor bluePressed = engine::rgb(0, 122, 255, 0.35);
inline const QColor separator = engine::rgb(60, 60, 67, 0.29);

/// The dimmed screen behind the box. It takes every touch, and every mouse press too, so that
/// nothing beneath it, native fields included, can be reached while the box is open.
class Backdrop : public engine::Rect {
public:
    explicit Backdrop(engine::Group& parent)
        : Rect(&parent, {.size = {engine::Stage::width, engine::Stage::height},
                         .anchor = engine::topLeft,
                         .fill = engine::rgb(0, 0, 0, 0.4)})
    {
        onTouch([](const engine::Touch&) { return true; });
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override { event->accept(); }
};

} // namespace platform::alertLook
