#pragma once

#include "components/photo_decoder.h"
#include "engine/lifetime.h"

#include <QImage>
#include <QSizeF>

#include <functional>

namespace shell {
struct Services;
}

namespace components {

/// A photo from the device, shown and never kept: taken with the camera or picked from the
/// library into a passing file, decoded at the size shown, and the file gone once read unless the
/// screen keeps it. A device without a camera or a library says so ("Nimbrel"). A new take ends the
/// one before, and all of it ends with this object.
class DevicePhoto {
public:
    enum class Source { Camera, Library };
    struct Spec {
        /// In the temporary folder.
        QString passingFile{};
        /// In points; the photo fills it.
        QSizeF size{};
        /// The file stays once read, for a screen that posts the photo itself.
        bool keepFile = false;
    };

    DevicePhoto(shell::Services& services, PhotoDecoder& decoder, Spec spec);

    /// `onPhoto` gets the photo; `onNone` runs when none comes: no such device (the alert
    /// showing), nothing chosen, or nothing that decodes.
    void take(Source source, std::function<void(const QImage&)> onPhoto,
              std::function<void()> onNone = {});

private:
    void delivered(const std::function<void(const QImage&)>& onPhoto,
                   const std::function<void()>& onNone);

    shell::Services& services_;
    PhotoDecoder& decoder_;
    Spec spec_;
    engine::Lifetime taking_;
};

} // namespace components
