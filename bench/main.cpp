// Prints every ratio that the app must reach, measured in this one run. Arguments name the areas
// to measure ("start-up", "gallery", "leaderboard", "event-list", "long-text", "memory",
// "own-photos"); none measures them all.

#include "ratios.h"

#include <QApplication>

#include <cstdio>

namespace bench {
// A new area needs a declaration here, an entry in `areas` and its name in the message for unknown
// names.
std::vector<Ratio> startUp();
std::vector<Ratio> gallery();
std::vector<Ratio> leaderboard();
std::vector<Ratio> eventList();
std::vector<Ratio> longText();
std::vector<Ratio> memoryRounds();
std::vector<Ratio> ownPhotos();
} // namespace bench

int main(int argc, char** argv)
{
    // Must exist before any area runs, since they open windows and paint text. It also takes Qt's
    // own options out of the arguments, so they are not mistaken for areas.
    QApplication application(argc, argv);
    QApplication::setApplicationName("raceapp-bench");
    const std::vector<std::pair<QString, bench::Measurement>> areas{
        {"start-up", bench::startUp},        {"gallery", bench::gallery},
        {"leaderboard", bench::leaderboard}, {"event-list", bench::eventList},
        {"long-text", bench::longText},      {"memory", bench::memoryRounds},
        {"own-photos", bench::ownPhotos},
    };
    QStringList chosen = QApplication::arguments().mid(1);
    // Every name is checked before anything is measured, so a misspelt one ends the run at once
    // with status 2.
    for (const QString& name : chosen)
        if (std::none_of(areas.begin(), areas.end(),
                         [&](const auto& area) { return area.first == name; })) {
            std::fprintf(stderr,
                         "raceapp-bench: no area \"%s\"; the areas are start-up, gallery, "
                         "leaderboard, event-list, long-text, memory and own-photos\n",
                         qPrintable(name));
            return 2;
        }
    std::vector<bench::Ratio> ratios;
    // Areas run in the table's order, whatever the order of the arguments, and a name given twice
    // is measured once.
    for (const auto& [name, measure] : areas) {
        if (!chosen.isEmpty() && !chosen.contains(name))
            continue;
        auto more = measure();
        ratios.insert(ratios.end(), more.begin(), more.end());
    }
    bench::print(ratios);
    // The status is 0 whatever the ratios came to; only an unknown name changes it here.
    return 0;
}
