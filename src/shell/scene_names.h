#pragma once

/// The names under which the screens are registered with the scene manager, each declared once.
namespace shell::scene {

/// The launch screen, the first screen of every run.
inline constexpr const char* view1 = "view1";
/// The race hub: the event lists and the race pages.
inline constexpr const char* races = "races";
/// The race-page prototype that the start hub's slide viewers open.
inline constexpr const char* races2 = "races2";
/// The photo upload, opened from the race hub's upload bars.
inline constexpr const char* photoUpload = "photoUpload";
/// The event-day hub.
inline constexpr const char* home = "home";
/// The event-day performance cards: the triathlon card and the drumlo card.
inline constexpr const char* view2 = "view2";
inline constexpr const char* view4 = "view4";
/// Where the event-day hub sends a photo taken or picked for tagging; no screen is registered
/// under it, so going there changes nothing.
inline constexpr const char* upload = "upload";

} // namespace shell::scene
