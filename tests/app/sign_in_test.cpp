#include "account_steps.h"
#include "components/password_reset_overlay.h"
#include "components/terms_overlay.h"
#include "engine/text.h"
#include "platform/files.h"
#include "shell/account.h"
#include "shell/settings.h"
#include "support/log_capture.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace account_steps;
using demo::sample::demoAccount;
using testing_support::LogCapture;

// A body that is no JSON object gives an empty object here, so a comparison with the expected
// fields fails with a readable difference instead of a crash.
QJsonObject bodyOf(const demo::Request& request)
{
    return QJsonDocument::fromJson(request.body).object();
}

/// Neither the password nor the token may be found anywhere but in the keychain.
void expectKeptSecret(AppHarness& harness, const LogCapture& log, const QString& password,
                      const QString& token)
{
    // The password and the token get the same two probes: no file of the harness may hold them,
    // and no captured log line may contain them. A failure names the secret that was found.
    for (const QString& secret : {password, token}) {
        EXPECT_EQ(filesHolding(harness, secret), QStringList()) << secret.toStdString();
        EXPECT_FALSE(log.contains(secret)) << secret.toStdString() << " in the log";
    }
}

// One run through the whole life of a session: sign in, restart, log out, restart. The order
// matters, because each part starts from the state the part before it left.
TEST(SignIn, TheDemoAccountSignsInAndStaysSignedInAcrossARestart)
{
    // Declared ahead of the harness, so it exists before the app starts and is destroyed after it.
    LogCapture log;
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    tapRow(harness, 2);
    // ASSERT rather than EXPECT, since the next lines dereference the panel.
    ASSERT_TRUE(panel(harness));
    EXPECT_EQ(panel(harness)->emailField().text(), "Email Address");
    EXPECT_TRUE(harness.visibleText("Password"));
    // While the panel is up, the title bar beneath it takes no tap.
    harness.tap(menuButton);
    // Gives a menu that had wrongly taken the tap time to slide open; checked at once, a faulty
    // tap could go unnoticed.
    harness.pass(600);
    EXPECT_FALSE(menu(harness).controller().isOpen());

    fillIn(harness, demoAccount.email, demoAccount.password);
    harness.tap(loginButton);
    // Alert texts are compared as title and message joined by " / ". Waiting is needed because two
    // requests, the token and then the summary, come before this alert.
    ASSERT_EQ(awaitAlert(harness), "Success / You are logged in!");
    const auto signIns = harness.standIns.backend().requests("app/token/generate");
    // Exactly one request: a tap handled twice would show up here as 2. The ASSERT also guards the
    // index 0 below.
    ASSERT_EQ(signIns.size(), 1);
    EXPECT_EQ(signIns[0].method, "POST");
    EXPECT_EQ(bodyOf(signIns[0]),
              (QJsonObject{{"email", demoAccount.email}, {"password", demoAccount.password}}));
    const auto summaries = harness.standIns.backend().requests("app/user/me/short");
    ASSERT_EQ(summaries.size(), 1);
    // The token from the first reply has to travel in this header of the second request; the
    // summary is what supplies the name.
    EXPECT_EQ(summaries[0].header("X-RazuRivod"), demoAccount.token);
    // Until "OK" the menu still reads "Login" and the panel stays.
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Login");
    choose(harness, 1);

    const shell::SideMenu& side = harness.services().sideMenu;
    EXPECT_FALSE(panel(harness));
    // The menu shows the name from the summary, not the address that was typed. The contact row
    // turns into "Logout" along with it.
    EXPECT_EQ(side.storeText->text(), "Alex Rivera");
    EXPECT_EQ(side.contactText->text(), "Logout");
    // The two halves of a session are stored apart: the token goes to the keychain, the name to a
    // plain file. A restart needs both to show the user as signed in.
    EXPECT_EQ(harness.keychain.entries.value("user.txt"), demoAccount.token);
    EXPECT_EQ(platform::readText(harness.data.path() + "/documents/name.txt"), "Alex Rivera");
    expectKeptSecret(harness, log, demoAccount.password, demoAccount.token);

    // Nothing is typed after this restart, so the name and the token checked next can only come
    // from what was stored.
    ASSERT_TRUE(restart(harness));
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Alex Rivera");
    EXPECT_EQ(harness.services().account.userToken(), demoAccount.token);
    tapRow(harness, 2);
    // The same row 2 that opened the sign-in panel now opens the profile, because the user is
    // signed in.
    ASSERT_TRUE(menu(harness).profilePanel());
    EXPECT_TRUE(harness.until([&] { return harness.visibleText(demo::sample::bigRace.name); }));

    // Logging out: "Cancel" changes nothing, "OK" forgets the user, also for the next run.
    tapRow(harness, 5);
    ASSERT_EQ(alertShown(harness), "Logout / Are you sure?");
    // Button 2 is "Cancel" and button 1 is "OK" in this alert. Both the signed-in state and the
    // open profile have to survive the "Cancel".
    choose(harness, 2);
    EXPECT_TRUE(harness.services().sideMenu.isSignedIn());
    EXPECT_TRUE(menu(harness).profilePanel());
    tapRow(harness, 5);
    choose(harness, 1);
    // Looked up anew through the current services, as `side` was taken before the restart.
    const shell::SideMenu& now = harness.services().sideMenu;
    EXPECT_EQ(now.storeText->text(), "Login");
    EXPECT_EQ(now.contactText->text(), "");
    EXPECT_FALSE(menu(harness).profilePanel());
    // With the profile gone, the event list has to be back in full: opaque and at its resting
    // place. A list left faded or shifted would fail here.
    EXPECT_EQ(hub(harness).listGroup().alpha(), 1);
    EXPECT_EQ(hub(harness).listGroup().y(), 0);
    // Both stores are emptied. A token left behind would sign the user in again at the next start,
    // which the last restart checks as well.
    EXPECT_FALSE(harness.keychain.entries.contains("user.txt"));
    EXPECT_FALSE(platform::fileExists(harness.data.path() + "/documents/name.txt"));
    tapRow(harness, 2);
    EXPECT_TRUE(panel(harness)) << "row 2 opens the sign-in panel again";
    ASSERT_TRUE(restart(harness));
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Login");
}

