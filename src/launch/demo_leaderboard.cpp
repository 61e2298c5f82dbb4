/*
 * Shows a fixed ranking under a search field and swaps it for one result form at the first search.
 * The constructor chooses between showRows and showEmptyForm, and that choice also decides what
 * searching does: searched() acts while rows_ is set, and rows_ is set by showRows alone.
 * Everything is drawn inside group_, so removing that group takes the board away.
 */
#include "launch/demo_leaderboard.h"

#include "engine/image.h"
#include "engine/text.h"
#include "launch/demo_athlete.h"
#include "launch/demo_result_form.h"
#include "platform/text_field.h"
#include "shell/fonts.h"
#include "shell/services.h"

namespace launch {

std::vector<DemoLeaderboard::Row> DemoLeaderboard::demoRows()
{
    return std::vector<Row>(3, Row{demoAthlete::fullName, "M | 26 0:57:09"});
}

DemoLeaderboard::DemoLeaderboard(DemoRacePage& page, std::vector<Row> rows)
    : page_(page), group_(&page.overlayLayer().group())
{
    const shell::Fonts& fonts = page.services().fonts;
    group_->text({.text = "Find An Athlete",
                  .at = {40, 45},
                  .font = fonts.fontR(18),
                  .colour = Qt::white,
                  .anchor = engine::leftMiddle});
    group_->image({.image = "images/search/srch_lrg_sf.png", .at = {160, 90}, .size = {294.4, 30}});
    field_ = new platform::TextField(*group_, {.at = {160, 90},
                                               .size = {294.4, 30},
                                               .placeholder = "   search by name or bib #",
                                               .fontSize = 16,
                                               .fontFamily = fonts.regular,
                                               .colour = Qt::white});
    // Both ways of finishing count as a search. If one search raises both events, the second finds
    // rows_ already null and changes nothing.
    field_->onEvent([this](platform::TextField::Phase phase) {
        if (phase == platform::TextField::Phase::Ended ||
            phase == platform::TextField::Phase::Submitted)
            searched();
    });
    leaderBoard_ = &group_->text({.text = "Leader Board",
                                  .at = {10, 170},
                                  .font = fonts.fontR(24),
                                  .colour = Qt::white,
                                  .anchor = engine::leftMiddle});
    divider_ =
        &group_->image({.image = "images/badge/bdg_sf.png", .at = {160, 200}, .size = {300, 10}});
    if (rows.empty())
        showEmptyForm();
    else
        showRows(rows);
}

// The result form was built inside group_, so it goes first, while its parent still exists. Left
// to the member's own destruction, it would outlive the group.
DemoLeaderboard::~DemoLeaderboard()
{
    resultsGroup_.reset();
    group_->remove();
}

void DemoLeaderboard::showRows(const std::vector<Row>& rows)
{
    const shell::Fonts& fonts = page_.services().fonts;
    // The rows get a group of their own so that a search can remove them in one call and leave the
    // field in place.
    rows_ = &group_->group();
    constexpr double pitch = 70;
    for (int rank = 1; const Row& row : rows) {
        // Ranks are 70 apart: rank 1 has its number at y = 230, its name at 220 and its line at
        // 250; rank 3 has them at 370, 360 and 390. The offset must be worked out before rank++
        // below moves on to the next row.
        const double down = pitch * (rank - 1);
        rows_->text({.text = QString::number(rank++),
                     .at = {10, 230 + down},
                     .font = fonts.fontR(56),
                     .colour = Qt::white,
                     .anchor = engine::leftMiddle});
        rows_->text({.text = row.name,
                     .at = {100, 220 + down},
                     .font = fonts.fontR(24),
                     .colour = Qt::white,
                     .anchor = engine::leftMiddle});
        rows_->text({.text = row.line,
                     .at = {100, 250 + down},
                     .font = fonts.fontR(18),
                     .colour = Qt::white,
                     .anchor = engine::leftMiddle});
    }
}

void DemoLeaderboard::showEmptyForm()
{
    const shell::Fonts& fonts = page_.services().fonts;
    // rows_ stays null on this path, which is what makes searched() stop early on an empty board.
    emptyForm_ = &group_->group();
    emptyForm_->text({.text = "Nothing to see here!",
                      .at = {160, 230},
                      .font = fonts.fontR(24),
                      .colour = Qt::white});
    emptyForm_->text({.text = "Results not posted yet.",
                      .at = {160, 270},
                      .font = fonts.fontR(16),
                      .colour = Qt::white});
}

// Unfocuses the field in every case, then replaces the rows if they are still there. rows_ is null
// on a board without rows and after the first search.
void DemoLeaderboard::searched()
{
    field_->unfocus();
    // What was typed does not matter: every search finds the demo athlete, and only once.
    if (!rows_)
        return;
    // The pointer is cleared as the group is removed, so a repeated search neither touches the
    // removed rows nor builds a second form.
    std::exchange(rows_, nullptr)->remove();
    // The heading and divider belong to group_ rather than to the rows, so they are hidden
    // separately.
    leaderBoard_->hide();
    divider_->hide();
    resultsGroup_ = std::make_unique<DemoResultForm>(*group_, page_.services());
}

} // namespace launch
