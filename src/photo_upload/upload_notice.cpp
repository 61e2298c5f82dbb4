/*
 * Reports a stored photo to the backend and, once the reply comes, turns the indicator off and
 * picks the confirmation by the user's spin count.
 */
#include "photo_upload/upload_notice.h"

#include "platform/activity.h"
#include "shell/spin_allowance.h"
#include "shell/upload_exit.h"

namespace photo_upload {

void UploadNotice::send(const QString& objectAddress, qint64 raceId, const QStringList& bibs)
{
    services_.backend.uploadNotice(
        objectAddress, raceId, bibs, lifetime_,
        [this](const shell::Reply<std::monostate>& reply) { uploadNoticeListener(reply); });
}

void UploadNotice::uploadNoticeListener(const shell::Reply<std::monostate>& reply)
{
    // Comes before the check of the reply, so that a failed notice stops the indicator too.
    services_.activity.setOn(false);
    if (reply.isError || (reply.status != 200 && reply.status != 201))
        return;
    // The spins the user has; one is granted only to a user who has none.
    const std::optional<QString>& spins = services_.spins.spinCount();
    // The count is compared as text, and an unset one equals neither value.
    if (spins == "0")
        shell::photoUploadConfirm(services_, 0);
    else if (spins == "1")
        shell::photoUploadConfirm(services_, 1);
}

} // namespace photo_upload
