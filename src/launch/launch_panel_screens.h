#pragma once

#include "shell/services.h"

namespace launch {

/// Names the launch screen's inspiration and contact panels in the catalogue.
void registerLaunchPanelScreens(shell::Services& services);

} // namespace launch
