#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <functional>

namespace testing_support {

/// How long a wait on work outside the app's clock (replies from loopback, photos decoded on
/// workers) may take: the sanitizer build on a loaded machine runs many times slower than a
/// release build at rest. A wait that holds returns as soon as it does.
inline constexpr int patience = 120'000;

/// Lets the event loop run until `condition` holds, for at most `milliseconds`. Used only for
/// what comes from outside the app's clock: replies from a server on loopback.
inline bool waitFor(const std::function<bool()>& condition, int milliseconds = patience)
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
