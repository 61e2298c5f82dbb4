#pragma once

#include "engine/lifetime.h"
#include "shell/records.h"
#include "shell/services.h"

#include <QString>

#include <functional>
#include <memory>

namespace components {
class FollowToggle;
class ProfileResultPage;
class SideMenuController;
} // namespace components

namespace engine {
class Group;
}

namespace launch {
class LaunchModule;

/// The launch screen's own side menu. Its rows act by their place, whatever they read: row 1
/// brings the events of region 1 to the race hub, row 2 is the daily prize spin, row 3 the
/// profile or, signed out, the sign-in panel, row 5 the logout. What slides aside with it: the
/// event-day hub's content, the launch screen's content and every side-menu panel.
class LaunchMenu {
public:
    /// The region whose events row 1 brings.
    static constexpr int region = 1;

    explicit LaunchMenu(LaunchModule& module);
    ~LaunchMenu();
    LaunchMenu(const LaunchMenu&) = delete;
    LaunchMenu& operator=(const LaunchMenu&) = delete;

    components::SideMenuController& controller() { return *controller_; }

    /// Row 1.
    void regionEvents();
    /// Row 3.
    void storeRow();
    /// Row 5, "Logout": asks first.
    void logout();

    /// A tap on a result row of the profile: the page of `result` (one of the user summary's,
    /// naming its event), built in `page`, which the profile made for it; `retitle` is told the
    /// panel's new title once the result is in.
    void openProfileResult(engine::Group& page, const shell::RaceResult& result,
                           std::function<void(const QString&)> retitle);
    /// The result page's follow toggle, which the page itself never makes: two bare buttons at
    /// (255, 60) of its `profileResultsView`. Null without an open result page.
    components::FollowToggle* makeResultFollowToggle();
    components::FollowToggle* resultFollowToggle() const;
    /// The result page last opened from the profile, while the profile holds it.
    components::ProfileResultPage* profileResult() const;

private:
    /// The logout's "OK": the content alone shows again, before the user is forgotten.
    void showListAlone();

    LaunchModule& module_;
    shell::Services& services_;
    std::unique_ptr<components::SideMenuController> controller_;
    std::unique_ptr<components::ProfileResultPage> profileResult_;
    engine::Lifetime lifetime_;
};

} // namespace launch
