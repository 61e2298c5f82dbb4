#pragma once

namespace engine {
class Group;
}

namespace shell {
struct Services;
}

namespace components {

class SlideViewer;

/// The challenges that earn badges: a faint hint over three challenge slides that swipe
/// sideways, made in `overlay` and ending with it.
SlideViewer& challengeStrip(engine::Group& overlay, shell::Services& services);

} // namespace components
