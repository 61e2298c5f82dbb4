/*
 * Paints a race photo into the destination file and hands the outcome to the caller's callback.
 */
#include "standins/device/photo_library.h"

#include "standins/art/photo.h"
#include "standins/samples.h"

namespace demo {

void SamplePhotoLibrary::take(Kind kind, const QString& destination, const engine::Lifetime& owner,
                              std::function<void(bool delivered)> done)
{
    // Any other kind stops here before painting, and `done` is still passed false.
    const bool delivered =
        kind == Kind::Library &&
        paintPhoto(7, {1200, 900}, sample::demoRunner.number()).save(destination, "JPEG");
    owner.guard(std::move(done))(delivered);
}

} // namespace demo
