/*
 * Shows the results of one distance at a time in the board layer of the results view, or a waiting
 * page while no distance has results. resultsLoadThingy() picks between the two; once buildRows()
 * has replaced the page with the table, show() rewrites the table's texts. downLoadThis() only
 * replaces lists_ and redraws nothing, so new results reach the screen when a later check or tap
 * reads them. current_ is the distance on screen, and a row tap finds its bib through it.
 */
#include "event_day/leaderboard.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "event_day/hub.h"
#include "event_day/layout_rules.h"
#include "event_day/module.h"
#include "event_day/palette.h"
#include "event_day/performance_card.h"
#include "event_day/result_search.h"
#include "event_day/results_view.h"
#include "platform/activity.h"
#include "platform/alerts.h"
#include "platform/text_field.h"
#include "shell/fonts.h"

namespace event_day {
namespace {

constexpr double rowPitch = 45;
// Where the place, bib and time texts begin across a row, shared by the headings and the entries
// so that they line up.
constexpr std::array<double, 3> columns{40, 100, 175};
constexpr qint64 checkTime = 1000;

} // namespace

LeaderboardPanel::LeaderboardPanel(Hub& hub) : hub_(hub), layer_(hub.results().boardLayer()) {}

QString LeaderboardPanel::labelOf(Distance distance)
{
    switch (distance) {
    case Distance::FiveK:
        return QStringLiteral("5k");
    case Distance::TenK:
        return QStringLiteral("10k");
    case Distance::Half:
        return QStringLiteral("1/2");
    }
    return {};
}

// The reference points into lists_, which a download overwrites as a whole; don't keep it for use
// in a later callback.
const DistanceLists& LeaderboardPanel::listsOf(Distance distance) const
{
    switch (distance) {
    case Distance::TenK:
        return lists_.tenK;
    case Distance::Half:
        return lists_.half;
    case Distance::FiveK:
        break;
    }
    return lists_.fiveK;
}

bool LeaderboardPanel::anyResults() const
{
    return lists_.fiveK.hasResults() || lists_.tenK.hasResults() || lists_.half.hasResults();
}

// The lists change when the callback runs, so callers look at them again later instead of right
// after this call.
void LeaderboardPanel::downLoadThis()
{
    hub_.module().outside.leaderboard.refill(
        lifetime_, [this](const LeaderboardLists& lists) { lists_ = lists; });
}

void LeaderboardPanel::resultsLoadThingy()
{
    if (anyResults())
        buildRows();
    else if (!page_)
        buildPage();
}

void LeaderboardPanel::buildPage()
{
    const shell::Fonts& fonts = hub_.services().fonts;
    // Everything on the page goes into one group, so buildRows() can take it away with a single
    // remove().
    page_ = &layer_.group();
    page_->rect({.at = {160, 20}, .size = {260, 480}, .anchor = {0.5, 0}, .fill = palette::dBlue});
    page_->image(
        {.image = "noResultsBG.png", .at = {160, 70}, .size = {300, 275}, .anchor = {0.5, 0}});
    reload_ = &page_->button({.id = "reload",
                              .at = {160, 230},
                              .size = {126, 42},
                              .anchor = {0.5, 0},
                              .image = "reloadButon.png",
                              .onRelease = [this] { reload(); }});
    const auto line = [&](const QString& text, double y, engine::Font font) {
        page_->text({.text = text, .at = {160, y}, .font = font, .colour = Qt::white});
    };
    line("Leaderboard", 40, fonts.fontB(16));
    line("No Results Yet!", 150, fonts.fontR(16));
    line(raceDayCountdown(hub_.services().clock.dateTime().date().dayOfYear()), 180,
         fonts.fontB(16));
    // Holds the page still; buildRows() lifts the lock when there are rows to scroll.
    hub_.resultsScrollView().setVerticalLocked(true);
}

void LeaderboardPanel::reload()
{
    hub_.services().activity.setOn(true);
    downLoadThis();
    hub_.services().clock.after(
        checkTime, [this] { reloadCheck(false); }, lifetime_);
}

// The first check comes 1000 after the reload and the last one 1000 after that. Each way out
// except the one that sets the second timer turns the activity indicator off, and a new branch
// must do so too.
void LeaderboardPanel::reloadCheck(bool last)
{
    platform::ActivityIndicator& activity = hub_.services().activity;
    if (anyResults()) {
        buildRows();
        activity.setOn(false);
    } else if (!last) {
        hub_.services().clock.after(
            checkTime, [this] { reloadCheck(true); }, lifetime_);
    } else {
        activity.setOn(false);
        hub_.services().alerts.show({.title = "No Results", .message = "Try again later"});
    }
}

void LeaderboardPanel::buildRows()
{
    // resultsLoadThingy() and reloadCheck() come here whenever there are results, but the nodes
    // may be made only once.
    if (isBuilt())
        return;
    // There is no page if results were in at the first visit. The reload button was part of the
    // page, so both pointers are cleared together.
    if (page_)
        page_->remove();
    page_ = nullptr;
    reload_ = nullptr;
    engine::ScrollView& view = hub_.resultsScrollView();
    view.setVerticalLocked(false);
    // The first distance with results, shortest first: if only the half marathon has any, the
    // table opens on it. Callers have made sure that at least one has.
    for (const Distance distance : {Distance::FiveK, Distance::TenK, Distance::Half})
        if (listsOf(distance).hasResults()) {
            current_ = distance;
            break;
        }

    const shell::Fonts& fonts = hub_.services().fonts;
    layer_.rect({.at = {160, 98}, .size = {270, 25}, .anchor = {0.5, 0}, .fill = palette::lBlue});
    // Added before the header, so that the header lies over the rows and over the medals that
    // toggleChooser() puts into this group.
    rows_ = &layer_.group({.at = {0, -30}});
    header_ = &layer_.rect(
        {.at = {160, 20}, .size = {248, 45}, .anchor = {0.5, 0}, .fill = palette::dBlue});
    layer_.text(
        {.text = "Leaderboard", .at = {160, 30}, .font = fonts.fontB(16), .colour = Qt::white});
    label_ = &layer_.text({.text = labelOf(current_),
                           .at = {40, 55},
                           .font = fonts.fontM(18),
                           .colour = Qt::white,
                           .anchor = engine::leftMiddle});
    label_->setId("finalTimesText");
    arrow_ = &layer_.image({.image = "downArrow.png", .at = {85, 55}, .size = {15, 15}});
    arrow_->setId("downButton");
    // An almost invisible area behind one tap action with the label and the arrow, so that the gap
    // between those two small targets also opens the chooser.
    auto& chooserArea = layer_.rect({.at = {65, 47.5}, .size = {60, 30}, .alpha = 0.01});
    chooserArea.setId("downButtonCover");
    for (engine::Node* opener : std::initializer_list<engine::Node*>{label_, arrow_, &chooserArea})
        engine::onTap(
            *opener, [this] { toggleChooser(); }, engine::TapRule(engine::DragAxes::Either, &view));

    const char* headings[] = {"Place", "Bib #", "Time"};
    for (std::size_t column = 0; column < 3; ++column)
        rows_->text({.text = headings[column],
                     .at = {columns[column], 110},
                     .font = fonts.fontR(16),
                     .colour = Qt::white,
                     .anchor = engine::leftMiddle});
    for (const double y : {190.0, 280.0, 370.0, 460.0})
        rows_->image({.image = "shadow4.png", .at = {160, y}, .size = {290, 150}});
    // Beneath the rows' touch areas: a text over an area would take its taps for the list.
    rowTexts_ = &rows_->group();
    // The touch rows are fixed in number, while the texts follow the lists. Row 1 lies at y 147
    // with its texts at 145, and both step by rowPitch, which keeps a tap on the entry it seems to
    // hit.
    for (int row = 1; row <= rowCount; ++row) {
        const double y = 102 + rowPitch * row;
        auto& arrow = rows_->image({.image = "leaderButton.png",
                                    .at = {260, y},
                                    .size = {15, 15},
                                    .anchor = engine::leftMiddle});
        arrow.setId(QStringLiteral("leaderbutton%1").arg(row));
        auto& area = rows_->rect(
            {.at = {20, y}, .size = {280, 40}, .anchor = engine::leftMiddle, .alpha = 0.01});
        area.setId(QStringLiteral("myRectangle%1").arg(row));
        for (engine::Node* target : std::initializer_list<engine::Node*>{&arrow, &area})
            engine::onTap(
                *target, [this, row] { rowTapped(row); },
                engine::TapRule(engine::DragAxes::Either, &view));
    }
    // Comes after label_ and rowTexts_ are made, as show() writes to both. Nothing is on screen
    // yet, so there is nothing to fade.
    show(current_, false);
    // The list's end: invisible, as the other lists' ends are. Drawn, it lay over the texts of a
    // list longer than the ten rows.
    rows_->rect({.at = {160, 590}, .size = {248, 38}, .anchor = {0.5, 0}, .alpha = 0});
}

void LeaderboardPanel::show(Distance distance, bool fade)
{
    current_ = distance;
    label_->setText(labelOf(distance));
    const DistanceLists& lists = listsOf(distance);
    const shell::Fonts& fonts = hub_.services().fonts;
    engine::Stage& stage = hub_.services().stage;
    // Fills one column and keeps its text nodes for reuse. With 7 nodes and a list of 4, entries 5
    // to 7 are blanked; a list of 9 after that reuses the 7 and makes 2 more. Each column goes by
    // its own list's length, so the three may differ.
    const auto column = [&](std::vector<engine::Text*>& texts, std::size_t index, int count,
                            const std::function<QString(int)>& textOf) {
        // Texts for every entry, made as needed; those past the lists' end read nothing.
        const int needed = std::max(count, int(texts.size()));
        for (int entry = 1; entry <= needed; ++entry) {
            const QString text = entry <= count ? textOf(entry) : QString();
            // Entries are visited in order, so a missing node is the very next one to append, and
            // index entry - 1 exists afterwards.
            if (entry > int(texts.size()))
                texts.push_back(&rowTexts_->text({.at = {columns[index], 100 + rowPitch * entry},
                                                  .font = {fonts.system, 16, 700},
                                                  .colour = Qt::white,
                                                  .anchor = engine::leftMiddle}));
            engine::Text* shown = texts[std::size_t(entry - 1)];
            if (!fade) {
                shown->setText(text);
                continue;
            }
            // The text is swapped at the end of the fade-out, while it can't be seen; set earlier,
            // the new words would fade away in place of the old. It is captured by value because
            // the lists may have been replaced by then.
            stage.animate(*shown, {.alpha = 0.0, .time = 300, .onComplete = [&stage, shown, text] {
                                       shown->setText(text);
                                       stage.animate(*shown, {.alpha = 1.0, .time = 300});
                                   }});
        }
    };
    // The place shown is the entry's position, counted from 1; of lists.places only the length is
    // used.
    column(places_, 0, int(lists.places.size()), [](int entry) { return QString::number(entry); });
    column(bibs_, 1, int(lists.bibs.size()), [&lists](int entry) { return lists.bibs[entry - 1]; });
    column(times_, 2, int(lists.times.size()),
           [&lists](int entry) { return lists.times[entry - 1]; });
}

void LeaderboardPanel::toggleChooser()
{
    engine::Stage& stage = hub_.services().stage;
    if (!chooserOpen_) {
        // The medals are made at the first opening and all together, so testing the first one is
        // enough.
        if (!medals_[0]) {
            const std::array<std::pair<const char*, const char*>, 3> looks{
                {{"5kmedal.png", "fiveKMedal"},
                 {"10kmedal.png", "tenKMedal"},
                 {"HalfMedal.png", "MarMedal"}}};
            for (std::size_t index = 0; index < 3; ++index) {
                // Relies on the enumerators' values 0, 1 and 2 matching the order of looks;
                // reordering either would put a medal's picture on another distance.
                const auto distance = Distance(index);
                medals_[index] =
                    &rows_->button({.id = looks[index].second,
                                    .at = {60.0 + 100 * index, 35 + 30},
                                    .size = {60, 60},
                                    .alpha = 0,
                                    .image = looks[index].first,
                                    .onRelease = [this, distance] { medalTapped(distance); }});
            }
        }
        for (engine::Button* medal : medals_)
            stage.animate(*medal, {.alpha = 1.0, .time = 500});
        // The medals are children of rows_ and move with it: open, their centres stand at 65 + 35
        // = 100.
        stage.animate(*rows_, {.y = 35.0, .time = 500});
        chooserOpen_ = true;
    } else {
        stage.animate(*rows_, {.y = -25.0, .time = 500, .onComplete = [this] {
                                   for (engine::Button* medal : medals_)
                                       medal->setAlpha(0);
                               }});
        for (engine::Button* medal : medals_)
            stage.animate(*medal, {.alpha = 0.0, .time = 300});
        chooserOpen_ = false;
    }
    // The arrow keeps its own state in its rotation. It flips once per call, as chooserOpen_ does,
    // and that keeps the two in step.
    arrow_->setRotation(arrow_->rotation() == 0 ? -180 : 0);
}

void LeaderboardPanel::medalTapped(Distance distance)
{
    if (listsOf(distance).hasResults()) {
        show(distance, true);
        return;
    }
    // Started before the question is put, so the lists may be in by the time the alert is answered
    // and changeAtOnce() looks.
    downLoadThis();
    hub_.services().alerts.show({.title = "No " + labelOf(distance) + " Results Yet",
                                 .message = "Try Again?",
                                 .buttons = {"OK", "Later"},
                                 .onChoice = lifetime_.guard([this, distance](int choice) {
                                     if (choice == 1)
                                         changeAtOnce(distance);
                                 })});
}

// Looks at the lists as they now are and starts no download of its own; a further try begins with
// another tap on the medal.
void LeaderboardPanel::changeAtOnce(Distance distance)
{
    if (listsOf(distance).hasResults())
        show(distance, false);
    else
        hub_.services().alerts.show(
            {.title = "Still no results!", .message = "Try in a few minutes!"});
}

void LeaderboardPanel::rowTapped(int row)
{
    const QStringList& bibs = listsOf(current_).bibs;
    // With 7 bibs in the list, rows 8 and up still have touch areas and end here.
    if (row > bibs.size())
        return; // A row without a bib has nothing to look up.
    // Copied out of the list, since the reply's callback needs the bib after lists_ may have
    // changed.
    const QString bib = bibs[row - 1];
    ResultsSearch& results = hub_.results();
    hub_.module().legacy.lookUpBib(bib, lifetime_, [this, bib](const ResultsReply& reply) {
        // The order matters: an error is dealt with first, then a reply without a find, and only
        // after both is reply.table dereferenced.
        if (reply.isError) {
            cannotConnect(hub_.services().alerts);
            return;
        }
        if (!reply.found()) {
            hub_.services().alerts.show(
                {.title = "We are waiting for more stats on bib # " + bib + "!",
                 .message = "Try again soon! ",
                 .buttons = {"Thanks"}});
            return;
        }
        // Written before the card is opened, because the CardEntry passed on is a default one and
        // carries neither the bib nor the table.
        hub_.module().store.saveTable(*reply.table, Module::handOverFile);
        hub_.results().leaveThen([this] { hub_.openCard(CardEntry{}); }, true);
    });
    // Follows the request without waiting for its outcome. The search field may not exist, hence
    // the test.
    if (platform::TextField* field = results.field())
        field->unfocus();
}

} // namespace event_day
