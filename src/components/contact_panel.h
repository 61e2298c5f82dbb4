#pragma once

#include "shell/services.h"

namespace engine {
class Group;
}

namespace components {

/// The contact panel of a side menu, in the race hub and on the launch screen alike: the
/// contact picture over a dark backdrop with the telephone number, built into `contactGroup`,
/// which slides in from the right. Where it opens decides what goes first.
void contactUI(shell::Services& services, engine::Group& contactGroup);

} // namespace components