// One refused sign-in: what is typed and the alert it must bring. `name` becomes part of the
// test's name, so it has to be unique and made of letters, digits and underscores. The strings are
// not owned and must live as long as the tests.
struct Refusal {
    const char* name;
    const char* email;
    const char* password;
    const char* alert;
};

class SignInRefused : public ::testing::TestWithParam<Refusal> {};

// Refusals come from the backend here, after a request. The panel must stay in its sign-in mode
// with both fields untouched, so the user can correct one letter instead of typing everything
// again.
TEST_P(SignInRefused, SaysWhyAndKeepsWhatWasTyped)
{
    const Refusal& row = GetParam();
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    tapRow(harness, 2);
    fillIn(harness, row.email, row.password);
    harness.tap(loginButton);
    EXPECT_EQ(awaitAlert(harness), row.alert);
    choose(harness, 1);
    ASSERT_TRUE(panel(harness));
    EXPECT_EQ(panel(harness)->mode(), components::SignInPanelMode::SignIn);
    EXPECT_EQ(panel(harness)->emailField().text(), row.email);
    EXPECT_EQ(panel(harness)->pwField().text(), row.password);
    EXPECT_FALSE(harness.services().sideMenu.isSignedIn());
    // userToken() is an optional value, and a refused sign-in must leave it empty.
    EXPECT_FALSE(harness.services().account.userToken());
}

// The empty first argument leaves out the prefix, and the lambda puts the row's name in place of a
// running number, so a failure reads as SignInRefused.SaysWhyAndKeepsWhatWasTyped/WrongPassword.
INSTANTIATE_TEST_SUITE_P(
    , SignInRefused,
    ::testing::Values(Refusal{"WrongPassword", demoAccount.email, "finishlin",
                              "Password Incorrect / Please Try Again"},
                      Refusal{"UnknownEmail", "nobody@raceapp.example", "finishline",
                              "Email Not Found / Please Try Again"},
                      // Sent as typed: no trimming, no change of case.
                      Refusal{"EmailWithABlank", " demo@raceapp.example", "finishline",
                              "Email Not Found / Please Try Again"}),
    [](const auto& info) { return std::string(info.param.name); });

