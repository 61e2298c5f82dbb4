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
/// search, an empty one included, shows that athlete's result in place of the rows, once. A
/// board without rows says that nothing is posted yet, and a search there finds nothing.
class DemoLeaderboard : public DemoOverlay {
public:
    /// One ranked line: the athlete's name over gender, age and time.
    struct Row {
        QString name;
        QString line;
    };

    /// The demo athlete three times.
    static std::vector<Row> demoRows();

    explicit DemoLeaderboard(DemoRacePage& page, std::vector<Row> rows = demoRows());
    ~DemoLeaderboard() override;

    platform::TextField& searchField() { return *field_; }
    /// The field's editing ended or its text was submitted.
    void searched();
    /// None before the first search.
    DemoResultForm* resultsGroup() const { return resultsGroup_.get(); }
    /// "Nothing to see here!" in place of the rows, on a board without any.
    engine::Group* emptyForm() const { return emptyForm_; }

private:
    void showRows(const std::vector<Row>& rows);
    void showEmptyForm();

    DemoRacePage& page_;
    engine::Group* group_;
    engine::Text* leaderBoard_;
    engine::Node* divider_;
    platform::TextField* field_;
    engine::Group* rows_ = nullptr;
    engine::Group* emptyForm_ = nullptr;
    std::unique_ptr<DemoResultForm> resultsGroup_;
};

} // namespace launch
