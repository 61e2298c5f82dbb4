#pragma once

#include "engine/lifetime.h"
#include "event_day/legacy_server.h"

namespace engine {
class Button;
class Group;
class Image;
class Rect;
} // namespace engine

namespace platform {
class TextField;
}

namespace event_day {

class Hub;

/// The hub's results view: a search field for a bib or a full name over the leaderboard, on the
/// results scroll view, which the information image also uses. A bib found opens its card; a
/// name opens the chooser of the runners found. Its back button also closes the programme.
class ResultsSearch {
public:
    explicit ResultsSearch(Hub& hub);
    ~ResultsSearch();

    /// The results view with a new search field and the leaderboard.
    void resultsLoad();
    /// The back button's release: back to the hub panel.
    void back();
    /// Takes the view away, and its field and back button with it.
    void close();
    void showBackButton();

    /// While the field exists the view counts as open.
    bool hasField() const { return resultsSearchField != nullptr; }
    platform::TextField* field() const { return resultsSearchField; }
    void removeField();
    /// The field slides away to the left and is removed, as the gallery opens.
    void slideFieldAway();
    /// Fades the hub out and leaves for `then`, if the view is still open when the fade ends.
    void leaveThen(std::function<void()> then, bool dropping = false);

    engine::Group& infoLayer() const { return *infoLayer_; }
    engine::Group& boardLayer() const { return *boardLayer_; }
    engine::Button& backButton() const { return *backButton_; }

private:
    void fieldHandler(const QString& text);
    void bibReply(const ResultsReply& reply, int round);
    void nameReply(const ResultsReply& reply, int round);
    void noResultsYet();
    void removeChooser();

    Hub& hub_;
    engine::Group* infoLayer_;
    engine::Group* boardLayer_;
    engine::Button* backButton_;
    engine::Image* mGlass = nullptr;
    engine::Rect* inputBgMain = nullptr;
    platform::TextField* resultsSearchField = nullptr;
    /// The runners that a name found, to choose from, over the whole display.
    engine::Group* chooser_ = nullptr;
    /// Replies to an earlier submission than the latest are dropped.
    int round_ = 0;
    engine::Lifetime lifetime_;
};

} // namespace event_day