// Walks through three refusals the panel makes by itself: nothing entered, an address without a
// password, and a password field that was entered but left empty. Each has its own message and
// none may reach the backend.
TEST(SignIn, ChecksTheFieldsBeforeAskingAnything)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    tapRow(harness, 2);
    // The reference is good for the whole test, because no step here closes the panel.
    components::SignInPanel& signIn = *panel(harness);
    harness.tap(loginButton);
    EXPECT_EQ(alertShown(harness), "Issue / Enter an email address and password to continue");
    choose(harness, 1);

    // The field's own prompt goes at the first touch, and comes back when it is left empty.
    harness.tap(centreOf(signIn.emailField()));
    // The email prompt is the field's own text, so the first touch has to clear it. Otherwise
    // "Email Address" would stand in front of what the user types.
    EXPECT_EQ(signIn.emailField().text(), "");
    EXPECT_EQ(signIn.signInGroup().y(), -150) << "the panel rises above the keyboard";
    // Submitting ends the editing. With nothing typed, the prompt returns and the panel sinks back
    // from -150 to 0.
    submit(signIn.emailField());
    EXPECT_EQ(signIn.emailField().text(), "Email Address");
    EXPECT_EQ(signIn.signInGroup().y(), 0);

    type(harness, signIn.emailField(), "someone@raceapp.example");
    submit(signIn.emailField());
    harness.tap(loginButton);
    // The password field has not been touched yet, which gives this message; the same empty field
    // brings a different one further down, once it is being edited.
    EXPECT_EQ(alertShown(harness), "Issue / Please enter a password");
    choose(harness, 1);
    // Still in the empty password field when "Login" is clicked, where it has risen to: blank.
    // The keyboard goes only after the button has had the click.
    click(harness, centreOf(signIn.pwField()));
    // Unlike the email prompt, the password prompt is a separate text laid over the field, so the
    // field's own text stays empty throughout.
    EXPECT_EQ(signIn.pwPlaceHolderText().text(), "");
    EXPECT_EQ(signIn.signInGroup().y(), -200);
    // The button is asked for its present position, since the group stands 200 higher than at rest
    // while the password is edited.
    click(harness, centreOf(signIn.loginButton()));
    EXPECT_EQ(alertShown(harness), "Issue / Please enter a password, cannot be blank");
    // The click also ends the editing: the panel is down again and the prompt is back, although
    // the alert is showing.
    EXPECT_EQ(signIn.signInGroup().y(), 0);
    EXPECT_EQ(signIn.pwPlaceHolderText().text(), "Password");
    choose(harness, 1);
    // The login button was hit three times, and still no token request may have been made.
    EXPECT_TRUE(harness.standIns.backend().requests("app/token").isEmpty());
}

// Cancel closes the panel but does not withdraw a request already under way. When the reply comes,
// the sign-in goes through to the alert and the menu as usual.
TEST(SignIn, AReplyAfterCancelStillSignsIn)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    tapRow(harness, 2);
    fillIn(harness, demoAccount.email, demoAccount.password);
    // Has to be set before the tap, or the reply could arrive before Cancel and the late case
    // would not be tested.
    harness.standIns.backend().hold("app/token/generate");
    harness.tap(loginButton);
    // Waits until the backend has the request. Cancelling sooner could mean that nothing was sent,
    // and there would be no late reply to handle.
    ASSERT_TRUE(harness.until(
        [&] { return !harness.standIns.backend().requests("app/token/generate").isEmpty(); }));
    harness.tap(cancelButton);
    EXPECT_FALSE(panel(harness));
    EXPECT_EQ(hub(harness).listGroup().alpha(), 1);
    harness.standIns.backend().release("app/token/generate");
    ASSERT_EQ(awaitAlert(harness), "Success / You are logged in!");
    choose(harness, 1);
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Alex Rivera");
}

