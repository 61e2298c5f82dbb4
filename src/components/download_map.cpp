#include "components/download_map.h"

namespace components {

void DownloadMap::hold(const QString& key, platform::Download download)
{
    handles_.emplace(key, std::move(download));
}

void DownloadMap::cancelAll()
{
    // Emptied first: an abort ends its reply at once, and nothing that sets off may find the map
    // half cancelled.
    for (auto& [key, download] : std::exchange(handles_, {}))
        download.cancel();
}

} // namespace components
