/*
 * Lays out the upcoming and past events as two row groups in one scroll view, with row nodes made
 * only near the visible part. Events come in through the constructor or showRegion, buildRows ties
 * them to a group, and showRows runs on each scroll move to make and drop rows. A group's alpha
 * tells which list is on show, so it has to be set before showRows. The side menu's inspireText
 * names the list a switch leads to, while trevaneLogo999 names the one on show.
 */
#include "race_hub/event_list.h"

#include "engine/button.h"
#include "engine/clock.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "shell/brand.h"
#include "shell/fonts.h"
#include "shell/month.h"
#include "shell/server_text.h"
#include "shell/side_menu.h"

#include <QDateTime>

namespace race_hub {
namespace {

const QColor rowText = engine::rgb(129, 121, 125);
// Row positions, the scroll length and the choice of rows in sight all derive from this pitch.
constexpr double rowPitch = 80;

// Both titles double as state: showsPast and switchList compare the displayed text with them.
const QString upcomingTitle = QStringLiteral("Upcoming Events");
const QString pastTitle = QStringLiteral("Past Events");

/// A row's texts keep clear of its arrow, whose left edge lies at x 292.5.
constexpr double textsEnd = 285;
constexpr double nameLeft = 62.5;
constexpr double cityLeft = 60;

} // namespace

QString EventList::cityLine(const shell::EventSummary& event, const engine::Font& font)
{
    // Without a start time the line ends in this bare separator.
    QString start = " | ";
    if (event.timeStart)
        start += QDateTime::fromMSecsSinceEpoch(*event.timeStart / 1000 * 1000)
                     .toLocalTime()
                     .toString(QStringLiteral("hh:mm:AP"));
    // The start is measured first and only the city is cut, so a long city name never pushes the
    // time out.
    const double room = textsEnd - cityLeft - engine::textWidth(start, font);
    return shell::serverText(event.city, font, room) + start;
}

EventList::EventList(shell::Services& services, engine::Group& group,
                     std::vector<shell::EventSummary> upcoming,
                     std::shared_ptr<const std::vector<shell::EventSummary>> past,
                     OpenRace openRace)
    : services_(services),
      listGroup(group),
      upcoming_(std::move(upcoming)),
      past_(std::move(past)),
      openRace_(std::move(openRace)),
      createdAt_(services.clock.now())
{
    engine::Group& content = makeScroll(55).content();
    upcomingRows_ = &content.group();
    // Set before the first buildRows, since rowsOf tells the two lists apart by this pointer.
    pastRows = &content.group({.alpha = 0});

    engine::Text& inspireText = *services_.sideMenu.inspireText;
    // With nothing upcoming the past list shows at once, and the message waits in the hidden group
    // for a switch.
    if (upcoming_.empty()) {
        upcomingRows_->setAlpha(0);
        pastRows->setAlpha(1);
        inspireText.setText(upcomingTitle);
        emptyMessage(*upcomingRows_, "No Upcoming Events");
    }
    buildRows(*upcomingRows_, upcoming_, createdAt_);
    if (upcoming_.empty())
        buildPastRows();

    // Centred at y 25 and 60 high, the band ends at 55, where the scroll view begins.
    regionRectangle_ =
        &listGroup.rect({.at = {160, 25}, .size = {320, 60}, .fill = engine::rgb(55, 110, 171)});
    makeTitle();
    trevaneLogo999 =
        &listGroup.text({.text = inspireText.text() == pastTitle ? upcomingTitle : pastTitle,
                         .at = {160, 45},
                         .font = services_.fonts.systemFont(12),
                         .colour = Qt::white});
}

engine::ScrollView& EventList::makeScroll(double top)
{
    // Replaces the pointer without removing an earlier view; showRegion does that itself.
    eventListScroll_ = &listGroup.scrollView({
        .at = {0, top},
        .size = {320, 480},
        .scrollSize = {600, 800},
        .topPadding = 20,
        // The view reaches below the screen by its top: room to bring the last row into sight.
        .bottomPadding = top,
        .background = Qt::white,
        .listener = [this](const engine::Touch& touch) { return eventListListener(touch, 0); },
    });
    eventListScroll_->onMove([this] { showRows(); });
    return *eventListScroll_;
}

void EventList::showRegion(std::vector<shell::EventSummary> events)
{
    // The old view goes with the rows it held, the past rows moving on to the new one.
    upcomingList_ = {};
    // Kept here because makeScroll overwrites eventListScroll_.
    engine::ScrollView& old = *eventListScroll_;
    engine::ScrollView& scroll = makeScroll(90);
    // Under the title band and the region's button.
    scroll.stackBefore(regionRectangle_);
    // The past rows have to move before the old view is removed, or they would go with it.
    scroll.insert(*pastRows);
    upcomingRows_ = &scroll.content().group();
    old.remove();

    upcoming_ = std::move(events);
    // Runs while upcomingList_ has no group, so the switch makes no upcoming rows; buildRows then
    // makes them with fades counted from now.
    if (showsPast())
        switchList();
    buildRows(*upcomingRows_, upcoming_, services_.clock.now());
}

void EventList::makeTitle()
{
    if (listTitleText)
        return;
    listTitleText = &listGroup.text({.text = services_.brand.titleTextVar,
                                     .at = {160, 27.5},
                                     .font = services_.fonts.systemFont(22),
                                     .colour = Qt::white});
}

void EventList::removeTitle()
{
    if (!listTitleText)
        return;
    listTitleText->remove();
    listTitleText = nullptr;
}

bool EventList::showsPast() const
{
    // The band's label is the only record of the list on show, so it must change with the group
    // alphas.
    return trevaneLogo999->text() == pastTitle;
}

void EventList::emptyMessage(engine::Group& rows, const QString& text)
{
    // Drawn straight into the group and not entered in ListRows::made, so scrolling never removes
    // it.
    rows.text({.text = text, .at = {160, 60}, .font = services_.fonts.fontR(18)});
    rows.image({.image = "smile.png", .at = {160, 190}, .size = {152.5, 159}});
}

void EventList::buildRows(engine::Group& rows, const std::vector<shell::EventSummary>& events,
                          qint64 startedAt)
{
    ListRows& list = rowsOf(rows);
    for (const auto& [row, group] : list.made)
        group->remove();
    // Only the address of the events is kept: they must outlive the list, as upcoming_ and past_
    // do.
    list = {.group = &rows, .events = &events, .startedAt = startedAt};
    showRows();
}

void EventList::showRows()
{
    for (ListRows* list : {&upcomingList_, &pastList_})
        showRows(*list);
    // The list on show is as long as all its rows, made or not.
    const ListRows& shown = upcomingRows_->alpha() > 0 ? upcomingList_ : pastList_;
    const int count = shown.events ? int(shown.events->size()) : 0;
    // 20 rows give 80 * 19 + 60 = 1580; up to 10 rows, or none, stay at the minimum of 800.
    eventListScroll_->setScrollSize({600, std::max(800.0, rowPitch * (count - 1) + 60)});
}

void EventList::showRows(ListRows& list)
{
    // The hidden list shows nothing and takes no touches: its rows stay as they are.
    if (!list.group || list.group->alpha() == 0)
        return;
    const int count = list.events ? int(list.events->size()) : 0;
    // The part of the content in sight: the view starts under the title band, the screen ends at
    // its bottom. A row is made as it comes into sight, and its fades start then.
    const double top = eventListScroll_->contentOffset().y() - 20;
    const double bottom = top + 480 - eventListScroll_->y();
    // With the view at y 55 and an offset of 200, top is 180 and bottom 605: first is ceil(2.25) =
    // 3 and last is floor(7.56) + 1 = 8. The lower bound of 1 covers the negative top at offset 0.
    const int first = std::max(1, int(std::ceil(top / rowPitch)));
    const int last = std::min(count, int(std::floor(bottom / rowPitch)) + 1);
    for (auto made = list.made.begin(); made != list.made.end();) {
        if (made->first < first || made->first > last) {
            made->second->remove();
            // Erasing returns the next entry, which keeps the loop valid.
            made = list.made.erase(made);
        } else {
            ++made;
        }
    }
    // Rows already made are left alone, so their fades run on undisturbed.
    for (int row = first; row <= last; ++row)
        if (!list.made.contains(row)) {
            engine::Group& group = list.group->group();
            list.made.emplace(row, &group);
            makeRow(group, (*list.events)[std::size_t(row - 1)], row, list.startedAt);
        }
}

void EventList::makeRow(engine::Group& rows, const shell::EventSummary& event, int row,
                        qint64 startedAt)
{
    const shell::Fonts& fonts = services_.fonts;
    // Fades start at alpha 0: each of the kind "ms after ms times the row number", counted from
    // the list's start, so that a row made late shows what it would have shown by now.
    auto fadeIn = [this, startedAt, row](engine::Node& node, qint64 step) {
        node.setAlpha(0);
        // Row 3 with step 500 starts fading 1500 ms after startedAt and is opaque at 2000 ms.
        services_.stage.animate(
            node, {.alpha = 1.0, .time = step, .delay = step * row, .startedAt = startedAt});
    };
    const double top = rowPitch * (row - 1);
    const double lift = row == 1 ? -2.5 : 0; // The first row sits a little higher.
    if (row > 1)
        rows.line({.from = {10, top - 24.5}, .to = {310, top - 24.5}, .alpha = 0.5});
    auto& disc =
        rows.image({.image = "blueCircle.png", .at = {34, top + 15 + lift}, .size = {45, 45}});
    if (row > 1)
        fadeIn(disc, 500);
    // Covers the row's width from top to top + 60, leaving 20 points before the next row. Its
    // alpha stays just above 0, as hidden nodes take no touches.
    auto& hit = rows.rect({.at = {160, top + 30}, .size = {320, 60}, .alpha = 0.01});
    hit.setId(QString::number(row));
    hit.onTouch([this, row](const engine::Touch& touch) { return eventListListener(touch, row); });
    rows.image({.image = "tArrow.png", .at = {302.5, top + 15}, .size = {20, 20}});
    fadeIn(rows.text({.text = shell::getMonthFunction(event.timeStartLocal),
                      .at = {35, top + 7.5 + lift},
                      .font = fonts.fontR(10),
                      .colour = rowText}),
           500);
    // Takes the fourth and fifth characters, so a text beginning "05/17" gives "17"; a shorter
    // text gives fewer or none.
    fadeIn(rows.text({.text = event.timeStartLocal.mid(3, 2),
                      .at = {35, top + 20 + lift},
                      .font = fonts.fontR(16),
                      .colour = rowText}),
           300);
    fadeIn(rows.text({.text = shell::serverText(event.name, fonts.fontR(16), textsEnd - nameLeft),
                      .at = {nameLeft, top + 7.5 + lift},
                      .font = fonts.fontR(16),
                      .colour = rowText,
                      .anchor = engine::leftMiddle}),
           300);
    fadeIn(rows.text({.text = cityLine(event, fonts.fontR(12)),
                      .at = {cityLeft, top + 22.5 + lift},
                      .font = fonts.fontR(12),
                      .colour = rowText,
                      .anchor = engine::leftMiddle}),
           500);
}

bool EventList::eventListListener(const engine::Touch& touch, int row)
{
    if (row == 0)
        return true; // The scroll view itself: it scrolls.
    if (rowTap_.follow(*touch.target, touch) == engine::TapRule::Step::Tapped) {
        // The list is hidden before the callback runs, which gets the 1-based row and not a vector
        // index.
        listGroup.setAlpha(0);
        openRace_(showsPast(), row);
    }
    return true;
}

void EventList::buildPastRows()
{
    if (pastBuilt_)
        return;
    pastBuilt_ = true;
    // Fades count from createdAt_, so row 4, whose last fade ends at 2500 ms, appears in full when
    // the first switch comes later than that.
    if (past_ && !past_->empty())
        buildRows(*pastRows, *past_, createdAt_);
    else
        emptyMessage(*pastRows, "No Past Events");
}

void EventList::switchList()
{
    engine::Text& inspireText = *services_.sideMenu.inspireText;
    // The menu text names the target, so it is read before being flipped below.
    const bool toPast = inspireText.text() == pastTitle;
    if (toPast)
        buildPastRows();
    inspireText.setText(toPast ? upcomingTitle : pastTitle);
    upcomingRows_->setAlpha(toPast ? 0 : 1);
    pastRows->setAlpha(toPast ? 1 : 0);
    trevaneLogo999->setText(toPast ? pastTitle : upcomingTitle);
    // Has to follow the alpha changes: a list at alpha 0 is skipped, so rows bound by
    // buildPastRows above are first made here. It also fits the scroll length to the new list.
    showRows();
    // Called last, when the labels, alphas and rows already agree.
    if (switched_)
        switched_(toPast);
}

} // namespace race_hub
