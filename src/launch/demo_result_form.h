#pragma once

#include <memory>

namespace engine {
class Button;
class Group;
} // namespace engine

namespace shell {
struct Services;
}

namespace components {
class FollowToggle;
}

namespace launch {

/// The demo athlete's result, fixed: name, bib, home town, photos, times, ranks, the champion
/// badge and a follow toggle of its own. Nothing on it but the toggle answers a tap.
class DemoResultForm {
public:
    DemoResultForm(engine::Group& parent, shell::Services& services);
    ~DemoResultForm();

    components::FollowToggle& followToggle() { return *followToggle_; }

private:
    engine::Group* group_;
    std::unique_ptr<components::FollowToggle> followToggle_;
};

} // namespace launch