// The token request succeeds here and only the summary that follows has no names in it. Without a
// name the sign-in does not count: no alert, no change in the menu, no name file.
TEST(SignIn, ASummaryWithoutNamesIsNoSignIn)
{
    AppHarness harness;
    harness.standIns.backend().answer("app/user/me/short",
                                      demo::jsonReply({{"error", "NullUser"}, {"results", {}}}));
    ASSERT_TRUE(startInHub(harness));
    tapRow(harness, 2);
    fillIn(harness, demoAccount.email, demoAccount.password);
    harness.tap(loginButton);
    ASSERT_TRUE(harness.until(
        [&] { return !harness.standIns.backend().requests("app/user/me/short").isEmpty(); }));
    // That something does not happen cannot be waited for, so the reply gets 500 ms to take effect
    // before the checks.
    harness.settle(500);
    // An empty string means that no alert is showing.
    EXPECT_EQ(alertShown(harness), "");
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Login");
    EXPECT_TRUE(panel(harness));
    EXPECT_FALSE(platform::fileExists(harness.data.path() + "/documents/name.txt"));
}

// A failed write to the keychain does not spoil the sign-in: the token is kept in memory and
// serves the requests of this run.
TEST(SignIn, ATokenTheKeychainRefusesServesThisRun)
{
    AppHarness harness;
    harness.keychain.refusesWrites = true;
    ASSERT_TRUE(startInHub(harness));
    ASSERT_TRUE(signIn(harness, demoAccount));
    EXPECT_TRUE(harness.keychain.entries.isEmpty());
    // The refused token must not be put in a file instead.
    EXPECT_EQ(filesHolding(harness, demoAccount.token), QStringList());
    tapRow(harness, 2);
    ASSERT_TRUE(harness.until([&] { return harness.visibleText(demo::sample::bigRace.name); }));
    ASSERT_TRUE(harness.until(
        [&] { return !harness.standIns.backend().requests("/app/photos/me").isEmpty(); }));
    // The wait above makes sure there is a first request; its header shows that the token held in
    // memory is the one in use.
    EXPECT_EQ(harness.standIns.backend().requests("/app/photos/me").value(0).header("X-RazuRivod"),
              demoAccount.token);
}

// Covers two ways of losing the token: a keychain that cannot be reached and one that can be
// reached but refuses writes. Signing in works in both, but after a restart neither the token nor
// the name may be there.
TEST(SignIn, WithoutASecureStoreTheNextRunStartsSignedOut)
{
    struct Row {
        const char* what;
        bool reachable;
        bool refusesWrites;
    };
    for (const Row& row : {Row{"no secret service at all", false, false},
                           Row{"a store that refuses the token", true, true}}) {
        // Puts the row's description into the message of any failure inside the loop, which would
        // otherwise not tell which row it came from.
        SCOPED_TRACE(row.what);
        AppHarness harness;
        harness.keychain.reachable = row.reachable;
        harness.keychain.refusesWrites = row.refusesWrites;
        ASSERT_TRUE(startInHub(harness));
        ASSERT_TRUE(signIn(harness, demoAccount));

        ASSERT_TRUE(restart(harness));
        const shell::SideMenu& side = harness.services().sideMenu;
        EXPECT_EQ(side.storeText->text(), "Login");
        EXPECT_EQ(side.contactText->text(), "");
        EXPECT_FALSE(harness.services().account.userToken());
        // The name has to stay out as well: shown without a token, it would make the menu look
        // signed in while no request could be made for the user.
        EXPECT_FALSE(harness.services().account.userName());
        // The sign-in before the restart may already have asked for a summary, so the count is
        // taken just before the tap and compared after it, instead of expecting zero.
        const auto profiles = harness.standIns.backend().requests("app/user/me/short").size();
        tapRow(harness, 2);
        EXPECT_TRUE(panel(harness)) << "row 2 offers the sign-in, not a profile without a token";
        EXPECT_FALSE(menu(harness).profilePanel());
        EXPECT_EQ(harness.standIns.backend().requests("app/user/me/short").size(), profiles);
    }
}

