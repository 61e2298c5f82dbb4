#pragma once

#include "platform/photo_picker.h"
#include "support/held_photo_source.h"

namespace testing_support {

/// A photo library in the test's hand, there unless the test says otherwise.
class PhotoLibrary : public HeldPhotoSource<platform::PhotoPicker> {
public:
    PhotoLibrary() : HeldPhotoSource(true) {}

    bool hasLibrary() const override { return present; }
    void pick(const QString& destination, engine::Lifetime& owner,
              std::function<void(bool)> done) override
    {
        open(destination, owner, std::move(done));
    }
    /// The user chooses a copy of `file`; false when the library was not open.
    bool choose(const QString& file) { return deliver(file); }
};

} // namespace testing_support
