#pragma once

#include "launch/demo_race_page.h"

namespace engine {
class Node;
}

namespace platform {
class TextField;
}

namespace launch {

class DemoResultForm;

/// The prototype's leaderboard: a search field over three fixed rows of the demo athlete. Any
/// search, an empty one included, shows that athlete's result in place of the rows, once.
class DemoLeaderboard : public DemoOverlay {
public:
    explicit DemoLeaderboard(DemoRacePage& page);
    ~DemoLeaderboard() override;

    platform::TextField& searchField() { return *field_; }
    /// The field's editing ended or its text was submitted.
    void searched();
    /// None before the first search.
    DemoResultForm* resultsGroup() const { return resultsGroup_.get(); }

private:
    void showRows();

    DemoRacePage& page_;
    engine::Group* group_;
    engine::Text* leaderBoard_;
    engine::Node* divider_;
    platform::TextField* field_;
    engine::Group* rows_ = nullptr;
    std::unique_ptr<DemoResultForm> resultsGroup_;
};

} // namespace launch