// The keychain may answer after the menu is already up. Until then the app has to look signed out,
// even with a name on disk, and the answer alone must then bring in name and token together.
TEST(SignIn, ATokenTheStoreGivesLateBringsTheNameWithIt)
{
    AppHarness harness;
    harness.make();
    // The name and the token are laid down before startInHub(), as an earlier run would have left
    // them.
    ASSERT_TRUE(platform::writeText(harness.data.path() + "/documents/name.txt", "Alex Rivera"));
    harness.keychain.entries.insert("user.txt", demoAccount.token);
    // Reads stay open until answerHeldReads() is called, which lets the start finish without a
    // token.
    harness.keychain.holdsReads = true;
    ASSERT_TRUE(startInHub(harness));
    const shell::SideMenu& side = harness.services().sideMenu;
    EXPECT_EQ(side.storeText->text(), "Login") << "no name before its token";
    // No restart and no tap comes between the two checks: the delivered answer by itself has to
    // update the menu that is already showing.
    harness.keychain.answerHeldReads();
    EXPECT_EQ(side.storeText->text(), "Alex Rivera");
    EXPECT_EQ(side.contactText->text(), "Logout");
    tapRow(harness, 2);
    ASSERT_TRUE(menu(harness).profilePanel());
    ASSERT_TRUE(harness.until(
        [&] { return !harness.standIns.backend().requests("app/user/me/short").isEmpty(); }));
    EXPECT_EQ(
        harness.standIns.backend().requests("app/user/me/short").value(0).header("X-RazuRivod"),
        demoAccount.token);
}

/// Registers through both steps and the terms, up to the reply's alert.
QString registerAccount(AppHarness& harness, const QString& first, const QString& last,
                        const QString& email, const QString& password)
{
    // Works only while signed out, because row 2 opens the profile otherwise. The panel is
    // dereferenced below without a check.
    tapRow(harness, 2);
    harness.tap(createButton);
    components::SignInPanel& signIn = *panel(harness);
    // Registration reuses the two buttons of the sign-in under new labels, so the same tap
    // positions now mean "Next" and "Cancel".
    EXPECT_EQ(signIn.loginButton().label(), "Next");
    EXPECT_EQ(signIn.createLoginButton().label(), "Cancel");
    // The two fields are reused as well: the first name goes into the email field and the last
    // name into the password field, which therefore must not mask its text in this step.
    fillIn(harness, first, last);
    EXPECT_FALSE(signIn.pwField().isSecure()) << "a last name shows in clear";
    harness.tap(loginButton);
    EXPECT_EQ(signIn.loginButton().label(), "Next - Terms Of Service");
    EXPECT_EQ(signIn.emailField().text(), "Add An Email");
    EXPECT_EQ(signIn.pwField().text(), "");
    // Masking has to be on again before the second step, as the field now takes a real password.
    EXPECT_TRUE(signIn.pwField().isSecure());
    fillIn(harness, email, password);
    harness.tap(loginButton);

    components::TermsOverlay* terms = signIn.termsOverlay();
    // EXPECT with an early return, because the ASSERT macros can be used only in functions that
    // return void. The empty string returned then fails the caller's comparison with the alert.
    EXPECT_TRUE(terms);
    if (!terms)
        return {};
    // The fields are faded out under the terms and come back when the overlay closes.
    EXPECT_EQ(signIn.emailField().alpha(), 0);
    EXPECT_EQ(terms->confirmButton().label(), "Cancel");
    harness.tap(termsCheckbox);
    // One button has two meanings: it cancels while the box is unticked and creates the account
    // once it is ticked.
    EXPECT_EQ(terms->confirmButton().label(), "Create Account");
    harness.tap(termsConfirm);
    EXPECT_FALSE(signIn.termsOverlay());
    EXPECT_EQ(signIn.emailField().alpha(), 1);
    return awaitAlert(harness);
}

