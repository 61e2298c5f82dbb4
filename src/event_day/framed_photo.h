#pragma once

#include <QString>

namespace engine {
class Group;
class Image;
} // namespace engine

namespace event_day {

class Module;

/// The photo in the file at `path` as the photo pages frame it: nine tenths of the screen wide in
/// its own proportions (4:3 when they cannot be read), under the detail mask, centred at `centreY`.
engine::Image& framedPhoto(Module& module, engine::Group& parent, const QString& path,
                           double centreY);

} // namespace event_day
