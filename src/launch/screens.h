#pragma once

#include "shell/services.h"

namespace launch {

/// Registers the launch screen's scenes that no control of the app opens, and names them and the
/// launch screen's own flows in the catalogue.
void registerScreens(shell::Services& services);

} // namespace launch
