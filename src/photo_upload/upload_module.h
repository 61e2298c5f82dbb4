#pragma once

#include "components/sign_in_marker.h"
#include "engine/lifetime.h"
#include "photo_upload/object_store.h"
#include "photo_upload/upload_notice.h"
#include "shell/services.h"

namespace photo_upload {

/// What the upload screen keeps from its first entry to the end of the run: the store client
/// with its credentials, the bucket's handle, the notices under way, the file to post and what the
/// social posts after an upload need. It is made at the first entry, which also takes the time of
/// the upload for the first time.
class UploadModule {
public:
    explicit UploadModule(shell::Services& services);

    const BucketHandle& bucket() const { return bucket_; }
    UploadNotice& notice() { return notice_; }
    /// The stored object's plain address, by which the backend files the photo.
    QString addressOf(const QString& key) const;
    /// The time of an upload, in whole seconds, which names its object.
    qint64 uploadTime() const;

    /// The masked photo of the last pick, once it is saved.
    std::optional<QString> fileToPost;
    /// Whether the user has authorised the app at Twitter, read at the first entry.
    components::SignInMarker twitterMarker;
    /// A Facebook photo post that waits on a sign-in still goes out after the user has left.
    engine::Lifetime facebookPosts;

    static constexpr const char* twitterMarkerFile = "test2.txt";

private:
    shell::Services& services_;
    s3 store_;
    BucketHandle bucket_;
    UploadNotice notice_;
};

} // namespace photo_upload
