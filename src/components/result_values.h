#pragma once

#include "shell/records.h"

#include <QString>

#include <optional>

namespace components {

/// A rank text as its circle shows it: the place over the total.
struct RankLines {
    QString upper; ///< The place with its blank; the whole text when it cannot be cut.
    QString lower; ///< The total.
    /// False for a text of fewer than two blanks, shown whole on one line.
    bool cut = true;
};

/// "12 of 340" reads {"12 ", "340"}; a text after a third blank is left out. "N/A" reads nothing:
/// the circle stays empty.
std::optional<RankLines> rankLines(const QString& rank);

/// The nine values of the result circles.
struct ResultValues {
    /// False while the official time is empty: every value reads "N/A".
    bool resultsIn = true;
    QString time;
    QString pace;
    QString split;
    std::optional<RankLines> overall;
    std::optional<RankLines> ageGroup;
    std::optional<RankLines> gender;
};

ResultValues resultValues(const shell::RaceResult& result);

} // namespace components
