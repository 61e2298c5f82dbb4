#pragma once

#include "shell/services.h"

namespace race_hub {

/// Names the hub's screens that no control of the app opens, each opened as its code would be.
void registerUnreachedScreens(shell::Services& services);

} // namespace race_hub