// Follows a registration from the form to the stored session. The names come from what was typed,
// joined as "Jo van Lind", so no summary is asked for.
TEST(Registration, ANewAccountIsSignedInUnderItsTypedNames)
{
    LogCapture log;
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    const QString password = "trail-mix-9";
    ASSERT_EQ(registerAccount(harness, "Jo", "van Lind", "jo.lind@raceapp.example", password),
              "Success / Account Created");
    const auto requests = harness.standIns.backend().requests("/app/token/register");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(bodyOf(requests[0]), (QJsonObject{{"email", "jo.lind@raceapp.example"},
                                                {"password", password},
                                                {"firstname", "Jo"},
                                                {"lastname", "van Lind"}}));
    // Stored at once; the run takes it up on "OK".
    EXPECT_FALSE(harness.keychain.entries.value("user.txt").isEmpty());
    EXPECT_EQ(platform::readText(harness.services().folders.documents("name.txt")), "Jo van Lind");
    // Between the reply and "OK" the account is on disk but not in use: the running app still has
    // neither token nor name. That split is what lets a dismissed alert leave the run signed out.
    EXPECT_FALSE(harness.services().account.userToken());
    EXPECT_FALSE(harness.services().account.userName());
    choose(harness, 1);
    EXPECT_EQ(harness.services().account.userToken(), harness.keychain.entries.value("user.txt"));
    EXPECT_EQ(harness.services().account.userName(), "Jo van Lind");
    EXPECT_FALSE(panel(harness));
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Jo van Lind");
    EXPECT_EQ(harness.services().sideMenu.contactText->text(), "Logout");
    EXPECT_TRUE(harness.standIns.backend().requests("app/user/me/short").isEmpty());
    // The backend chooses the token of a new account, so the test has to read it from the
    // keychain. The check for an empty value keeps the search for the secret from running on
    // nothing.
    const QString token = harness.keychain.entries.value("user.txt");
    ASSERT_FALSE(token.isEmpty());
    expectKeptSecret(harness, log, password, token);

    // Signed in under the new account: the backend knows the token.
    tapRow(harness, 2);
    EXPECT_TRUE(harness.until([&] { return harness.visibleText("No results!"); }));
}

// Checks the logout row right after a sign-in and right after a registration, with the menu
// closed. The row has to react in that state by opening the menu, and must not ask about logging
// out yet.
TEST(SignIn, AfterSigningInOrRegisteringTheLogoutRowAnswersWithTheMenuClosed)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    // An ASSERT that fails in here leaves only the lambda; the test itself goes on after the call.
    const auto logoutRowOpensTheMenu = [&] {
        ASSERT_FALSE(menu(harness).controller().isOpen());
        // The event list covers the closed menu's rows; out of the way, the row itself is hit.
        engine::Group& list = hub(harness).listGroup();
        list.setY(1000);
        harness.tap(row(5));
        harness.pass(600);
        EXPECT_TRUE(menu(harness).controller().isOpen()) << "the logout row has no handler";
        EXPECT_FALSE(harness.alerts().isShowing());
        // Closes the menu again and gives it time to slide shut. Together with putting the list
        // back at 0, this lets the next tapRow() start from the usual state.
        harness.tap(besideTheMenu);
        harness.pass(600);
        list.setY(0);
    };

    ASSERT_TRUE(signIn(harness, demoAccount));
    // Time for the menu to finish closing, which the lambda requires as its first condition.
    harness.pass(600);
    logoutRowOpensTheMenu();

    // Signed out by that row, a new account signs in the same way.
    tapRow(harness, 5);
    ASSERT_EQ(alertShown(harness), "Logout / Are you sure?");
    choose(harness, 1);
    // registerAccount() needs a signed-out menu, so the test stops here if the logout did not
    // work.
    ASSERT_FALSE(harness.services().sideMenu.isSignedIn());
    ASSERT_EQ(registerAccount(harness, "Jo", "van Lind", "jo.lind@raceapp.example", "trail-mix-9"),
              "Success / Account Created");
    choose(harness, 1);
    harness.pass(600);
    logoutRowOpensTheMenu();
}

