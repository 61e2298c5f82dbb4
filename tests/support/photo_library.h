#pragma once

#include "platform/files.h"
#include "platform/photo_picker.h"

#include <QString>

#include <functional>
#include <optional>

namespace testing_support {

/// A photo library in the test's hand: the screen opens it, and the test chooses a file for
/// the user, or cancels.
class PhotoLibrary : public platform::PhotoPicker {
public:
    bool present = true;
    int opened = 0;

    bool hasLibrary() const override { return present; }
    void pick(const QString& destination, engine::Lifetime& owner,
              std::function<void(bool)> done) override
    {
        ++opened;
        pending_ = Pending{destination, owner.guard(std::move(done))};
    }

    bool isOpen() const { return pending_.has_value(); }
    /// Delivers a copy of `file`; false when the library was not open.
    bool choose(const QString& file)
    {
        auto pending = std::exchange(pending_, std::nullopt);
        if (!pending)
            return false;
        const auto content = platform::readBytes(file);
        const bool delivered = content && platform::writeBytes(pending->destination, *content);
        pending->done(delivered);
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
