#pragma once

#include "shell/records.h"

#include <memory>
#include <optional>

namespace components {
class FollowToggle;
class ResultSheet;
} // namespace components

namespace engine {
class Group;
struct Touch;
} // namespace engine

namespace race_hub {

class AthletePhotoDetail;
class AthletePhotos;
class RaceHub;

/// One athlete's result in the leaderboard's event, over the leaderboard: the circles, the
/// claim button, the athlete's photos and the upload bar. A tapped photo opens in its detail.
class ResultPage {
public:
    /// `eventName` heads the circles; `eventId` is the event of the photos and of an upload.
    ResultPage(RaceHub& hub, engine::Group& overlay, const shell::RaceResult& result,
               std::optional<qint64> eventId, const QString& eventName);
    ~ResultPage();
    ResultPage(const ResultPage&) = delete;
    ResultPage& operator=(const ResultPage&) = delete;

    const shell::RaceResult& result() const { return result_; }
    components::ResultSheet& sheet() { return *sheet_; }
    AthletePhotoDetail* photoDetail() const { return detail_.get(); }
    /// What a tap on the tile `tileId` does.
    void openPhoto(const QString& tileId);
    /// The follow toggle's two bare buttons, at the top right, which the page itself never
    /// makes.
    components::FollowToggle& makeFollowToggle();
    components::FollowToggle* followToggle() const { return follow_.get(); }

private:
    /// The scroll view's own background: a touch there does nothing, and goes no further.
    bool resultPageListener(const engine::Touch& touch);

    RaceHub& hub_;
    shell::RaceResult result_;
    engine::Group* group_;
    std::unique_ptr<components::ResultSheet> sheet_;
    std::unique_ptr<AthletePhotos> photos_;
    std::unique_ptr<AthletePhotoDetail> detail_;
    std::unique_ptr<components::FollowToggle> follow_;
};

} // namespace race_hub
