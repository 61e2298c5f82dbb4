#pragma once

#include <QByteArray>
#include <QFile>

namespace bench {

/// The highest resident memory of this process since the last reset, in bytes.
inline double peakBytes()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() * 1024;
    return 0;
}

/// Starts the peak of `peakBytes` again from the memory in use now.
inline void resetPeak()
{
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

} // namespace bench
