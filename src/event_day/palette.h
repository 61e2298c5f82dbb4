#pragma once

#include "engine/style.h"

/// The colours of the event-day screens.
namespace event_day::palette {

inline const QColor dBlue = engine::rgb(22, 38, 48);
inline const QColor lBlue = engine::rgb(36, 47, 58);
/// The backdrop of the hub and its cards.
inline const QColor background = engine::rgb(23, 38, 48);
inline const QColor gridBackground = engine::rgb(42, 53, 63);
inline const QColor headline = engine::rgb(186, 235, 48);
inline const QColor lime = engine::rgb(159, 248, 0);

} // namespace event_day::palette
