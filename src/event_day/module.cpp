/*
 * Sets up the services that the event-day screens share, keeps the sign-in markers as files in the
 * documents folder, and decodes image files for display. Construction only wires things together;
 * the backdrop and the markers wait for `load`.
 */
#include "event_day/module.h"

#include "engine/art.h"
#include "engine/image.h"
#include "engine/stage.h"
#include "event_day/palette.h"
#include "photo_upload/app_store.h"
#include "platform/files.h"
#include "shell/settings.h"

namespace event_day {

Module::Module(shell::Services& services, Outside outside)
    : services(services),
      outside(outside),
      store(services.folders),
      legacy(services.http, services.settings.legacyMarvoAPI.toUtf8()),
      objectStore_(photo_upload::appStore(services)),
      hubBucket_(objectStore_.getBucket(services.settings.s3Bucket)),
      cache_(services.folders.folder(platform::Folders::Kind::Temporary))
{}

void Module::load()
{
    // Later entries change nothing, so the marker flags are not read from the files again.
    if (loaded_)
        return;
    loaded_ = true;
    services.stage.setBackgroundBrush(palette::dBlue);
    facebookMarker = isMarked(facebookMarkerFile);
    twitterMarker = isMarked(twitterMarkerFile);
}

void Module::mark(const char* file)
{
    // Only the file's existence is tested by `isMarked`, not its text. The flags in memory are
    // left to the caller.
    platform::writeText(services.folders.documents(file), QStringLiteral("My app state data"));
}

bool Module::isMarked(const char* file) const
{
    return platform::fileExists(services.folders.documents(file));
}

components::PhotoServices Module::photoServices()
{
    return {services.stage, services.http, cache_, decoder_, downloads_};
}

void Module::showFile(engine::Image& image, const QString& path, std::function<void(bool)> done)
{
    // Points become pixels: 100 points at 2 pixels per point decode to 200. At least 1 keeps a
    // tiny image from asking for an empty size.
    const double perPoint = services.stage.pixelsPerPoint();
    const QSize pixels(std::max(1, qRound(image.width() * perPoint)),
                       std::max(1, qRound(image.height() * perPoint)));
    // The token is the image's own because the callback holds a plain reference to that image.
    decoder_.decode(path, pixels, components::Fit::Fill, image.lifetime().token(),
                    [&image, done = std::move(done)](const QImage& decoded) {
                        if (!decoded.isNull())
                            image.setPicture(std::make_shared<engine::RasterPicture>(decoded));
                        if (done)
                            done(!decoded.isNull());
                    });
}

QString Module::temporary(const QString& name) const
{
    return services.folders.temporary(name);
}

} // namespace event_day
