#pragma once

#include "shell/services.h"

namespace race_hub {

/// Names the hub's screens in the catalogue, each opened as a user gets there from the list.
void registerScreens(shell::Services& services);

} // namespace race_hub
