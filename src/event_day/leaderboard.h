#pragma once

#include "engine/lifetime.h"
#include "event_day/outside.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Group;
class Image;
class Rect;
class Text;
} // namespace engine

namespace event_day {

class Hub;

/// The leaderboard of the results view: place, bib and time in ten tappable rows for one distance
/// at a time (5k, 10k, or the half, "1/2"), a chooser of three medals for the distance, and a
/// tap on a row opens that athlete's card. While no distance has results it shows a page with
/// the days left until race day and a reload button.
class LeaderboardPanel {
public:
    enum class Distance { FiveK, TenK, Half };
    static constexpr int rowCount = 10;

    explicit LeaderboardPanel(Hub& hub);

    /// The rows are built once they have been.
    bool isBuilt() const { return header_ != nullptr; }
    /// Builds the rows when any distance has results, else the page for the days before the race
    /// if it is not there yet.
    void resultsLoadThingy();

    Distance current() const { return current_; }
    /// The page's reload button; null once the rows are built, or before the page is.
    engine::Button* reloadButton() const { return reload_; }
    bool isChooserOpen() const { return chooserOpen_; }

    static QString labelOf(Distance distance);

private:
    const DistanceLists& listsOf(Distance distance) const;
    bool anyResults() const;
    void downLoadThis();
    void buildPage();
    void buildRows();
    void reload();
    void reloadCheck(bool last);
    void toggleChooser();
    void medalTapped(Distance distance);
    /// The rows show `distance`'s lists, faded across or at once.
    void show(Distance distance, bool fade);
    void changeAtOnce(Distance distance);
    void rowTapped(int row);

    Hub& hub_;
    engine::Group& layer_;
    LeaderboardLists lists_;
    Distance current_ = Distance::FiveK;

    engine::Group* page_ = nullptr;
    engine::Button* reload_ = nullptr;

    engine::Rect* header_ = nullptr;
    engine::Group* rows_ = nullptr;
    engine::Group* rowTexts_ = nullptr;
    engine::Text* label_ = nullptr;
    engine::Image* arrow_ = nullptr;
    std::array<engine::Button*, 3> medals_{};
    bool chooserOpen_ = false;
    std::vector<engine::Text*> places_, bibs_, times_;
    engine::Lifetime lifetime_;
};

} // namespace event_day
