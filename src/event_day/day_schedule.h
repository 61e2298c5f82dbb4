#pragma once

#include "event_day/image_list.h"

namespace engine {
class Group;
}

namespace event_day {

class Hub;

/// The weekend's schedule: a list of the three days' images; a tap lays the day's programme
/// over the list, rows of what and when. The back button first closes an open day, then returns
/// to the hub.
class DayScheduleOverlay {
public:
    explicit DayScheduleOverlay(Hub& hub);
    ~DayScheduleOverlay();

    /// The hub panel's schedule button.
    void open();
    void close();
    /// The back button's release.
    void back();

    /// The open day's programme, if any.
    engine::Group* day() const { return day_; }

private:
    void dayImageListener(int index);
    void closeDay();

    Hub& hub_;
    ImageList list_;
    engine::Group* day_ = nullptr;
};

} // namespace event_day
