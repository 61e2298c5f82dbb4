#include "photo_upload/app_store.h"

#include "shell/settings.h"

namespace photo_upload {

s3 appStore(shell::Services& services)
{
    s3 store(services.httpHelper, services.clock, services.settings.s3Domain);
    // Credentials that are not set stay undefined: the store refuses what is signed with them.
    if (const QString& id = services.settings.s3AccessKeyId; !id.isEmpty())
        store.credentials.AWS_Access_Key_ID = id;
    if (const QString& secret = services.settings.s3SecretKey; !secret.isEmpty())
        store.credentials.AWS_Secret_Key = secret;
    return store;
}

} // namespace photo_upload
