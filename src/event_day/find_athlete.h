#pragma once

#include "engine/lifetime.h"
#include "event_day/legacy_server.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Group;
class Node;
class Text;
} // namespace engine

namespace platform {
class TextField;
}

namespace event_day {

class Hub;

/// "find an athlete": one field for a bib or a full name over the hub. A search shows the
/// athlete's result card, whose arrow opens the performance card, and how many photos of what
/// was typed there are; several runners of one name are chosen from a list first. Its back
/// button closes it and what was opened from it.
class FindAthletePanel {
public:
    explicit FindAthletePanel(Hub& hub);
    ~FindAthletePanel();

    void open();
    /// Takes the panel away without going back to the hub.
    void close();
    /// The back button's release.
    void back();
    /// The panel group goes, the back button stays; the photo arrow and the card's arrow do so.
    void removePanel();
    void hidePhotosLabel();

    bool isOpen() const { return findAthleteGroup != nullptr; }
    platform::TextField* field() const { return searchRunnerField; }
    engine::Button& backButton() const { return *backButton_; }

private:
    void submit(const QString& text);
    void bibReply(const ResultsReply& reply);
    void nameReply(const ResultsReply& reply);
    /// The result card, of `runner`'s own fields; `nameForm` is that of a name search.
    void showCard(const LegacyBibResult& runner, bool nameForm, const QVariant& idY);
    void noAthleteInfo(const QString& button);
    /// The name card of the runner at `index`, from 1, of the last name search's list.
    void doThisNow(int index);

    Hub& hub_;
    engine::Button* backButton_;
    engine::Group* findAthleteGroup = nullptr;
    platform::TextField* searchRunnerField = nullptr;
    engine::Group* card_ = nullptr;
    std::array<engine::Node*, 3> labels_{};
    engine::Group* chooser_ = nullptr;
    /// Ends with each search: the answers to an earlier one are dropped.
    std::unique_ptr<engine::Lifetime> search_;
    /// The runners that the last name search found, for the chooser.
    std::vector<LegacyBibResult> bibData;
};

} // namespace event_day
