/*
 * Times a callable over several runs, and prints measured figures in a table beside the most that
 * each may be. The two halves are independent: a caller puts medians or counts into ratios, then
 * hands over the whole list at once, because the closing tally is taken from it.
 */
#include "ratios.h"

#include <algorithm>
#include <cstdio>

namespace bench {

double medianMilliseconds(int runs, const std::function<double()>& once)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
        times.push_back(once());
    std::sort(times.begin(), times.end());
    // The times must be sorted first. Nine runs give index 4, the middle one; an even number gives
    // the upper of the two middle times. `runs` must be at least 1, since an empty list has no
    // element here.
    return times[times.size() / 2];
}

namespace {

/// A count reads as a whole number; a ratio or an amount with two decimals and its unit.
QString shown(double value, const QString& unit)
{
    return unit.isEmpty() ? QString::number(value, 'f', 0) : QString::number(value, 'f', 2) + unit;
}

} // namespace

void print(const std::vector<Ratio>& ratios)
{
    int misses = 0;
    std::printf("\n%-66s %9s %11s  %-6s  %s\n", "ratio", "measured", "target", "", "from");
    for (const Ratio& ratio : ratios) {
        // A figure equal to its target is met, so a target of 0 is reachable by a count of 0.
        const bool met = ratio.measured <= ratio.target;
        misses += met ? 0 : 1;
        std::printf("%-66s %9s %11s  %-6s  %s\n", qPrintable(ratio.what),
                    qPrintable(shown(ratio.measured, ratio.unit)),
                    qPrintable("<= " + shown(ratio.target, ratio.unit)), met ? "met" : "MISSED",
                    qPrintable(ratio.figures));
    }
    std::printf("%d of %d met\n", int(ratios.size()) - misses, int(ratios.size()));
}

} // namespace bench
