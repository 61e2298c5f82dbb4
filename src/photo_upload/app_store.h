#pragma once

#include "photo_upload/object_store.h"
#include "shell/services.h"

namespace photo_upload {

/// The app's object store: the settings' endpoint and credentials.
s3 appStore(shell::Services& services);

} // namespace photo_upload
