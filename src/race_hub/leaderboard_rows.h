#pragma once

#include "shell/record_list.h"
#include "shell/records.h"

#include <functional>
#include <memory>

namespace engine {
class Group;
class RowList;
class ScrollView;
} // namespace engine

namespace shell {
struct Fonts;
}

namespace race_hub {

/// The leaderboard's ranked rows in their scroll view: one row for each result of the reply
/// shown, ranked by its place in the reply, made only while it is in sight, so that a board of
/// any length costs what a screenful does.
class LeaderboardRows {
public:
    /// Told the bib of a tapped row.
    using OnTap = std::function<void(const QString& bib)>;

    LeaderboardRows(engine::Group& parent, const shell::Fonts& fonts, OnTap onTap);
    ~LeaderboardRows();

    engine::ScrollView& athleteScrollView();
    /// Where the filter buttons go, over the first row; y 0 is the top of the first row's slot.
    engine::Group& content();

    /// Shows `results` in place of what was shown, from the top.
    void show(shell::RecordList<shell::RaceResult> results);
    void clear() { show({}); }
    int count() const { return results_.size(); }
    const shell::RecordList<shell::RaceResult>& results() const { return results_; }

    /// From one row's centre to the next.
    static constexpr double pitch = 39;

private:
    void makeRow(engine::Group& row, int index);

    const shell::Fonts& fonts_;
    OnTap onTap_;
    shell::RecordList<shell::RaceResult> results_;
    std::unique_ptr<engine::RowList> list_;
};

} // namespace race_hub
