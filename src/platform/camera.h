#pragma once

#include "engine/lifetime.h"

#include <QString>

#include <functional>
#include <memory>

namespace platform {

/// The device's cameras.
class Camera {
public:
    virtual ~Camera() = default;

    /// Whether the device has a camera to take a photo with; asked of the system each time, as
    /// one may be plugged in or taken away.
    virtual bool hasCamera() const = 0;
    /// Takes one photo into the file `destination`, which is replaced only when a photo is
    /// delivered. `done` hears whether one was, once, later, while `owner` lives; when `owner`
    /// ends first, the camera stops.
    virtual void take(const QString& destination, engine::Lifetime& owner,
                      std::function<void(bool delivered)> done) = 0;
};

/// The system's default camera, through Qt Multimedia: a still as soon as it is ready.
class SystemCamera : public Camera {
public:
    SystemCamera();
    ~SystemCamera() override;

    bool hasCamera() const override;
    void take(const QString& destination, engine::Lifetime& owner,
              std::function<void(bool delivered)> done) override;

private:
    struct Shot;
    /// The shot under way; a new one ends it.
    std::shared_ptr<Shot> shot_;
};

} // namespace platform
