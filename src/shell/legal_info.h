#pragma once

namespace platform {
class Alerts;
class Browser;
} // namespace platform

namespace shell {

struct Settings;

/// The Legal Info control's release: asks which of the privacy policy, the terms of service and
/// the licences to open in the browser.
void legalInfoListener(platform::Alerts& alerts, platform::Browser& browser,
                       const Settings& settings);

} // namespace shell
