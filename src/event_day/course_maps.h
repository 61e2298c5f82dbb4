#pragma once

#include "event_day/image_list.h"

namespace event_day {

class Hub;

/// The five course maps of the weekend as a list of images; a tap opens the map's document in
/// the system browser. Its back button returns to the hub; the list keeps its place.
class CourseMapList {
public:
    static constexpr int count = 5;

    explicit CourseMapList(Hub& hub);

    /// The "maps" circle.
    void mapLoad();
    void close();
    /// The back button's release.
    void back();

    engine::Button& backButton() const { return list_.backButton(); }

private:
    void mapImageListener(int map);

    Hub& hub_;
    ImageList list_;
};

} // namespace event_day
