#pragma once

#include "components/photo_cache.h"
#include "components/photo_decoder.h"
#include "components/photo_downloads.h"
#include "components/photo_tiles.h"
#include "event_day/legacy_server.h"
#include "event_day/outside.h"
#include "event_day/table_store.h"
#include "photo_upload/object_store.h"
#include "shell/services.h"

#include <functional>
#include <optional>

namespace engine {
class Image;
}

namespace event_day {

/// What the event-day screens share for the whole run, once the hub has first been entered: the
/// table store, the legacy server, the object store's bucket, the grids' photo services, the
/// sign-in markers and the way back from a card.
class Module {
public:
    /// The hand-over file between the hub and the cards, in the documents folder.
    static constexpr const char* handOverFile = "bibdata.json";
    static constexpr const char* facebookMarkerFile = "test.txt";
    static constexpr const char* twitterMarkerFile = "test2.txt";

    Module(shell::Services& services, Outside outside);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    shell::Services& services;
    Outside outside;
    loadsave store;
    LegacyServer legacy;

    /// The first entry into the hub: the hub's colour becomes every screen's backdrop, and the
    /// markers are read.
    void load();

    /// As the markers stood at the hub's first entry; a card reads the Twitter marker itself.
    bool facebookMarker = false;
    bool twitterMarker = false;
    /// Writes a marker file: the user has signed in to that network.
    void mark(const char* file);
    bool isMarked(const char* file) const;

    /// Set by every way back from a card, the share alert's and the chooser's too, so that the hub
    /// always puts itself back (and then clears it).
    bool resultsBack = false;

    components::PhotoServices photoServices();
    components::PhotoDownloads& downloads() { return downloads_; }
    /// Shows the image in the file at `path` on `image`, decoded at the size shown, on a worker;
    /// `done` is told whether there was one.
    void showFile(engine::Image& image, const QString& path, std::function<void(bool)> done = {});
    QString temporary(const QString& name) const;
    /// Where the tag page puts its photos.
    const photo_upload::BucketHandle& hubBucket() const { return hubBucket_; }

private:
    bool loaded_ = false;
    photo_upload::s3 objectStore_; // Before the bucket, which refers to it.
    photo_upload::BucketHandle hubBucket_;
    components::PhotoCache cache_;
    components::PhotoDecoder decoder_;
    components::PhotoDownloads downloads_;
};

} // namespace event_day
