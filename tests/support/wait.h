#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace testing_support {

/// Lets the event loop run until `condition` holds, for at most `milliseconds`. Used only for
/// what comes from outside the app's clock: replies from a server on loopback.
inline bool waitFor(const std::function<bool()>& condition, int milliseconds = 10'000)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace testing_support
