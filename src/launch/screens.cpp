#include "launch/screens.h"

#include "shell/screen_catalogue.h"

namespace launch {

void registerScreens(shell::Services& services)
{
    (void)services;
}

} // namespace launch
