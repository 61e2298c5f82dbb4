#pragma once

#include "event_day/legacy_records.h"

#include <QVariant>

#include <functional>

namespace engine {
class Group;
}

namespace shell {
struct Fonts;
}

namespace event_day {

/// The result card that "find an athlete" shows under its field: the runner's name and home,
/// place out of the field and overall time, from `runner`'s own fields only, and an arrow, named
/// for `idY` after a name search, that calls `arrow`. `nameForm` spaces the texts as a name
/// search does.
class AthleteResultCard {
public:
    /// The card is the group returned, in `parent`.
    static engine::Group& show(engine::Group& parent, const shell::Fonts& fonts,
                               const LegacyBibResult& runner, bool nameForm, const QVariant& idY,
                               std::function<void()> arrow);
};

} // namespace event_day
