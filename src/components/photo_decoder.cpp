#include "components/photo_decoder.h"

namespace components {

PhotoDecoder::PhotoDecoder() = default;

PhotoDecoder::~PhotoDecoder()
{
    workers_.waitForDone();
}

void PhotoDecoder::decode(const QString& file, QSize pixels, Fit fit, std::weak_ptr<void> owner,
                          std::function<void(const QImage&)> done)
{
    ++pending_;
    workers_.start(
        [this, file, pixels, fit, owner = std::move(owner), done = std::move(done)]() mutable {
            // A screen closed while its photos queued costs no decoding.
            QImage image = owner.expired() ? QImage() : decodePhoto(file, pixels, fit);
            QMetaObject::invokeMethod(
                &events_,
                [this, owner = std::move(owner), done = std::move(done), image = std::move(image)] {
                    --pending_;
                    if (!owner.expired())
                        done(image);
                },
                Qt::QueuedConnection);
        });
}

} // namespace components
