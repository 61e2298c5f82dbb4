/*
 * Gets one photo from the camera or the library and hands it to the caller as a decoded image.
 * `take` checks that the device has the source, then has it write to a passing file; `delivered`
 * decodes that file and reports the outcome. Both work out the same path from `spec_.passingFile`,
 * and `taking_` ties the request and the decode to the latest take.
 */
#include "components/device_photo.h"

#include "engine/stage.h"
#include "platform/alerts.h"
#include "platform/camera.h"
#include "platform/files.h"
#include "platform/photo_picker.h"
#include "shell/services.h"

namespace components {

DevicePhoto::DevicePhoto(shell::Services& services, PhotoDecoder& decoder, Spec spec)
    : services_(services), decoder_(decoder), spec_(std::move(spec))
{}

void DevicePhoto::take(Source source, std::function<void(const QImage&)> onPhoto,
                       std::function<void()> onNone)
{
    const bool camera = source == Source::Camera;
    if (camera ? !services_.camera.hasCamera() : !services_.photoPicker.hasLibrary()) {
        services_.alerts.show({.title = "Nimbrel",
                               .message = camera ? "This device does not have a camera."
                                                 : "This device does not have a photo library.",
                               .buttons = {"OK"}});
        // Runs straight after the alert is asked for, without waiting for its button.
        if (onNone)
            onNone();
        return;
    }
    // Ended only once the source is known to exist, so a refused take leaves an earlier one
    // running. It must come before `taking_` is passed on below, or the new request would be ended
    // too.
    taking_.end();
    auto done = [this, onPhoto = std::move(onPhoto), onNone = std::move(onNone)](bool came) {
        if (came)
            delivered(onPhoto, onNone);
        else if (onNone)
            onNone();
    };
    const QString file = services_.folders.temporary(spec_.passingFile);
    if (camera)
        services_.camera.take(file, taking_, std::move(done));
    else
        services_.photoPicker.pick(file, taking_, std::move(done));
}

void DevicePhoto::delivered(const std::function<void(const QImage&)>& onPhoto,
                            const std::function<void()>& onNone)
{
    const QString file = services_.folders.temporary(spec_.passingFile);
    // The size in points becomes device pixels: 100 x 80 points at 2 pixels per point decode to
    // 200 x 160.
    const double perPoint = services_.stage.pixelsPerPoint();
    const QSize pixels(qRound(spec_.size.width() * perPoint),
                       qRound(spec_.size.height() * perPoint));
    decoder_.decode(
        file, pixels, Fit::Fill, taking_.token(),
        [file, keep = spec_.keepFile, onPhoto, onNone](const QImage& photo) {
            // Removed before either callback runs, and also when decoding failed, so `onPhoto` can
            // read the file itself only with `keepFile` set.
            if (!keep)
                platform::removeFile(file);
            if (!photo.isNull())
                onPhoto(photo);
            else if (onNone)
                onNone();
        },
        Formats::Any);
}

} // namespace components
