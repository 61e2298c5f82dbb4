#pragma once

#include "engine/lifetime.h"
#include "platform/text_field.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <array>
#include <functional>
#include <optional>

namespace engine {
class Button;
class Group;
class Line;
class Text;
} // namespace engine

namespace launch {

/// The search for an athlete across the race series: a field in a blue bar over a white page,
/// and up to five results, each with a "Track" button. It lies over everything on the stage.
/// What a Track button does and what Cancel does is the owner's.
class AthleteSearchOverlay {
public:
    static constexpr int rows = 5;
    static constexpr double rowStep = 75;

    /// `onTrack` is told the result id of the row whose Track button was released.
    AthleteSearchOverlay(shell::Services& services,
                         std::function<void(std::optional<qint64>)> onTrack,
                         std::function<void()> onCancel);
    ~AthleteSearchOverlay();
    AthleteSearchOverlay(const AthleteSearchOverlay&) = delete;
    AthleteSearchOverlay& operator=(const AthleteSearchOverlay&) = delete;

    platform::TextField& defaultField() const { return *defaultField_; }
    /// Row `row`'s name, details (where the not-found line also goes) and event, from 1.
    engine::Text& searchNameText(int row) const { return *row_(row).name; }
    engine::Text& searchNameText2(int row) const { return *row_(row).detail; }
    engine::Text& searchNameText3(int row) const { return *row_(row).event; }
    engine::Button& followPerson(int row) const { return *row_(row).track; }
    engine::Line& starLineThing(int row) const { return *row_(row).divider; }
    /// The id of the result shown in row `row`.
    std::optional<qint64> searchNameID(int row) const { return row_(row).id; }

private:
    struct Row {
        engine::Text* name;
        engine::Text* detail;
        engine::Text* event;
        engine::Line* divider;
        engine::Button* track;
        std::optional<qint64> id;
    };
    const Row& row_(int row) const { return rows_.at(std::size_t(row - 1)); }
    void makeRow(int row, const std::function<void(std::optional<qint64>)>& onTrack);
    void athleteSearchFieldListener(platform::TextField::Phase phase);
    void emptyRows();
    void searchAthletes(const QString& name);
    void searchAthleteByName(const shell::Reply<std::vector<shell::RaceResult>>& reply);
    void fill(Row& row, const shell::RaceResult& result);

    shell::Services& services_;
    engine::Group* overlay_;
    std::array<Row, rows> rows_{};
    engine::Text* placeholder_ = nullptr;
    platform::TextField* defaultField_ = nullptr;
    QString submitted_;
    engine::Lifetime lifetime_;
};

} // namespace launch
