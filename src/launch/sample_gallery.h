#pragma once

#include "components/device_photo.h"
#include "launch/demo_race_page.h"

namespace launch {

/// All ten sample photos in a scroll view of two columns, with a camera and a library button
/// under it. A tile opens its photo and a button the photo that comes back, each large with the
/// share bar; the buttons stay, and the tiles hide until the page shows again.
class SampleGallery : public DemoOverlay {
public:
    static constexpr int samples = 10;
    static constexpr const char* pickedFile = "prototypePhoto.png";

    explicit SampleGallery(DemoRacePage& page);
    ~SampleGallery() override;

    engine::ScrollView& EventListScrollGroup() { return *eventListScrollGroup_; }
    /// The tiles by number, 1 to 10.
    engine::Button& placeHolder(int number) { return *placeHolderTable[number - 1]; }

private:
    /// A released tile: the tiles hide under the sample's photo view.
    void photoIconEvent99(const QString& sample);
    void take(components::DevicePhoto::Source source);

    DemoRacePage& page_;
    engine::Group* group_;
    engine::ScrollView* eventListScrollGroup_;
    std::vector<engine::Button*> placeHolderTable;
    /// Shown large, never kept; one still being taken or picked ends with the gallery.
    components::DevicePhoto picked_;
};

} // namespace launch
