#pragma once

#include "engine/style.h"

namespace shell {

/// The app's faces. Montserrat ships with the app; Avenir Next is used where it is installed,
/// and Montserrat's own medium and bold stand in elsewhere.
struct Fonts {
    QString regular = QStringLiteral("Montserrat");
    QString medium = QStringLiteral("Montserrat");
    QString bold = QStringLiteral("Montserrat");
    QString system; ///< The platform's own face, for list titles.

    engine::Font fontR(double size) const { return {regular, size, 400}; }
    engine::Font fontM(double size) const { return {medium, size, 500}; }
    engine::Font fontB(double size) const { return {bold, size, 700}; }
    engine::Font systemFont(double size) const { return {system, size, 400}; }

    /// Loads the shipped faces from `folders` and settles the stand-ins.
    static Fonts load(const QStringList& folders);
};

} // namespace shell
