#include "launch/profile_photo_picker.h"

#include "components/profile_panel.h"
#include "components/profile_results.h"
#include "engine/art.h"
#include "engine/image.h"
#include "engine/scroll_view.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "launch/prompt_bar.h"
#include "platform/alerts.h"
#include "platform/camera.h"
#include "platform/files.h"
#include "platform/photo_picker.h"

namespace launch {
namespace {

const QSizeF photoSize{320, 320};
/// Where the photo waits between the camera or library and the screen; gone once shown.
constexpr const char* passingFile = "profilePick.png";

} // namespace

ProfilePhotoPicker::ProfilePhotoPicker(shell::Services& services, components::ProfilePanel& panel,
                                       components::PhotoDecoder& decoder)
    : services_(services), panel_(panel), decoder_(decoder)
{}

ProfilePhotoPicker::~ProfilePhotoPicker()
{
    lifetime_.end();
    bar_.reset();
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
    showResults(false);
    const QString file = services_.folders.temporary(passingFile);
    const auto done = [this, file](bool came) {
        if (came)
            delivered(file);
        else
            showResults(true); // Nothing came: the results are back, not an empty page.
    };
    const auto none = [this](const QString& message) {
        services_.alerts.show({.title = "Nimbrel", .message = message});
        showResults(true);
    };
    if (id == "photo") {
        if (services_.camera.hasCamera())
            services_.camera.take(file, lifetime_, done);
        else
            none("This device does not have a camera.");
    } else if (id == "gallery") {
        if (services_.photoPicker.hasLibrary())
            services_.photoPicker.pick(file, lifetime_, done);
        else
            none("This device does not have a photo library.");
    }
}

void ProfilePhotoPicker::delivered(const QString& file)
{
    const double perPoint = services_.stage.pixelsPerPoint();
    const QSize pixels(qRound(photoSize.width() * perPoint), qRound(photoSize.height() * perPoint));
    decoder_.decode(file, pixels, components::Fit::Fill, lifetime_.token(),
                    [this, file](const QImage& photo) {
                        platform::removeFile(file);
                        if (photo.isNull())
                            showResults(true);
                        else
                            show(photo);
                    });
}

void ProfilePhotoPicker::show(const QImage& photo)
{
    engine::Group* content = panel_.profilePhotoGroup();
    if (!content)
        return;
    content->rect({.at = {160, 240}, .size = {320, 480}});
    content->rect({.at = {160, 0}, .size = {320, 130}, .fill = engine::rgb(42, 93, 168)});
    content->image({.at = {160, 240}, .size = photoSize})
        .setPicture(std::make_shared<engine::RasterPicture>(photo));
    // The page holds the results' rows and tiles too: once "Uploaded!" has gone it no longer
    // shows, and it goes with the panel.
    bar_ = std::make_unique<PromptBar>(
        *content, services_,
        PromptBar::Spec{.toggles = false, .postAt = {160, 460}, .onPosted = [content] {
                            content->setAlpha(0);
                        }});
}

} // namespace launch
