#include "components/photo_decoder.h"

#include <QThread>

#include <algorithm>

namespace components {

PhotoDecoder::PhotoDecoder()
{
    // A core is left to the event thread, so that a page of photos being decoded never takes
    // the processor from a frame.
    workers_.setMaxThreadCount(std::max(1, QThread::idealThreadCount() - 1));
}

PhotoDecoder::~PhotoDecoder()
{
    workers_.waitForDone();
}

void PhotoDecoder::decode(const QString& file, QSize pixels, Fit fit, std::weak_ptr<void> owner,
                          std::function<void(const QImage&)> done, Formats formats)
{
    ++pending_;
    workers_.start([this, file, pixels, fit, formats, owner = std::move(owner),
                    done = std::move(done)]() mutable {
        // A screen closed while its photos queued costs no decoding.
        QImage image = owner.expired() ? QImage() : decodePhoto(file, pixels, fit, formats);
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
