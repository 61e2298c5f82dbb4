#pragma once

#include "shell/services.h"

namespace photo_upload {

/// Registers the scene `photoUpload`, whose module is made at its first entry and kept for the
/// run, and names it in the catalogue.
void registerScreens(shell::Services& services);

} // namespace photo_upload
