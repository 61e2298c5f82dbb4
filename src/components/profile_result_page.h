#pragma once

#include "components/photo_tiles.h"
#include "engine/lifetime.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <functional>
#include <memory>

namespace engine {
class Group;
}

namespace components {

class FollowToggle;
class ResultSheet;

/// How one screen's page of the athlete's own result differs from another's.
struct ProfileResultSpec {
    PhotoServices photos;
    /// The upload bar: a photo of the result's event, when the result names one.
    std::function<void(std::optional<qint64> eventId)> onUpload;
    /// A tap on a photo tile, "image" + the photo's id; without it the tiles do nothing.
    std::function<void(const QString& tileId)> onPhoto{};
};

/// One of the signed-in athlete's own results, looked up anew by its event's name and its bib
/// and laid out as a result page, with the count of the athlete's photos of that event and the
/// first three of them. Until the lookup answers, the page is an empty group; a lookup that
/// finds nothing leaves it so. It has no claim and no control that closes it.
class ProfileResultPage {
public:
    /// `row`: a result of the user's summary, which names its event.
    ProfileResultPage(shell::Services& services, engine::Group& parent,
                      const shell::RaceResult& row, ProfileResultSpec spec);
    ~ProfileResultPage();
    ProfileResultPage(const ProfileResultPage&) = delete;
    ProfileResultPage& operator=(const ProfileResultPage&) = delete;

    /// Everything the page shows lies in it; a panel may take it into its own group.
    engine::Group& profileResultsView() { return *profileResultsView_; }
    /// Told the title that the panel above the page shows once the result is in ("Results").
    void onRetitle(std::function<void(const QString&)> retitle) { retitle_ = std::move(retitle); }
    /// Null until the lookup has found the result.
    ResultSheet* sheet() const { return sheet_.get(); }
    /// The follow toggle's two bare buttons, at the top right of the page, which the page
    /// itself never makes; null once the page has gone.
    FollowToggle* makeFollowToggle();
    FollowToggle* followToggle() const { return follow_.get(); }

private:
    void resultsByBib(const shell::Reply<std::optional<shell::RaceResult>>& reply);
    void resultsGroup(const shell::RaceResult& result);
    void photosByEventAndBib(const shell::Reply<std::vector<shell::RaceImage>>& reply,
                             const shell::RaceResult& result);

    shell::Services& services_;
    ProfileResultSpec spec_;
    shell::RaceResult row_;
    engine::Group* profileResultsView_;
    std::weak_ptr<void> groupAlive_;
    std::function<void(const QString&)> retitle_;
    std::unique_ptr<ResultSheet> sheet_;
    std::unique_ptr<PhotoTiles> tiles_;
    std::unique_ptr<FollowToggle> follow_;
};

} // namespace components
