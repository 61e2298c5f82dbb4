#pragma once

#include "engine/lifetime.h"
#include "platform/files.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace testing_support {

/// A source of photos in the test's hand, as `Device` (a camera or a photo library): the screen
/// opens it, and the test delivers a photo for the user (a copy of a file), or cancels.
template <typename Device>
class HeldPhotoSource : public Device {
public:
    bool present;
    int opened = 0;

    explicit HeldPhotoSource(bool presentAtFirst) : present(presentAtFirst) {}

    bool isOpen() const { return pending_.has_value(); }
    bool cancel()
    {
        auto pending = std::exchange(pending_, std::nullopt);
        if (pending)
            pending->done(false);
        return pending.has_value();
    }

protected:
    void open(const QString& destination, engine::Lifetime& owner, std::function<void(bool)> done)
    {
        ++opened;
        pending_ = Pending{destination, owner.guard(std::move(done))};
    }
    /// Delivers a copy of `file`; false when the source was not open.
    bool deliver(const QString& file)
    {
        auto pending = std::exchange(pending_, std::nullopt);
        if (!pending)
            return false;
        const auto content = platform::readBytes(file);
        pending->done(content && platform::writeBytes(pending->destination, *content));
        return true;
    }

private:
    struct Pending {
        QString destination;
        std::function<void(bool)> done;
    };
    std::optional<Pending> pending_;
};

} // namespace testing_support
