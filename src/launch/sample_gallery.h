#pragma once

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

    engine::ScrollView& eventListScrollGroup() { return *eventListScrollGroup_; }
    /// The tiles by number, 1 to 10.
    engine::Button& placeHolder(int number) { return *placeHolderTable_[number - 1]; }

private:
    enum class Source { Camera, Library };
    void take(Source source);
    void delivered();

    DemoRacePage& page_;
    engine::Group* group_;
    engine::ScrollView* eventListScrollGroup_;
    std::vector<engine::Button*> placeHolderTable_;
    /// Ends a photo still being taken or picked, with the gallery.
    engine::Lifetime taking_;
};

} // namespace launch
