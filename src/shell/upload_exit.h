#pragma once

#include <QtGlobal>

#include <optional>

namespace shell {

struct Services;

/// The way in, from an upload bar: the photo is to be filed under `raceId`, the event of the
/// page that the bar belongs to, when it names one.
void openPhotoUpload(Services& services, std::optional<qint64> raceId);

/// The only way out of the photo-upload screen: removes it with all it holds, its controls and
/// text field included (its next entry builds it anew), and goes back to the race hub, which
/// shows what it showed before.
void removePhotoUpload(Services& services);

/// Tells the user that the backend registered the upload. `spins` are those the user had: with
/// 0 a spin is granted, and the message says so only when the grant was saved; with 1 the
/// message is empty. "OK" leaves the upload screen. Other values do nothing.
void photoUploadConfirm(Services& services, int spins);

} // namespace shell
