#include "photo_upload/screens.h"

#include "engine/scenes.h"
#include "photo_upload/photo_upload_screen.h"
#include "photo_upload/upload_module.h"
#include "shell/backend.h"
#include "shell/hand_over.h"
#include "shell/screen_catalogue.h"

namespace photo_upload {
namespace {

/// What the catalogue's way in needs to outlive itself: the reply that names the race.
struct Opener {
    engine::Lifetime lifetime;
};

} // namespace

void registerScreens(shell::Services& services)
{
    auto module = std::make_shared<std::unique_ptr<UploadModule>>();
    services.scenes.add(PhotoUploadScreen::name, [&services, module] {
        if (!*module)
            *module = std::make_unique<UploadModule>(services);
        return std::make_unique<PhotoUploadScreen>(services, **module);
    });

    // As from a race page: its details name the race that the photo is filed under.
    auto opener = std::make_shared<Opener>();
    services.catalogue.add("photo-upload", [&services, opener] {
        shell::HandOver& handOver = services.handOver;
        const auto& past = handOver.raceData2;
        if (handOver.individualResultsVar || !past || past->empty() || !past->front().id) {
            services.scenes.go(PhotoUploadScreen::name);
            return;
        }
        services.backend.GetIndividualEventDetails(
            *past->front().id, opener->lifetime,
            [&services](const shell::Reply<shell::EventDetails>& reply) {
                if (!reply.isError)
                    services.handOver.individualResultsVar = reply.value;
                services.scenes.go(PhotoUploadScreen::name);
            });
    });
}

} // namespace photo_upload
