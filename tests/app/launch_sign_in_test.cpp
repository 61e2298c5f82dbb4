#include "components/password_reset_overlay.h"
#include "components/terms_overlay.h"
#include "engine/scenes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "launch_panels.h"
#include "platform/files.h"
#include "shell/account.h"
#include "shell/screen_catalogue.h"
#include "shell/side_menu.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace account_steps;
using demo::sample::demoAccount;
using launch_panels::LaunchPanels;

// Follows one sign-in from the opening of the panel to the stored token, including what happens to
// the scene beneath.
TEST(LaunchSignIn, OpensOverTheLaunchScreenAndSignsTheDemoAccountIn)
{
    LaunchPanels launch;
    ASSERT_TRUE(launch.start());
    shell::Services& services = launch.harness.services();
    // The hub and the title "Maps" are put in place only so that their removal can be seen;
    // without them the checks after `open()` would pass whatever it did.
    services.catalogue.open("home");
    ASSERT_EQ(services.scenes.current(), "home");
    services.titleBar.nameText.setText("Maps");

    launch.signIn->open();
    EXPECT_EQ(services.scenes.current(), launch::LaunchScreen::name);
    EXPECT_FALSE(services.scenes.find("home")) << "the event-day hub goes for good";
    // The order matters to this check: lights first, then the web view, and last the other panels,
    // with none named to be kept.
    EXPECT_EQ(launch.calls, (QStringList{"lights", "web view", "close other: "}));
    EXPECT_EQ(services.titleBar.nameText.text(), "");
    // The launch screen's list comes back from beside the menu, between it and the title bar.
    const engine::Group& view = launch.launchView();
    const QList<engine::Node*> nodes = view.nodes();
    ASSERT_GE(nodes.size(), 3);
    EXPECT_EQ(nodes[nodes.size() - 3], &services.sideMenu.globalIconsGroup);
    EXPECT_EQ(nodes[nodes.size() - 2], &launch.launchList());
    EXPECT_EQ(nodes[nodes.size() - 1], &services.titleBar.menuGroup);
    // The list starts 200 to the right and the button at 1340, far below its place. After 600 ms
    // they stand at 0 and 330, so `fillIn` and the taps have to wait until then.
    EXPECT_EQ(launch.launchList().x(), 200);
    ASSERT_TRUE(launch.panel());
    EXPECT_EQ(launch.panel()->loginButton().y(), 240 + 1100);
    launch.harness.pass(600);
    EXPECT_EQ(launch.launchList().x(), 0);
    EXPECT_EQ(launch.panel()->loginButton().y(), 330);

    launch.fillIn(demoAccount.email, demoAccount.password);
    launch.harness.tap(loginButton);
    ASSERT_EQ(launch.awaitAlert(), "Success / You are logged in!");
    // The reply alone changes nothing in the menu. Answering the alert is what closes the panel,
    // renames the menu entries and calls the signed-in hook.
    EXPECT_EQ(services.sideMenu.storeText->text(), "Login") << "not before OK";
    launch.choose(1);
    EXPECT_FALSE(launch.panel());
    EXPECT_EQ(services.sideMenu.storeText->text(), "Alex Rivera");
    EXPECT_EQ(services.sideMenu.contactText->text(), "Logout");
    EXPECT_EQ(launch.calls.last(), "signed in: Alex Rivera");
    EXPECT_EQ(launch.harness.keychain.entries.value("user.txt"), demoAccount.token);
    EXPECT_EQ(platform::readText(launch.harness.data.path() + "/documents/name.txt"),
              "Alex Rivera");
}

TEST(LaunchSignIn, ATokenTheKeychainRefusesIsTheOneUsedThisRun)
{
    LaunchPanels launch;
    // The keychain has to hold the old token and be set to refuse writes before the start. The old
    // token is then the one loaded, which the check after `start()` confirms.
    launch.harness.keychain.entries.insert("user.txt", "token-of-an-earlier-user");
    launch.harness.keychain.refusesWrites = true;
    ASSERT_TRUE(launch.start());
    ASSERT_EQ(launch.harness.services().account.userToken(), "token-of-an-earlier-user");
    launch.openSignIn();
    launch.fillIn(demoAccount.email, demoAccount.password);
    launch.harness.tap(loginButton);
    ASSERT_EQ(launch.awaitAlert(), "Success / You are logged in!");
    const auto summaries = launch.harness.standIns.backend().requests("app/user/me/short");
    ASSERT_EQ(summaries.size(), 1);
    // The summary already goes out with the new token, while the keychain keeps the old one. A
    // token read back from the keychain for each request would therefore ask for the wrong
    // athlete's summary.
    EXPECT_EQ(summaries[0].header("X-RazuRivod"), demoAccount.token);
    EXPECT_EQ(launch.harness.services().account.userToken(), demoAccount.token);
    EXPECT_EQ(launch.harness.keychain.entries.value("user.txt"), "token-of-an-earlier-user");
}

