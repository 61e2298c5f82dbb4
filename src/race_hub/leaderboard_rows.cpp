#include "race_hub/leaderboard_rows.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/row_list.h"
#include "engine/shapes.h"
#include "engine/text.h"
#include "shell/fonts.h"
#include "shell/server_text.h"

namespace race_hub {
namespace {

/// A row's centre within its slot. The slots start 20 points above the first row's centre, so
/// that each row, its line under it included, lies within its own slot.
constexpr double centreY = 20;
/// The content starts this far below the view's top: the first row's centre lies 40 + 22.5
/// points down, the filter buttons above it.
constexpr double topInset = 22.5 + 40 - centreY;
/// The view runs from y 92.5 to 492.5, past the screen's foot, and the upload bar covers it from
/// y 421.25 (62.5 high, centred at 452.5). Fifty points below the last row would leave that row
/// half behind the bar, out of reach: the last row ends where the bar begins.
constexpr double viewTop = 92.5;
constexpr double viewHeight = 400;
constexpr double barTop = 452.5 - 62.5 / 2;
constexpr double bottomInset = viewTop + viewHeight - barTop;
/// The most that a time, and each of the age and the gender, may take of a row: whatever the
/// server sends, the name keeps its room.
constexpr double timeRoom = 110;
constexpr double ageRoom = 30;

} // namespace

LeaderboardRows::LeaderboardRows(engine::Group& parent, const shell::Fonts& fonts, OnTap onTap)
    : fonts_(fonts), onTap_(std::move(onTap))
{
    list_ = std::make_unique<engine::RowList>(
        parent, engine::RowListSpec{
                    .view = {.at = {0, viewTop},
                             .size = {320, viewHeight},
                             .scrollSize = {600, 800},
                             .topPadding = topInset,
                             .bottomPadding = bottomInset,
                             // The view's own background: touches there only scroll.
                             .listener = [](const engine::Touch&) { return true; }},
                    .count = 0,
                    .rowHeight = pitch,
                    .makeRow = [this](engine::Group& row, int index) { makeRow(row, index); },
                });
}

LeaderboardRows::~LeaderboardRows() = default;

engine::ScrollView& LeaderboardRows::athleteScrollView()
{
    return list_->view();
}

engine::Group& LeaderboardRows::content()
{
    return list_->view().content();
}

void LeaderboardRows::show(shell::RecordList<shell::RaceResult> results)
{
    results_ = std::move(results);
    list_->reset(count());
}

void LeaderboardRows::makeRow(engine::Group& row, int index)
{
    const shell::RaceResult& result = results_[index];
    const bool first = index == 0;
    const double textY = centreY - 2;
    row.button({.id = result.bib,
                .at = {160, centreY},
                .size = {320, first ? 30.0 : 35.0},
                .fill = Qt::white,
                .fillPressed = engine::rgb(230, 230, 230, 0.4),
                .onRelease = [this, bib = result.bib] { onTap_(bib); }});
    row.image({.image = "tArrow.png", .at = {310, centreY}, .size = {20, 20}});
    row.image({.image = "blueCircle.png", .at = {23, textY}, .size = {25, 25}});
    const engine::Font timeFont = fonts_.fontR(18), ageFont = fonts_.fontR(10),
                       nameFont = fonts_.fontR(12);
    auto& time =
        row.text({.text = shell::serverText(result.timeofficialdisplay, timeFont, timeRoom),
                  .at = {300, textY},
                  .font = timeFont,
                  .anchor = {1, 0.5}});
    auto& age =
        row.text({.text = shell::serverText(result.age.value_or(QString()), ageFont, ageRoom) +
                          " | " + shell::serverText(result.gender, ageFont, ageRoom),
                  .at = {0, textY},
                  .font = ageFont,
                  .anchor = engine::leftMiddle});
    const QString rank = QString::number(index + 1) + "      ";
    // The age follows the name 5 points on, and keeps 6 points from the time.
    const double room = 300 - time.width() - 6 - age.width() - 5 - 20;
    const QString name =
        rank + shell::serverText(result.firstname + ' ' + result.lastname, nameFont,
                                 room - engine::textWidth(rank, nameFont));
    auto& nameText =
        row.text({.text = name, .at = {20, textY}, .font = nameFont, .anchor = engine::leftMiddle});
    age.setX(20 + nameText.width() + 5);
    const double lineY = centreY + (first ? 18 : 19);
    row.line({.from = {5, lineY}, .to = {315, lineY}});
}

} // namespace race_hub
