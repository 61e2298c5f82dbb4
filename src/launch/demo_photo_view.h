#pragma once

#include "launch/demo_race_page.h"

#include <QImage>

namespace engine {
class Image;
}

namespace components {
class ShareBar;
}

namespace launch {

/// A photo large above the prototype's share bar: a sample of the app's own, or one the user has
/// just taken or picked, which is neither saved nor sent.
class DemoPhotoView : public DemoOverlay {
public:
    /// Sample `sample` ("1" to "10"), 250 x 250.
    DemoPhotoView(DemoRacePage& page, const QString& sample);
    /// A photo that came back from the camera or the library, 270 x 270.
    DemoPhotoView(DemoRacePage& page, const QImage& photo);
    ~DemoPhotoView() override;

    engine::Image& individualImage() { return *individualImage_; }

private:
    explicit DemoPhotoView(DemoRacePage& page);

    engine::Group* group_;
    engine::Image* individualImage_ = nullptr;
    std::unique_ptr<components::ShareBar> shareBar_;
};

} // namespace launch
