#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace bench {

/// One figure that the app must reach: a measured ratio and the most it may be.
struct Ratio {
    QString what;
    double measured;
    double target;
    /// "x" for a ratio, "" for a count, or the unit of an absolute figure.
    QString unit = QStringLiteral("x");
    /// The measurements that make the ratio, as a reader checks it.
    QString figures = {};
};

/// The measurements of one area, each run in this process, so that ratios compare like with like.
using Measurement = std::function<std::vector<Ratio>()>;

/// The median of `runs` timings of `once`, in milliseconds.
double medianMilliseconds(int runs, const std::function<double()>& once);

/// Prints each ratio on a line of its own: what it is, as measured, its target, whether it is met,
/// and the figures it comes from.
void print(const std::vector<Ratio>& ratios);

} // namespace bench