// Closing the alert by any way other than "OK" must not sign the run in, yet the account was
// stored when the reply came. The menu therefore reads "Login" now and shows the name after a
// restart.
TEST(Registration, ASuccessDismissedWithoutOKLeavesTheRunSignedOut)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    ASSERT_EQ(registerAccount(harness, "Jo", "van Lind", "jo.lind@raceapp.example", "trail-mix-9"),
              "Success / Account Created");
    harness.alerts().dismissAll();
    EXPECT_FALSE(harness.keychain.entries.value("user.txt").isEmpty());
    EXPECT_FALSE(harness.services().account.userToken());
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Login");
    EXPECT_TRUE(panel(harness));
    // The next run finds the stored account.
    ASSERT_TRUE(restart(harness));
    EXPECT_EQ(harness.services().sideMenu.storeText->text(), "Jo van Lind");
}

// One refused registration. `name` serves as the test's name and also selects the special reply in
// the test body.
struct Objection {
    const char* name;
    const char* email;
    const char* password;
    const char* alert;
};

class RegistrationRefused : public ::testing::TestWithParam<Objection> {};

// Each row goes through both steps and the ticked terms before it is refused. Afterwards the panel
// stays on the second step with the address kept, and the keychain stays empty.
TEST_P(RegistrationRefused, SaysWhyAndStaysOnTheSecondStep)
{
    const Objection& row = GetParam();
    AppHarness harness;
    // Tied to the row's name in the table below: if that row is renamed, this reply is no longer
    // set. It reports success with status 201 but carries no token, which must count as a failure.
    if (QString(row.name) == "CreatedWithoutAToken") {
        harness.standIns.backend().answer("/app/token/register",
                                          demo::jsonReply({{"status", "success"}}, 201));
    }
    ASSERT_TRUE(startInHub(harness));
    EXPECT_EQ(registerAccount(harness, "Sam", "Okafor", row.email, row.password), row.alert);
    choose(harness, 1);
    ASSERT_TRUE(panel(harness));
    EXPECT_EQ(panel(harness)->mode(), components::SignInPanelMode::RegisterAccount);
    EXPECT_EQ(panel(harness)->emailField().text(), row.email);
    EXPECT_FALSE(harness.services().sideMenu.isSignedIn());
    EXPECT_TRUE(harness.keychain.entries.isEmpty());
    // Another try makes a new overlay, unticked.
    harness.tap(loginButton);
    ASSERT_TRUE(panel(harness)->termsOverlay());
    // Agreement given for the first try must not carry over to the next one.
    EXPECT_FALSE(panel(harness)->termsOverlay()->checkbox().isOn());
}

