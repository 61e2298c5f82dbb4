/*
 * Shows a two-button alert and, on "OK", runs the logout in a fixed order: the screen's own steps,
 * then the account, then the menu.
 */
#include "components/logout_confirmation.h"

#include "platform/alerts.h"
#include "shell/account.h"
#include "shell/side_menu.h"

namespace components {

void confirmLogout(shell::Services& services, const engine::Lifetime& owner, LogoutSteps steps)
{
    constexpr int ok = 1;
    // `steps` is copied into the handler because the answer comes after this function has
    // returned; `services` is held by reference and must still exist then.
    services.alerts.show({.title = "Logout",
                          .message = "Are you sure?",
                          .buttons = {"OK", "Cancel"},
                          .onChoice = owner.guard([&services, steps](int choice) {
                              if (steps.answered)
                                  steps.answered();
                              // Any answer but "OK" stops here, with only `answered` run.
                              if (choice != ok)
                                  return;
                              if (steps.closePanels)
                                  steps.closePanels();
                              services.account.signOut();
                              services.sideMenu.showSignedOut();
                          })});
}

} // namespace components
