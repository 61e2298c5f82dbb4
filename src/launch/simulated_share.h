#pragma once

#include "engine/lifetime.h"

#include <QtGlobal>

#include <functional>

namespace engine {
class Text;
}

namespace platform {
class ActivityIndicator;
}

namespace shell {
struct Services;
}

namespace launch {

/// The share that only pretends to upload, of the race-page prototype and of the profile's own
/// photos: the activity indicator and "Uploading..." over everything, "Uploaded!" 1500 ms later,
/// and 500 ms after that both go. Nothing is sent anywhere. One status text at a time, so a
/// press while a share runs does nothing. The screens differ only in what closes at the end.
class SimulatedShare {
public:
    static constexpr qint64 uploadTime = 1500;
    static constexpr qint64 doneTime = 500;

    explicit SimulatedShare(shell::Services& services);
    ~SimulatedShare();
    SimulatedShare(const SimulatedShare&) = delete;
    SimulatedShare& operator=(const SimulatedShare&) = delete;

    /// `done` runs as the status text goes; it may destroy this share.
    void start(std::function<void()> done);

private:
    void finish(const std::function<void()>& done);

    shell::Services& services_;
    /// Held apart: a share cut short may go after the services' table, never after the device.
    platform::ActivityIndicator& activity_;
    /// "Uploading...", then "Uploaded!", between the press and the end.
    engine::Text* myText = nullptr;
    engine::Lifetime lifetime_;
};

} // namespace launch