INSTANTIATE_TEST_SUITE_P(
    , RegistrationRefused,
    ::testing::Values(
        Objection{"Duplicate", demoAccount.email, "finishline",
                  "This Email Already Exists / Please Login Or Add A Different Email"},
        Objection{"InvalidEmail", "sam.okafor", "finishline", "Issue / Please Enter A Valid Email"},
        Objection{"InvalidPassword", "sam2@raceapp.example", "short",
                  "Issue / Please Enter A Valid Password"},
        Objection{"CreatedWithoutAToken", "sam2@raceapp.example", "finishline",
                  "Error / Account Cannot Be Created"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers the two ways back: "Cancel" in the first step, which returns to the sign-in, and an
// unticked confirm in the terms, which returns to the second step with the address kept.
TEST(Registration, CancelGoesBackToSignInAndTheTermsStayUnlessTicked)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    tapRow(harness, 2);
    components::SignInPanel& signIn = *panel(harness);
    harness.tap(createButton);
    fillIn(harness, "Sam", "Okafor");
    // The position that opened the registration is the "Cancel" button by now.
    harness.tap(createButton);
    EXPECT_EQ(signIn.mode(), components::SignInPanelMode::SignIn);
    EXPECT_EQ(signIn.emailField().text(), "Email Address");
    // The second field was showing a last name in clear, so going back has to empty it, mask it
    // again and restore the "Password" prompt.
    EXPECT_EQ(signIn.pwField().text(), "");
    EXPECT_TRUE(signIn.pwField().isSecure());
    EXPECT_EQ(signIn.pwPlaceHolderText().text(), "Password");

    harness.tap(createButton);
    fillIn(harness, "Sam", "Okafor");
    harness.tap(loginButton);
    fillIn(harness, "sam2@raceapp.example", "finishline");
    harness.tap(loginButton);
    harness.tap(termsOfService);
    harness.tap(privacyPolicy);
    // Compared as a list, so the order of the two taps and the absence of further pages are
    // checked too.
    EXPECT_EQ(harness.browser.opened,
              (QList<QUrl>{QUrl(harness.services().settings.termsOfServiceURL),
                           QUrl(harness.services().settings.privacyPolicyURL)}));
    // Ticked and unticked: the confirm button cancels, and nothing is sent.
    harness.tap(termsCheckbox);
    harness.tap(termsCheckbox);
    harness.tap(termsConfirm);
    EXPECT_FALSE(signIn.termsOverlay());
    EXPECT_EQ(signIn.emailField().text(), "sam2@raceapp.example");
    EXPECT_TRUE(harness.standIns.backend().requests("/app/token/register").isEmpty());
}

// Tries an incomplete address, an unknown one and a known one in the same overlay, then opens it
// once more and cancels. Each time it closes, the fields beneath have to return to the place and
// mode they had.
TEST(PasswordReset, AsksForAKnownAddressAndSaysSoForAnUnknownOne)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    tapRow(harness, 2);
    components::SignInPanel& signIn = *panel(harness);
    harness.tap(createButton); // The overlay keeps whatever mode is under it.
    // Taken before the overlay opens, as the fields are moved 400 to the left while it is up.
    const double emailX = signIn.emailField().x();
    harness.tap(forgotButton);
    components::PasswordResetOverlay* reset = signIn.resetOverlay();
    ASSERT_TRUE(reset);
    EXPECT_EQ(signIn.emailField().alpha(), 0);
    EXPECT_EQ(signIn.emailField().x(), emailX - 400);

    type(harness, reset->forgotPWField(), "a@b");
    harness.tap(resetButton);
    // Leaves time for a request that should not be sent, so the empty list below means something.
    harness.settle(300);
    EXPECT_TRUE(harness.standIns.backend().requests("/app/password/reset").isEmpty());

    type(harness, reset->forgotPWField(), "x@raceapp.example");
    harness.tap(resetButton);
    EXPECT_EQ(awaitAlert(harness), "Password Reset / Email Not Found, Please Re-Enter");
    choose(harness, 1);
    // The same pointer, so the overlay was kept open and not replaced. Its text is kept too.
    ASSERT_EQ(signIn.resetOverlay(), reset);
    EXPECT_EQ(reset->forgotPWField().text(), "a@bx@raceapp.example");

    // type() adds to what the field holds, as the joined text just above shows, so the field is
    // emptied first.
    reset->forgotPWField().setText({});
    type(harness, reset->forgotPWField(), "new@raceapp.example");
    harness.tap(resetButton);
    EXPECT_EQ(awaitAlert(harness), "Reset Succesful / Please Check Your Email Inbox");
    // last() because the unknown address has already sent a request of its own.
    EXPECT_EQ(harness.standIns.backend().requests("/app/password/reset").last().target,
              "/marvo-server//app/password/reset?email=new@raceapp.example");
    choose(harness, 1);
    EXPECT_FALSE(signIn.resetOverlay());
    EXPECT_EQ(signIn.emailField().alpha(), 1);
    EXPECT_EQ(signIn.emailField().x(), emailX);
    EXPECT_EQ(signIn.mode(), components::SignInPanelMode::RegisterNames);

    harness.tap(forgotButton);
    ASSERT_TRUE(signIn.resetOverlay());
    harness.tap(cancelResetButton);
    EXPECT_FALSE(signIn.resetOverlay());
    EXPECT_EQ(signIn.emailField().x(), emailX);
}

} // namespace
