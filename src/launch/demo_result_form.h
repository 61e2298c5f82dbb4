#pragma once

#include <memory>

namespace engine {
class Button;
class Group;
} // namespace engine

namespace shell {
struct Services;
}

namespace launch {

class FollowToggle;

/// The demo athlete's result, fixed: name, bib, home town, photos, times, ranks, the champion
/// badge and a follow toggle of its own. Nothing on it but the toggle answers a tap.
class DemoResultForm {
public:
    DemoResultForm(engine::Group& parent, shell::Services& services);
    ~DemoResultForm();

    FollowToggle& followToggle() { return *followToggle_; }

private:
    engine::Group* group_;
    std::unique_ptr<FollowToggle> followToggle_;
};

} // namespace launch
