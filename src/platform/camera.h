#pragma once

namespace platform {

/// The device's cameras.
class Camera {
public:
    /// Whether the device has a camera to take a photo with; asked of the system each time, as
    /// one may be plugged in or taken away.
    bool hasCamera() const;
};

} // namespace platform
