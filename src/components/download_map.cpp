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

void DownloadMap::cancel(const QString& key)
{
    auto [first, last] = handles_.equal_range(key);
    Handles stopped;
    while (first != last)
        stopped.insert(handles_.extract(first++));
    for (auto& [held, download] : stopped)
        download.cancel();
}

} // namespace components
