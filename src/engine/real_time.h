#pragma once

#include "engine/clock.h"

#include <QElapsedTimer>
#include <QTimer>

namespace engine {

/// Drives a clock from the event loop in real time. Its timer runs only while a call is pending.
class RealTime {
public:
    explicit RealTime(Clock& clock);
    ~RealTime();

private:
    void rearm();

    Clock& clock_;
    QElapsedTimer elapsed_;
    QTimer timer_;
};

} // namespace engine
