#pragma once

#include "engine/style.h"

#include <QStringList>

#include <array>

namespace shell {

/// The series' regions, in the region picker's order, with their colours.
struct Regions {
    static QStringList regionNames()
    {
        return {"Atlanta",  "Austin",   "Boston",        "Charlotte",
                "New York", "Portland", "San Francisco", "Seattle"};
    }
    static QColor atlColor() { return engine::rgb(101, 153, 192); }
    static QColor austinColor() { return engine::rgb(94, 79, 153); }
    static QColor bostonColor() { return engine::rgb(91, 124, 60); }
    static QColor charColor() { return engine::rgb(222, 166, 56); }
    static QColor nyColor() { return engine::rgb(218, 95, 57); }
    static QColor portlandColor() { return engine::rgb(196, 74, 55); }
    static QColor sfColor() { return engine::rgb(47, 106, 173); }
    static QColor seattleColor() { return engine::rgb(106, 171, 103); }

    /// Entry 1 (index 0) is San Francisco's colour; entries 2 to 9 follow the names.
    static std::array<QColor, 9> colorTable()
    {
        return {sfColor(), atlColor(),      austinColor(), bostonColor(), charColor(),
                nyColor(), portlandColor(), sfColor(),     seattleColor()};
    }
};

/// The event-day screens' blues.
inline QColor dBlue()
{
    return engine::rgb(22, 38, 48);
}
inline QColor lBlue()
{
    return engine::rgb(36, 47, 58);
}

} // namespace shell
