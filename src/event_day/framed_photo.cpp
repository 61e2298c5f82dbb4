/*
 * Fixes a photo's frame from the size that its file states, before the image is shown in it.
 */
#include "event_day/framed_photo.h"

#include "engine/image.h"
#include "event_day/module.h"

#include <QImageReader>

namespace event_day {

engine::Image& framedPhoto(Module& module, engine::Group& parent, const QString& path,
                           double centreY)
{
    const QSize stored = QImageReader(path).size();
    const double width = 0.9 * 320;
    // A 3000 by 2000 photo gives 288 * 2000 / 3000 = 192. The width is a double, so nothing is
    // lost to integer division.
    const double height = stored.isValid() && stored.width() > 0
                              ? width * stored.height() / stored.width()
                              : width * 0.75;
    auto& photo = parent.image({.at = {160, centreY}, .size = {width, height}});
    photo.setMask("maskDetail5.png", {288, 230});
    module.showFile(photo, path);
    return photo;
}

} // namespace event_day
