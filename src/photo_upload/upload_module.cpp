#include "photo_upload/upload_module.h"

#include "engine/clock.h"
#include "shell/hand_over.h"
#include "shell/settings.h"

namespace photo_upload {
namespace {

ObjectStore storeOf(shell::Services& services)
{
    ObjectStore store(services.httpHelper, services.clock, services.settings.s3Domain);
    // Credentials that are not set stay undefined: the store refuses what is signed with them.
    if (const QString& id = services.settings.s3AccessKeyId; !id.isEmpty())
        store.credentials.accessKeyId = id;
    if (const QString& secret = services.settings.s3SecretKey; !secret.isEmpty())
        store.credentials.secretKey = secret;
    return store;
}

} // namespace

UploadModule::UploadModule(shell::Services& services)
    : services_(services),
      store_(storeOf(services)),
      bucket_(store_.bucket(services.settings.s3Bucket)),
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
