#pragma once

#include <QString>

#include <optional>

namespace race_hub {

/// What the leaderboard's search field asks for.
struct SearchText {
    /// Set for a text that reads as a number: the bib, as typed.
    std::optional<QString> bib;
    /// Otherwise a name: what comes before the first blank, and, when there is a blank, all
    /// that follows it, further blanks included.
    QString first;
    std::optional<QString> rest;
};

SearchText searchTextOf(const QString& typed);

} // namespace race_hub