TEST(LaunchSignIn, AReplyAfterCancelStillSignsInOverTheLaunchScreen)
{
    LaunchPanels launch;
    ASSERT_TRUE(launch.start());
    launch.openSignIn();
    // Nothing is typed yet: the button says what is missing and sends nothing.
    launch.harness.tap(loginButton);
    EXPECT_EQ(alertShown(launch.harness),
              "Issue / Enter an email address and password to continue");
    launch.choose(1);
    launch.fillIn(demoAccount.email, demoAccount.password);
    // Held before the button is tapped, so the reply cannot come in ahead of the cancel.
    launch.harness.standIns.backend().hold("app/token/generate");
    launch.harness.tap(loginButton);
    // Waits until the request has reached the server. Cancelling sooner might test a sign-in that
    // was never sent, and not one whose reply comes late.
    ASSERT_TRUE(launch.harness.until([&] {
        return !launch.harness.standIns.backend().requests("app/token/generate").isEmpty();
    }));
    launch.harness.tap(cancelButton);
    EXPECT_FALSE(launch.panel());
    EXPECT_EQ(launch.harness.services().scenes.current(), launch::LaunchScreen::name);
    EXPECT_EQ(launch.launchList().alpha(), 1);

    // The reply now finds no panel, yet the alert still comes and its button completes the
    // sign-in, so neither step may depend on the panel being there.
    launch.harness.standIns.backend().release("app/token/generate");
    ASSERT_EQ(launch.awaitAlert(), "Success / You are logged in!");
    launch.choose(1);
    EXPECT_EQ(launch.harness.services().sideMenu.storeText->text(), "Alex Rivera");
    EXPECT_EQ(launch.calls.last(), "signed in: Alex Rivera");
}

TEST(LaunchSignIn, RegistersThroughTheTermsWhileTheFieldsOnlyHide)
{
    LaunchPanels launch;
    ASSERT_TRUE(launch.start());
    launch.openSignIn();
    // This reference holds only until the final alert is answered, which closes the panel; after
    // that the test asks `launch.panel()` again.
    components::SignInPanel& panel = *launch.panel();
    launch.harness.tap(createButton);
    // Registering uses the same two fields and the same button twice: first for the names, then
    // for the email address and password. The changed button label shows that the first step was
    // accepted before the second is typed.
    launch.fillIn("Jo", "van Lind");
    launch.harness.tap(loginButton);
    ASSERT_EQ(panel.loginButton().label(), "Next - Terms Of Service");
    launch.fillIn("jo.lind@raceapp.example", "trail-mix-9");
    // The position is noted before the terms open, to show that the fields are hidden by their
    // alpha alone and are not moved aside.
    const QPointF emailAt = panel.emailField().pos();
    launch.harness.tap(loginButton);
    ASSERT_TRUE(panel.termsOverlay());
    EXPECT_EQ(panel.emailField().alpha(), 0);
    EXPECT_EQ(panel.emailField().pos(), emailAt) << "over the launch screen they stay put";

    launch.harness.tap(termsCheckbox);
    launch.harness.tap(termsConfirm);
    EXPECT_FALSE(panel.termsOverlay());
    EXPECT_EQ(panel.emailField().alpha(), 1);
    ASSERT_EQ(launch.awaitAlert(), "Success / Account Created");
    const auto requests = launch.harness.standIns.backend().requests("/app/token/register");
    ASSERT_EQ(requests.size(), 1);
    // Compared as JSON objects, so the order of the keys does not matter. The names typed in the
    // first step have to arrive together with the address from the second, in a single request.
    EXPECT_EQ(QJsonDocument::fromJson(requests[0].body).object(),
              (QJsonObject{{"email", "jo.lind@raceapp.example"},
                           {"password", "trail-mix-9"},
                           {"firstname", "Jo"},
                           {"lastname", "van Lind"}}));
    launch.choose(1);
    EXPECT_FALSE(launch.panel());
    EXPECT_EQ(launch.harness.services().sideMenu.storeText->text(), "Jo van Lind");
    EXPECT_EQ(launch.calls.last(), "signed in: Jo van Lind");
    // The backend makes up the new account's token, so the test can only ask that one was stored.
    EXPECT_FALSE(launch.harness.keychain.entries.value("user.txt").isEmpty());
}

