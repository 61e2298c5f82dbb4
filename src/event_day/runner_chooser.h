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
/// takes every touch. Lies above the whole display. Over a panel, it veils the panel and is left
/// only by choosing; as a screen of its own, it hides all beneath it and has a back button.
class MultipleRunnersChooser {
public:
    /// `chosen` is told the runner's position in the list, from 1, after the chooser has gone.
    /// With `back`, the chooser is a screen of its own, and its back button tells `back` after
    /// it has gone. The chooser is the group returned; removing it takes it away without a
    /// choice.
    static engine::Group& show(shell::Services& services,
                               const std::vector<LegacyBibResult>& runners,
                               std::function<void(int position)> chosen,
                               std::function<void()> back = {});

    /// "Ada  Chen   Bib #:  412"
    static QString rowLabel(const LegacyBibResult& runner);
};

} // namespace event_day
