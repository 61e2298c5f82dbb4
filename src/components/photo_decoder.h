#pragma once

#include "components/photo_decoding.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>

namespace components {

/// Decodes photos on worker threads and hands each result back on the event thread, so that a
/// screen full of photos never holds up a frame.
class PhotoDecoder {
public:
    PhotoDecoder();
    /// Waits for the decodes under way; their results are dropped.
    ~PhotoDecoder();
    PhotoDecoder(const PhotoDecoder&) = delete;
    PhotoDecoder& operator=(const PhotoDecoder&) = delete;

    /// Decodes `file` as `decodePhoto` does, then calls `done` on the event thread, with a null
    /// image when there was nothing to show. Once `owner` (a lifetime's token) has expired the
    /// file is not decoded and `done` is not called.
    void decode(const QString& file, QSize pixels, Fit fit, std::weak_ptr<void> owner,
                std::function<void(const QImage&)> done, Formats formats = Formats::Photos);

    /// Decodes asked for whose result has not been handed back yet.
    int pending() const { return pending_; }

private:
    QObject events_; ///< Lives on the event thread: results are queued to it.
    int pending_ = 0;
    QThreadPool workers_; // Last, so that its threads have ended before `events_` goes.
};

} // namespace components
