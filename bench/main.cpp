// Prints every ratio that the app must reach, measured in this one run.

#include "ratios.h"

#include <QApplication>

namespace bench {
std::vector<Ratio> startUp();
std::vector<Ratio> gallery();
std::vector<Ratio> leaderboard();
} // namespace bench

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("raceapp-bench");
    std::vector<bench::Ratio> ratios;
    for (const auto& measure : {bench::startUp, bench::gallery, bench::leaderboard}) {
        auto more = measure();
        ratios.insert(ratios.end(), more.begin(), more.end());
    }
    bench::print(ratios);
    return 0;
}
