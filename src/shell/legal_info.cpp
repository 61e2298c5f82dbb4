/*
 * Shows a menu of legal pages and opens the chosen one in the browser.
 */
#include "shell/legal_info.h"

#include "platform/alerts.h"
#include "platform/browser.h"
#include "shell/settings.h"

namespace shell {

void legalInfoListener(platform::Alerts& alerts, platform::Browser& browser,
                       const Settings& settings)
{
    // The order must match the buttons below, since the choice counts from 1: choice 2 opens
    // addresses[1], and Cancel, the fourth, lies past the end and opens nothing.
    const QStringList addresses{settings.privacyPolicyURL, settings.termsOfServiceURL,
                                settings.licensesURL};
    alerts.show({.title = "Legal Info",
                 .message = "Please Select",
                 .buttons = {"Privacy Policy", "Terms Of Service", "Licenses", "Cancel"},
                 .onChoice = [&browser, addresses](int choice) {
                     if (choice >= 1 && choice <= int(addresses.size()))
                         browser.open(QUrl(addresses[choice - 1]));
                 }});
}

} // namespace shell
