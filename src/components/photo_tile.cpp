/*
 * Builds a button that shows an already decoded photo, through a mask when the spec names one, and
 * keeps the photo so that photo() can hand it out.
 */
#include "components/photo_tile.h"

#include "engine/art.h"
#include "engine/image.h"

namespace components {

PhotoTile::PhotoTile(engine::Group* parent, const PhotoTileSpec& spec)
    : Button(parent, {.id = spec.id,
                      .at = spec.at,
                      .size = spec.size,
                      .onRelease = spec.onRelease,
                      .dragAxes = spec.dragAxes}),
      photo_(spec.photo)
{
    engine::Image& shown = image({.size = spec.size});
    shown.setPicture(std::make_shared<engine::RasterPicture>(photo_));
    if (!spec.mask.isEmpty())
        shown.setMask(spec.mask, spec.maskSize);
}

} // namespace components
