#pragma once

#include "platform/camera.h"
#include "platform/files.h"

#include <QString>

#include <functional>
#include <optional>

namespace testing_support {

/// A camera in the test's hand: absent unless the test says so; the screen opens it, and the
/// test takes a photo for the user (a copy of a file), or cancels.
class TestCamera : public platform::Camera {
public:
    bool present = false;
    int opened = 0;

    bool hasCamera() const override { return present; }
    void take(const QString& destination, engine::Lifetime& owner,
              std::function<void(bool)> done) override
    {
        ++opened;
        pending_ = Pending{destination, owner.guard(std::move(done))};
    }

    bool isOpen() const { return pending_.has_value(); }
    /// Delivers a copy of `file`; false when the camera was not open.
    bool shoot(const QString& file)
    {
        auto pending = std::exchange(pending_, std::nullopt);
        if (!pending)
            return false;
        const auto content = platform::readBytes(file);
        pending->done(content && platform::writeBytes(pending->destination, *content));
        return true;
    }
    bool cancel()
    {
        auto pending = std::exchange(pending_, std::nullopt);
        if (pending)
            pending->done(false);
        return pending.has_value();
    }

private:
    struct Pending {
        QString destination;
        std::function<void(bool)> done;
    };
    std::optional<Pending> pending_;
};

} // namespace testing_support
