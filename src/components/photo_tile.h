#pragma once

#include "engine/button.h"

#include <QImage>

namespace components {

struct PhotoTileSpec {
    QString id{};
    QPointF at{};
    QSizeF size{};
    /// Decoded at the tile's size in pixels.
    QImage photo{};
    /// Art that the photo shows through, centred at `maskSize`; none by default.
    QString mask{};
    QSizeF maskSize{};
    std::function<void()> onRelease{};
    engine::DragAxes dragAxes = engine::DragAxes::Either;
};

/// A tappable photo: a button, centred on its place, that shows a decoded photo.
class PhotoTile : public engine::Button {
public:
    PhotoTile(engine::Group* parent, const PhotoTileSpec& spec);

    const QImage& photo() const { return photo_; }

private:
    QImage photo_;
};

} // namespace components
