#pragma once

#include "platform/http.h"

#include <QString>

#include <map>

namespace components {

/// The handles of photo downloads that a screen may have to stop, by key. A handle stays after
/// its download has ended; only `cancelAll` empties the map. A key may be held more than once,
/// so that a photo asked for twice is still stopped both times.
class DownloadMap {
public:
    using Handles = std::multimap<QString, platform::Download>;

    void hold(const QString& key, platform::Download download);
    /// Stops every download held, whatever its key, and forgets them all. A stopped download
    /// leaves no file and makes no tile; one that has ended is left as it was.
    void cancelAll();
    /// Stops the downloads held under `key` alone, and forgets them.
    void cancel(const QString& key);
    const Handles& handles() const { return handles_; }

private:
    Handles handles_;
};

} // namespace components
