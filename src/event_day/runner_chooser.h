#pragma once

#include "event_day/legacy_records.h"

#include <functional>
#include <vector>

namespace engine {
class Group;
}

namespace shell {
struct Services;
}

namespace event_day {

/// "Multiple Runners Found - Choose One": a row for each runner found, over a backdrop that
/// takes every touch, so that it is left only by choosing. Lies above the whole display.
class MultipleRunnersChooser {
public:
    /// `chosen` is told the runner's position in the list, from 1, after the chooser has gone.
    /// The chooser is the group returned; removing it takes it away without a choice.
    static engine::Group& show(shell::Services& services,
                               const std::vector<LegacyBibResult>& runners,
                               std::function<void(int position)> chosen);

    /// "Ada  Chen   Bib #:  412"
    static QString rowLabel(const LegacyBibResult& runner);
};

} // namespace event_day