TEST(LaunchSignIn, AResetOverlayHidesTheFieldsWhereTheyAreAndKeepsTheMode)
{
    LaunchPanels launch;
    ASSERT_TRUE(launch.start());
    launch.openSignIn();
    components::SignInPanel& panel = *launch.panel();
    // The panel is switched to registering first, so that the last check can tell a mode that was
    // kept from one that fell back to signing in.
    launch.harness.tap(createButton);
    const QPointF emailAt = panel.emailField().pos();
    launch.harness.tap(forgotButton);
    components::PasswordResetOverlay* reset = panel.resetOverlay();
    ASSERT_TRUE(reset);
    EXPECT_EQ(panel.emailField().alpha(), 0);
    EXPECT_EQ(panel.emailField().pos(), emailAt);

    type(launch.harness, reset->forgotPWField(), "a@b");
    launch.harness.tap(resetButton);
    launch.harness.settle(300);
    EXPECT_TRUE(launch.harness.standIns.backend().requests("/app/password/reset").isEmpty());
    type(launch.harness, reset->forgotPWField(), ".c");
    launch.harness.tap(resetButton);
    EXPECT_EQ(launch.awaitAlert(), "Password Reset / Email Not Found, Please Re-Enter");
    launch.choose(1);
    // The failed reset leaves the very same overlay open, so `reset` is still good to use below.
    ASSERT_EQ(panel.resetOverlay(), reset);

    reset->forgotPWField().setText({});
    type(launch.harness, reset->forgotPWField(), demoAccount.email);
    launch.harness.tap(resetButton);
    EXPECT_EQ(launch.awaitAlert(), "Reset Succesful / Please Check Your Email Inbox");
    launch.choose(1);
    EXPECT_FALSE(panel.resetOverlay());
    EXPECT_EQ(panel.emailField().alpha(), 1);
    EXPECT_EQ(panel.emailField().pos(), emailAt);
    EXPECT_EQ(panel.mode(), components::SignInPanelMode::RegisterNames);
}

TEST(LaunchSignIn, AnOpenOverlayOutlivesThePanelUntilItsOwnButtonsCloseIt)
{
    LaunchPanels launch;
    ASSERT_TRUE(launch.start());
    AppHarness& harness = launch.harness;
    launch.openSignIn();
    // Holding the reply leaves time to open the reset overlay while the sign-in is still waiting,
    // so that the panel later closes beneath an overlay in use.
    harness.standIns.backend().hold("app/token/generate");
    launch.fillIn(demoAccount.email, demoAccount.password);
    harness.tap(loginButton);
    harness.tap(forgotButton);
    ASSERT_TRUE(launch.panel()->resetOverlay());

    // The sign-in's "OK" closes the panel beneath the overlay, which stays in use.
    harness.standIns.backend().release("app/token/generate");
    ASSERT_EQ(launch.awaitAlert(), "Success / You are logged in!");
    launch.choose(1);
    EXPECT_FALSE(launch.panel());
    EXPECT_TRUE(harness.visibleText("Cancel Reset"));
    harness.tap(cancelResetButton);
    EXPECT_FALSE(harness.visibleText("Cancel Reset"));
    // Both of the overlay's buttons have to be gone, as there is no panel left that could clear
    // away a remainder.
    EXPECT_FALSE(harness.visibleText("Reset"));

    // A terms sheet whose panel went still makes the account that was typed.
    launch.openSignIn();
    harness.tap(createButton);
    launch.fillIn("Jo", "van Lind");
    harness.tap(loginButton);
    launch.fillIn("jo.lind@raceapp.example", "trail-mix-9");
    harness.tap(loginButton);
    ASSERT_TRUE(launch.panel()->termsOverlay());
    // Closes the panel from the code, as the terms sheet covers it. The sheet has to keep the
    // typed names, address and password itself, because the fields they came from are gone when
    // the terms are confirmed.
    launch.signIn->close();
    EXPECT_FALSE(launch.panel());
    harness.tap(termsCheckbox);
    harness.tap(termsConfirm);
    EXPECT_FALSE(harness.visibleText("Privacy Policy"));
    ASSERT_EQ(launch.awaitAlert(), "Success / Account Created");
    const auto requests = harness.standIns.backend().requests("/app/token/register");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(requests[0].body).object(),
              (QJsonObject{{"email", "jo.lind@raceapp.example"},
                           {"password", "trail-mix-9"},
                           {"firstname", "Jo"},
                           {"lastname", "van Lind"}}));
    // Answering the alert completes the registration with no panel open, and the menu changes from
    // the athlete signed in earlier to the new one.
    launch.choose(1);
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Jo van Lind");
}

} // namespace
