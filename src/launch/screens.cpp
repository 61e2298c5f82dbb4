#include "launch/screens.h"

#include "launch/panel_screens.h"
#include "shell/screen_catalogue.h"

namespace launch {

void registerScreens(shell::Services& services)
{
    registerPanelScreens(services);
}

} // namespace launch
