#pragma once

#include "engine/lifetime.h"
#include "race_hub/hub_page.h"
#include "shell/backend.h"

#include <memory>
#include <optional>

namespace engine {
class Button;
class Group;
class Text;
} // namespace engine

namespace race_hub {

class LeaderboardRows;
class LeaderboardSearch;
class RaceHub;
class ResultPage;
class TypeChooser;

/// The ranked results of a finished race, for one event type and one gender, over its race
/// page: two filters, a search by bib or name, and an athlete's result page over it all. Each
/// opening starts on the event's first type, overall. Only the reply to the latest query is
/// shown.
class Leaderboard : public HubPage {
public:
    /// `event`: the details of the open race page.
    Leaderboard(RaceHub& hub, const shell::EventDetails& event);
    ~Leaderboard() override;
    engine::Group* overlayGroup() override { return overlay_; }

    /// Closes an open result page; otherwise the leaderboard itself goes.
    bool back() override;

    engine::Text& findAthleteText() { return *title_; }
    engine::Button& typeFilterButton() { return *typeButton_; }
    engine::Button& genderFilterButton() { return *genderButton_; }
    LeaderboardRows& rows() { return *rows_; }
    LeaderboardSearch& search() { return *search_; }
    ResultPage* resultPage() const { return resultPage_.get(); }
    /// The chooser of many event types, while it is open.
    TypeChooser* typeChooser() const { return typeChooser_.get(); }
    /// Ends with the board.
    const engine::Lifetime& lifetime() const { return lifetime_; }

    /// Shows a ranked reply: its rows, or, when it has none, the offer of another type.
    void resultsByGender(const shell::Reply<shell::RecordList<shell::RaceResult>>& reply);
    /// Lays the result page of `result` over the leaderboard.
    void resultsGroup(const shell::RaceResult& result);

private:
    void GetAwardsByGender(qint64 typeId, const QString& gender);
    void leaderboardFilterListener(const QString& id);
    /// A tapped row: its bib is looked up, and a result found opens its page.
    void leaderboardListener(const QString& bib);
    void chooseType(int index);
    /// A type's name as the type button shows it.
    QString typeLabel(const QString& name) const;
    void chooseGender(int choice);
    void offerTypes(const QString& title, const QString& message, bool withCancel);
    void closeResultPage();

    RaceHub& hub_;
    std::optional<qint64> eventId_;
    /// The type of the latest query; the gender chooser queries with it.
    std::optional<qint64> genderFilterTypeId;
    int queries_ = 0;
    engine::Group* overlay_;
    engine::Text* title_ = nullptr;
    engine::Button* typeButton_ = nullptr;
    engine::Button* genderButton_ = nullptr;
    std::unique_ptr<LeaderboardRows> rows_;
    std::unique_ptr<LeaderboardSearch> search_;
    std::unique_ptr<ResultPage> resultPage_;
    std::unique_ptr<TypeChooser> typeChooser_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
