#pragma once

#include "components/own_photo_grid.h"
#include "components/profile_panel.h"
#include "engine/lifetime.h"
#include "shell/backend.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Group;
class ScrollView;
} // namespace engine

namespace components {

/// The profile's view of a user summary with results: a scroll view with a row for each result
/// and, below the last row, the athlete's own photos in three columns, over a banner.
class ProfileResults {
public:
    struct Spec {
        double rowDividerAlpha = 0.5;
        std::function<void()> onBanner{};
        std::function<void(const ProfileRow& row)> onRow{};
        std::function<void(const QString& tileId)> onPhoto{};
    };

    /// Lays itself out in `content` and asks for the own photos at once.
    ProfileResults(engine::Group& content, shell::Services& services, PhotoServices photos,
                   const std::vector<shell::RaceResult>& results, Spec spec);
    ~ProfileResults();
    ProfileResults(const ProfileResults&) = delete;
    ProfileResults& operator=(const ProfileResults&) = delete;

    engine::ScrollView& ProfileListScrollGroup() { return *scroll_; }
    const std::vector<ProfileRow>& rows() const { return rows_; }
    /// The own photos' slots: their squares, and the tile each holds.
    TileSlots& placeHolderTableAll() { return grid_->placeHolderTableAll(); }
    OwnPhotoGrid& grid() { return *grid_; }

    /// The centre of photo slot `number` (from 1) in the scroll view's content.
    static QPointF slotCentre(int number, int resultRows)
    {
        return OwnPhotoGrid::slotCentre(number, resultRows);
    }

private:
    /// Above the rows.
    static inline const QString profilePumpText =
        QStringLiteral("Check your results. You're crushin it!");

    void makeRow(int number, const shell::RaceResult& result);
    void photosOfProfile(const shell::Reply<std::vector<shell::RaceImage>>& reply);

    shell::Services& services_;
    Spec spec_;
    engine::ScrollView* scroll_ = nullptr;
    std::vector<ProfileRow> rows_;
    std::unique_ptr<OwnPhotoGrid> grid_;
    engine::Lifetime lifetime_;
};

} // namespace components
