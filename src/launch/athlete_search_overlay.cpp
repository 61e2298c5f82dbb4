/*
 * Lays a search page over the stage and fills its fixed rows from the backend's answer. The
 * constructor builds all the rows empty, with their Track buttons hidden; later searches reuse the
 * same nodes and change their text and visibility. A submitted name goes from
 * athleteSearchFieldListener to searchAthletes, and the reply comes back through
 * searchAthleteByName, which has fill write the rows. Editing the field empties them again. The
 * destructor cuts off replies and field events before it removes the group that holds the nodes.
 */
#include "launch/athlete_search_overlay.h"

#include "engine/button.h"
#include "engine/group.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "shell/fonts.h"

namespace launch {
namespace {

constexpr double textLeft = 15;
const QColor barBlue = engine::rgb(42, 93, 167);
const QColor fieldBlue = engine::rgb(38, 71, 141);

// Returning true marks a touch as handled, so it goes no further than the shape it landed on.
bool swallow(const engine::Touch&)
{
    return true;
}

} // namespace

// The background comes first and the rows and field after it, so that they lie over it. onTrack is
// copied into each row's button, while onCancel is moved into the one Cancel button.
AthleteSearchOverlay::AthleteSearchOverlay(shell::Services& services,
                                           std::function<void(std::optional<qint64>)> onTrack,
                                           std::function<void()> onCancel)
    : services_(services), overlay_(&services.stage.top().group())
{
    const shell::Fonts& fonts = services.fonts;
    // Covers the whole 320 x 480 page, so that taps between the rows do not reach the screen
    // underneath.
    engine::Rect& tempSearchRectangle = overlay_->rect({.at = {160, 240}, .size = {320, 480}});
    tempSearchRectangle.onTouch(swallow);
    // Its lower half shows, under the field.
    engine::Rect& tempSearchRectangle3 =
        overlay_->rect({.at = {160, 0}, .size = {320, 120}, .fill = barBlue});
    tempSearchRectangle3.onTouch(swallow);
    for (int row = 1; row <= rows; ++row)
        makeRow(row, onTrack);
    overlay_->rect({.at = {180, 38}, .size = {256, 30}, .fill = fieldBlue});
    placeholder_ = &overlay_->text({.text = "Search first and last name",
                                    .at = {65, 38},
                                    .font = fonts.fontR(12),
                                    .colour = Qt::white,
                                    .anchor = engine::leftMiddle});
    // Nodes are placed by their centre: 65 plus half of the 220 width puts the field's left edge
    // at 65, where the placeholder starts. No delete matches this new; the field is made in
    // overlay_ and the destructor removes that group.
    defaultField_ = new platform::TextField(*overlay_, {.at = {65 + 110, 38},
                                                        .size = {220, 30},
                                                        .fontSize = 12,
                                                        .fontFamily = fonts.fontR(12).family,
                                                        .colour = Qt::white});
    defaultField_->onEvent(
        [this](platform::TextField::Phase phase) { athleteSearchFieldListener(phase); });
    overlay_->button({.id = "cancelInput",
                      .at = {25, 40},
                      .size = {25, 25},
                      .image = "searchCancel.png",
                      .onRelease = std::move(onCancel)});
}

// The order matters. Replies still on their way are cut off first, then the field's listener,
// which captures this, is cleared so that an event raised during removal cannot call into a
// half-destroyed object. The nodes go last.
AthleteSearchOverlay::~AthleteSearchOverlay()
{
    lifetime_.end();
    defaultField_->onEvent({});
    overlay_->remove();
}

// Rows count from 1 and h shifts the whole row down: row 1 has h = 75, so its name is at 95, its
// details at 110, its event at 125 and its divider at 135. Row 5 has h = 375 and its divider at
// 435, still on the 480-high page.
void AthleteSearchOverlay::makeRow(int number,
                                   const std::function<void(std::optional<qint64>)>& onTrack)
{
    const shell::Fonts& fonts = services_.fonts;
    const double h = rowStep * number;
    auto text = [&](double y, double size, double alpha) {
        return &overlay_->text({.at = {textLeft, y + h},
                                .font = fonts.fontR(size),
                                .anchor = engine::leftMiddle,
                                .alpha = alpha});
    };
    Row& row = rows_[std::size_t(number - 1)];
    row.name = text(20, 16, 0.6);
    row.detail = text(35, 12, 0.35);
    row.event = text(50, 12, 0.6);
    row.divider = &overlay_->line({.from = {20, 60 + h}, .to = {300, 60 + h}, .alpha = 0});
    row.track = &overlay_->button({.id = QString::number(number),
                                   .at = {270, 30 + h},
                                   .size = {70, 25},
                                   .alpha = 0,
                                   .image = "iconfollow.png",
                                   .label = "Track",
                                   .font = fonts.fontR(12),
                                   .labelColour = Qt::white});
    // Hidden until the row is filled, and so out of reach of touches.
    row.track->hide();
    // The id is looked up on release, not now: the row has none yet, and a later search may give
    // it another.
    row.track->onRelease([this, number, onTrack] { onTrack(row_(number).id); });
}

void AthleteSearchOverlay::athleteSearchFieldListener(platform::TextField::Phase phase)
{
    using Phase = platform::TextField::Phase;
    switch (phase) {
    // The placeholder is removed at the first edit and does not come back when the field is
    // emptied. Clearing the pointer keeps later edits from removing it twice.
    case Phase::Editing:
        emptyRows();
        if (placeholder_)
            placeholder_->remove();
        placeholder_ = nullptr;
        return;
    // Leaving the field without submitting starts no search.
    case Phase::Ended:
        defaultField_->unfocus();
        return;
    case Phase::Submitted:
        defaultField_->unfocus();
        if (!defaultField_->text().isEmpty())
            searchAthletes(defaultField_->text());
        return;
    case Phase::Began:
        return;
    }
}

void AthleteSearchOverlay::emptyRows()
{
    for (Row& row : rows_) {
        for (engine::Text* text : {row.name, row.detail, row.event})
            text->setText(QString());
        // The button is both made transparent and hidden, so fill has to undo both.
        row.divider->setAlpha(0);
        row.track->setAlpha(0);
        row.track->hide();
    }
}

void AthleteSearchOverlay::searchAthletes(const QString& name)
{
    // Kept for the not-found line, because the field's text may have changed by the time the reply
    // comes.
    submitted_ = name;
    // The whole text is the name: its blanks travel encoded.
    services_.backend.searchAthletes(name, std::nullopt, lifetime_,
                                     [this](const auto& reply) { searchAthleteByName(reply); });
}

void AthleteSearchOverlay::searchAthleteByName(
    const shell::Reply<std::vector<shell::RaceResult>>& reply)
{
    if (reply.isError) {
        qInfo("The series search did not go through: %s", qPrintable(reply.failure));
        return;
    }
    engine::Text& firstDetail = *rows_.front().detail;
    // The not-found line borrows the first row's detail text, centred on the page at x = 160.
    if (reply.value.empty()) {
        firstDetail.setText("Cannot Find - " + submitted_);
        firstDetail.setAnchor(engine::centre);
        firstDetail.setX(160);
        return;
    }
    // Undoes the centring that an earlier not-found line may have left; emptyRows clears the text
    // but not its place.
    firstDetail.setAnchor(engine::leftMiddle);
    firstDetail.setX(textLeft);
    // Stops at the shorter of the two: seven results fill five rows, two results fill two.
    for (std::size_t index = 0; index < rows_.size() && index < reply.value.size(); ++index)
        fill(rows_[index], reply.value[index]);
}

// A missing city or age becomes an empty string but its blank stays: no city, age 26 and gender M
// give " 26 M". A result without an event leaves that line empty.
void AthleteSearchOverlay::fill(Row& row, const shell::RaceResult& result)
{
    auto part = [](const std::optional<QString>& value) { return value.value_or(QString()); };
    row.name->setText(result.firstname + " " + result.lastname);
    row.detail->setText(part(result.city) + " " + part(result.age) + " " + result.gender);
    row.event->setText(result.event ? result.event->name : QString());
    row.divider->setAlpha(0.5);
    row.track->show();
    row.track->setAlpha(1);
    row.id = result.id;
}

} // namespace launch
