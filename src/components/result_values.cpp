/*
 * Turns a raw result into the texts the sheet draws, with "N/A" for what is missing and ranks
 * split over two lines.
 */
#include "components/result_values.h"

namespace components {
namespace {

const QString notAvailable = QStringLiteral("N/A");

} // namespace

// Keeps the first and third words and drops the second: "5 of 120" gives "5 " and "120", and
// anything after a third space is left out. With fewer than two spaces the rank stays whole,
// uncut.
std::optional<RankLines> rankLines(const QString& rank)
{
    if (rank == notAvailable)
        return std::nullopt;
    const qsizetype firstSpace = rank.indexOf(' ');
    const qsizetype secondSpace = firstSpace < 0 ? -1 : rank.indexOf(' ', firstSpace + 1);
    if (secondSpace < 0)
        return RankLines{.upper = rank, .cut = false};
    const qsizetype thirdSpace = rank.indexOf(' ', secondSpace + 1);
    const qsizetype end = thirdSpace < 0 ? rank.size() : thirdSpace + 1;
    return RankLines{.upper = rank.left(firstSpace + 1),
                     .lower = rank.mid(secondSpace + 1, end - secondSpace - 1)};
}

ResultValues resultValues(const shell::RaceResult& result)
{
    if (result.timeofficialdisplay.isEmpty()) {
        // Built by hand because rankLines turns "N/A" into nullopt, which would leave the circles
        // empty.
        const RankLines none{notAvailable, notAvailable};
        return {.resultsIn = false,
                .time = notAvailable,
                .pace = notAvailable,
                .split = notAvailable,
                .overall = none,
                .ageGroup = none,
                .gender = none};
    }
    return {
        .time = result.timeofficialdisplay,
        .pace = result.timePace.value_or(notAvailable),
        .split = result.splits.empty() ? notAvailable : result.splits.front(),
        .overall = rankLines(result.rankOverall),
        .ageGroup = rankLines(result.rankClass),
        .gender = rankLines(result.rankGender),
    };
}

} // namespace components
