#pragma once

#include <memory>

namespace shell {
struct Services;
}

namespace event_day {

class Module;
struct Outside;

/// Registers the event-day scenes `home`, `view2` and `view4`, which nothing on the way in
/// opens, and names them and the hub's pages in the catalogue. The module they share is made
/// here and lives as long as the result.
std::unique_ptr<Module> registerScreens(shell::Services& services, const Outside& outside);

} // namespace event_day
