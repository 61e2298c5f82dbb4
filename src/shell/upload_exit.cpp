/*
 * Leads into the photo-upload screen and back out to the race hub; the race id travels in the
 * shared hand-over, and the success alert's choice handler takes the way out.
 */
#include "shell/upload_exit.h"

#include "engine/scenes.h"
#include "platform/alerts.h"
#include "shell/hand_over.h"
#include "shell/scene_names.h"
#include "shell/services.h"
#include "shell/spin_allowance.h"

namespace shell {

void openPhotoUpload(Services& services, std::optional<qint64> raceId)
{
    // An empty id is stored too, and so replaces one left by an earlier entry.
    services.handOver.uploadRaceId = raceId;
    services.scenes.go(scene::photoUpload);
}

void removePhotoUpload(Services& services)
{
    services.scenes.remove(scene::photoUpload);
    services.scenes.go(scene::races);
}

void photoUploadConfirm(Services& services, int spins)
{
    if (spins != 0 && spins != 1)
        return;
    // With 1 spin the && stops before the save, so the stored count is left alone.
    const bool granted = spins == 0 && services.spins.saveSpinCount(QStringLiteral("1"));
    services.alerts.show(
        {.title = QStringLiteral("Photo Upload Success!"),
         .message = granted ? QStringLiteral("You earned another spin!") : QString(),
         .onChoice = [&services](int) { removePhotoUpload(services); }});
}

} // namespace shell
