#pragma once

#include "components/share_bar.h"

namespace shell {
struct Fonts;
struct Settings;
} // namespace shell

/// The share bars of the screens, each a description of the one component.
namespace components::shareBars {

/// The send button under a large photo: a dark rectangle labelled `label`.
engine::ButtonSpec sendButton(const shell::Fonts& fonts, const QString& label,
                              QPointF at = {160, 440});

/// Under a race photo, large: the photo detail's, and the result page's and the profile's
/// photos, whose send button may say "Post". The tweet names the service and its site.
ShareBarSpec racePhoto(const shell::Fonts& fonts, const shell::Settings& settings,
                       const QString& sendLabel = QStringLiteral("Share"));

/// Under a sample photo of the race-page prototype: the toggles only ask, and the send button
/// is the screen's, which pretends to upload.
ShareBarSpec DemoShareBar();
/// Under one of the athlete's own photos in the launch screen's profile: "Post", a tweet that
/// names the sponsor's race series, and "Success" whichever network finished last.
ShareBarSpec launchProfilePhoto(const shell::Fonts& fonts, const shell::Settings& settings);
/// Under an own photo in the profile's second photo view: the look of the one above, with ids of
/// its own; the toggles only ask, and "Post" is the screen's, which pretends to upload.
ShareBarSpec launchProfilePhotoIcon(const shell::Fonts& fonts);

} // namespace components::shareBars
