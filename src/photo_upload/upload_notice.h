#pragma once

#include "engine/lifetime.h"
#include "shell/backend.h"
#include "shell/services.h"

namespace photo_upload {

/// Tells the backend of a stored photo, with its race and its tagged bibs. The reply ends the
/// upload as the user sees it: the indicator goes off and, when the backend registered the
/// photo, the success alert shows. The notice belongs to the screen's module, not to the screen,
/// so that a reply which comes after the user has left still ends the upload.
class UploadNotice {
public:
    explicit UploadNotice(shell::Services& services) : services_(services) {}

    void send(const QString& objectAddress, qint64 raceId, const QStringList& bibs);

private:
    void uploadNoticeListener(const shell::Reply<std::monostate>& reply);

    shell::Services& services_;
    engine::Lifetime lifetime_;
};

} // namespace photo_upload
