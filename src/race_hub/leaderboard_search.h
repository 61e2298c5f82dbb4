#pragma once

#include "engine/lifetime.h"
#include "platform/text_field.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <functional>
#include <optional>

namespace engine {
class Group;
}

namespace race_hub {

/// The leaderboard's search field for a bib or a name, and the lookups of one athlete in the
/// event: by a typed bib, by a name chosen among the matches, or by a tapped row. Only the latest
/// lookup, and the latest name search, is answered; what comes after the search is gone is
/// dropped.
class LeaderboardSearch {
public:
    /// Told the result that a lookup found, with the field already out of sight.
    using OnFound = std::function<void(const shell::RaceResult&)>;

    LeaderboardSearch(shell::Services& services, engine::Group& parent,
                      std::optional<qint64> eventId, OnFound onFound);
    ~LeaderboardSearch();

    platform::TextField& leaderboardSearchField() { return *field_; }

    /// Looks one athlete up by bib.
    void GetResultsByIdAndBib(const QString& bib);

private:
    void searchFieldListener(platform::TextField::Phase phase);
    void GetResultsByName(const QString& first, const std::optional<QString>& rest);
    void resultsByBib(const shell::Reply<std::optional<shell::RaceResult>>& reply);
    void resultsByName(const shell::Reply<std::vector<shell::RaceResult>>& reply);
    void noAthleteFound();

    shell::Services& services_;
    std::optional<qint64> eventId_;
    OnFound onFound_;
    platform::TextField* field_ = nullptr;
    int lookups_ = 0;
    int nameSearches_ = 0;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
