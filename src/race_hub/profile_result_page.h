#pragma once

#include "engine/lifetime.h"
#include "shell/backend.h"

#include <functional>
#include <memory>

namespace components {
class PhotoTiles;
class ResultSheet;
} // namespace components

namespace engine {
class Group;
}

namespace race_hub {

class RaceHub;

/// One of the signed-in athlete's own results, looked up anew by its event's name and its bib
/// and laid out as a result page, with the count of the athlete's photos of that event and the
/// first three of them. Until the lookup answers, the page is an empty group; a lookup that
/// finds nothing leaves it so. It has no claim and no control that closes it.
class ProfileResultPage {
public:
    /// `row`: a result of the user's summary, which names its event.
    ProfileResultPage(RaceHub& hub, engine::Group& parent, const shell::RaceResult& row);
    ~ProfileResultPage();
    ProfileResultPage(const ProfileResultPage&) = delete;
    ProfileResultPage& operator=(const ProfileResultPage&) = delete;

    /// Everything the page shows lies in it; a panel may take it into its own group.
    engine::Group& profileResultsView() { return *group_; }
    /// Told the title that the panel above the page shows once the result is in ("Results").
    void onRetitle(std::function<void(const QString&)> retitle) { retitle_ = std::move(retitle); }
    /// Null until the lookup has found the result.
    components::ResultSheet* sheet() const { return sheet_.get(); }

private:
    void resultsByBib(const shell::Reply<std::optional<shell::RaceResult>>& reply);
    void resultsGroup(const shell::RaceResult& result);
    void photosByEventAndBib(const shell::Reply<std::vector<shell::RaceImage>>& reply,
                             const shell::RaceResult& result);

    RaceHub& hub_;
    shell::RaceResult row_;
    engine::Group* group_;
    std::weak_ptr<void> groupAlive_;
    std::function<void(const QString&)> retitle_;
    std::unique_ptr<components::ResultSheet> sheet_;
    std::unique_ptr<components::PhotoTiles> tiles_;
};

} // namespace race_hub
