#pragma once

#include "shell/services.h"

namespace launch {

/// Names the launch screen's sign-in panel and profile panel in the catalogue.
void registerPanelScreens(shell::Services& services);

} // namespace launch
