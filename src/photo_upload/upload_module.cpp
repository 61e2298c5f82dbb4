/*
 * Sets up what uploads share across visits to the screen, and derives object addresses and upload
 * times from the bucket's host and the app's clock.
 */
#include "photo_upload/upload_module.h"

#include "engine/clock.h"
#include "photo_upload/app_store.h"
#include "platform/files.h"
#include "shell/hand_over.h"
#include "shell/settings.h"

namespace photo_upload {

// Members initialise in declaration order, so store_ must stay declared before bucket_, which is
// obtained from it.
UploadModule::UploadModule(shell::Services& services)
    : twitterMarker(services.folders.documents(twitterMarkerFile)),
      services_(services),
      store_(appStore(services)),
      bucket_(store_.getBucket(services.settings.s3Bucket)),
      notice_(services)
{
    services_.handOver.time2 = uploadTime();
}

QString UploadModule::addressOf(const QString& key) const
{
    return "http://" + bucket_.host + '/' + key;
}

qint64 UploadModule::uploadTime() const
{
    return services_.clock.dateTime().toSecsSinceEpoch();
}

} // namespace photo_upload
