#pragma once

#include "platform/camera.h"
#include "support/held_photo_source.h"

namespace testing_support {

/// A camera in the test's hand, absent unless the test says so.
class TestCamera : public HeldPhotoSource<platform::Camera> {
public:
    TestCamera() : HeldPhotoSource(false) {}

    bool hasCamera() const override { return present; }
    void take(const QString& destination, engine::Lifetime& owner,
              std::function<void(bool)> done) override
    {
        open(destination, owner, std::move(done));
    }
    /// The user takes a copy of `file`; false when the camera was not open.
    bool shoot(const QString& file) { return deliver(file); }
};

} // namespace testing_support
