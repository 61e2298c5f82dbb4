#include "launch/profile_photo_picker.h"

#include "components/profile_panel.h"
#include "components/profile_results.h"
#include "components/share_bars.h"
#include "engine/art.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"

namespace launch {
namespace {

const QSizeF photoSize{320, 320};

} // namespace

ProfilePhotoPicker::ProfilePhotoPicker(shell::Services& services, components::ProfilePanel& panel,
                                       components::PhotoDecoder& decoder)
    : services_(services),
      panel_(panel),
      // Where the photo waits between the camera or library and the screen; gone once shown.
      picked_(services, decoder, {.passingFile = "profilePick.png", .size = photoSize}),
      share_(services)
{}

ProfilePhotoPicker::~ProfilePhotoPicker()
{
    lifetime_.end();
}

void ProfilePhotoPicker::showResults(bool shown)
{
    for (engine::Node* node : {static_cast<engine::Node*>(panel_.pageBackground()),
                               static_cast<engine::Node*>(panel_.headerBand())})
        if (node)
            node->setAlpha(shown ? 1 : 0);
    if (components::ProfileResults* results = panel_.results())
        results->ProfileListScrollGroup().setAlpha(shown ? 1 : 0);
}

void ProfilePhotoPicker::pick(const QString& id)
{
    using Source = components::DevicePhoto::Source;
    if (id != "photo" && id != "gallery")
        return;
    showResults(false);
    // Nothing came: the results are back, not an empty page.
    picked_.take(
        id == "photo" ? Source::Camera : Source::Library,
        [this](const QImage& photo) { show(photo); }, [this] { showResults(true); });
}

void ProfilePhotoPicker::show(const QImage& photo)
{
    engine::Group* content = panel_.profilePhotoGroup();
    if (!content)
        return;
    // The photo lies in the page in a group of its own, which goes once "Uploaded!" has gone:
    // the results under it show again, rather than a page with nothing on it.
    engine::Group& picked = content->group();
    picked.rect({.at = {160, 240}, .size = {320, 480}});
    picked.rect({.at = {160, 0}, .size = {320, 130}, .fill = engine::rgb(42, 93, 168)});
    picked.image({.at = {160, 240}, .size = photoSize})
        .setPicture(std::make_shared<engine::RasterPicture>(photo));
    engine::ButtonSpec post =
        components::shareBars::sendButton(services_.fonts, QStringLiteral("Post"), {160, 460});
    post.onRelease = lifetime_.guard([this, &picked, shown = picked.lifetime().token()] {
        share_.start(lifetime_.guard([this, &picked, shown] {
            if (shown.expired())
                return;
            picked.remove();
            showsPhoto_ = false;
            showResults(true);
        }));
    });
    picked.button(post);
    showsPhoto_ = true;
}

} // namespace launch
