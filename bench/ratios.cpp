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
    return times[times.size() / 2];
}

void print(const std::vector<Ratio>& ratios)
{
    int misses = 0;
    std::printf("%-72s %10s %10s  %s\n", "ratio", "measured", "target", "");
    for (const Ratio& ratio : ratios) {
        const bool met = ratio.measured <= ratio.target;
        misses += met ? 0 : 1;
        std::printf("%-72s %9.2f%s %9.2f%s  %s\n", qPrintable(ratio.what), ratio.measured,
                    qPrintable(ratio.unit), ratio.target, qPrintable(ratio.unit),
                    met ? "met" : "MISSED");
    }
    std::printf("%d of %d met\n", int(ratios.size()) - misses, int(ratios.size()));
}

} // namespace bench
