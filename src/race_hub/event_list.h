#pragma once

#include "engine/tap_rule.h"
#include "shell/records.h"
#include "shell/services.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
struct Font;
class Group;
class Node;
class Rect;
class ScrollView;
class Text;
struct Touch;
} // namespace engine

namespace race_hub {

/// The first screen of the hub: a title band over one scroll list that holds the upcoming and
/// the past events, one of them visible at a time. Built once; the lists are never fetched again.
class EventList {
public:
    /// Told which list a tapped row belongs to and its 1-based index.
    using OpenRace = std::function<void(bool past, int index)>;

    EventList(shell::Services& services, engine::Group& group,
              std::vector<shell::EventSummary> upcoming,
              std::shared_ptr<const std::vector<shell::EventSummary>> past, OpenRace openRace);

    /// Side-menu row 1: shows the other list, keeping the scroll position.
    void switchList();
    /// Told after each switch whether the past list shows now; one listener, none when empty.
    void whenSwitched(std::function<void(bool past)> listener) { switched_ = std::move(listener); }
    /// Makes the brand title again, where it was, when it is absent.
    void makeTitle();
    void removeTitle();
    bool hasTitle() const { return listTitleText != nullptr; }

    bool showsPast() const;
    /// Shows `events` as the upcoming list in a new scroll view under a region's button, with
    /// the rows' fade-ins; the past list stays for the switch.
    void showRegion(std::vector<shell::EventSummary> events);
    /// The title band, in the colour of the region on show.
    engine::Rect& regionRectangle() { return *regionRectangle_; }
    engine::ScrollView& eventListScroll() { return *eventListScroll_; }
    engine::Group& upcomingRows() { return *upcomingRows_; }
    const std::vector<shell::EventSummary>& raceDataTableDL() const { return upcoming_; }
    /// Null when there are no past events.
    const std::vector<shell::EventSummary>* raceDataTableDL2() const { return past_.get(); }

    /// The row's city and start: "Boston | 07:30:AM", in the device's time zone, the city cut
    /// to the row in `font` and isolated from the start beside it.
    static QString cityLine(const shell::EventSummary& event, const engine::Font& font);

private:
    engine::ScrollView& makeScroll(double top);
    /// Lays `events` out in `rows`: their rows are made as they come into sight.
    void buildRows(engine::Group& rows, const std::vector<shell::EventSummary>& events,
                   qint64 startedAt);
    /// Row `row` (from 1) of `events`, with its fades as they stand, counted from `startedAt`.
    void makeRow(engine::Group& group, const shell::EventSummary& event, int row, qint64 startedAt);
    void emptyMessage(engine::Group& rows, const QString& text);
    /// The past list is built when it first shows: until then the upcoming list is all there
    /// is to see, and the start-up paints it sooner. Its fades count from the list's start.
    void buildPastRows();
    bool eventListListener(const engine::Touch& touch, int row);
    /// Makes the rows of the list on show that are in sight, or nearly, and drops the others.
    void showRows();

    /// One list's rows: only those in sight exist.
    struct ListRows {
        engine::Group* group = nullptr;
        const std::vector<shell::EventSummary>* events = nullptr;
        qint64 startedAt = 0;
        /// Each row's own group, by row number from 1.
        std::map<int, engine::Group*> made;
    };
    void showRows(ListRows& list);
    ListRows& rowsOf(engine::Group& group)
    {
        return &group == pastRows ? pastList_ : upcomingList_;
    }

    shell::Services& services_;
    engine::Group& listGroup;
    std::vector<shell::EventSummary> upcoming_;
    std::shared_ptr<const std::vector<shell::EventSummary>> past_;
    OpenRace openRace_;
    engine::ScrollView* eventListScroll_ = nullptr;
    engine::Group* upcomingRows_ = nullptr;
    engine::Group* pastRows = nullptr;
    engine::Text* listTitleText = nullptr;
    engine::Text* trevaneLogo999 = nullptr;
    engine::Rect* regionRectangle_ = nullptr;
    qint64 createdAt_;
    bool pastBuilt_ = false;
    ListRows upcomingList_;
    ListRows pastList_;
    /// The row under the finger: a tap opens its race, a drag scrolls the list.
    engine::TapRule rowTap_;
    std::function<void(bool past)> switched_;
};

} // namespace race_hub
