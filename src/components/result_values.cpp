#include "components/result_values.h"

namespace components {
namespace {

const QString notAvailable = QStringLiteral("N/A");

} // namespace

std::optional<RankLines> rankLines(const QString& rank)
{
    if (rank == notAvailable)
        return std::nullopt;
    const qsizetype first = rank.indexOf(' ');
    const qsizetype second = first < 0 ? -1 : rank.indexOf(' ', first + 1);
    if (second < 0)
        return RankLines{.upper = rank, .cut = false};
    const qsizetype third = rank.indexOf(' ', second + 1);
    const qsizetype end = third < 0 ? rank.size() : third + 1;
    return RankLines{.upper = rank.left(first + 1),
                     .lower = rank.mid(second + 1, end - second - 1)};
}

ResultValues resultValues(const shell::RaceResult& result)
{
    if (result.timeofficialdisplay.isEmpty()) {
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
