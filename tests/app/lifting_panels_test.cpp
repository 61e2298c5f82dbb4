#include "components/password_reset_overlay.h"
#include "components/terms_overlay.h"
#include "engine/scenes.h"
#include "engine/shapes.h"
#include "launch_panels.h"

// The panels that lie over the whole screen and lift for the keyboard: while one shows, lifted
// or not, nothing beneath it takes a touch, and a tap beside its controls only ends the editing.

namespace {

using namespace account_steps;
using launch_panels::LaunchPanels;

/// Where the finger lands beside every panel's controls; while a panel is lifted, these lie on
/// the screen it lifted away from.
const QPointF besideTheControls[] = {{300, 400}, {160, 470}, {20, 350}};
/// Where the event list's fifth row shows while the panel is lifted, "Cancel" while it is not.
const QPointF uncoveredRow{160, 415};

/// Under every scene's view: whatever a touch passes through on its way down reaches it.
struct Beneath {
    explicit Beneath(AppHarness& harness)
        : cover(
              harness.stage().scenes().rect({.at = {160, 240}, .size = {320, 480}, .alpha = 0.01}))
    {
        cover.toBack();
        cover.onTouch([this](const engine::Touch&) {
            ++touches;
            return true;
        });
    }
    engine::Rect& cover;
    int touches = 0;
};

struct LiftingPanel {
    const char* name;
    /// Brings the panel up over the screen, as a person does.
    std::function<void(LaunchPanels&)> open;
    /// The field a finger edits on it, if it has one.
    std::function<platform::TextField*(LaunchPanels&)> field;
    /// How far the panel rises while the field is edited.
    double lift;
};

components::SignInPanel* anyPanel(LaunchPanels& launch)
{
    return launch.panel() ? launch.panel() : panel(launch.harness);
}

void hubSignIn(LaunchPanels& launch)
{
    tapRow(launch.harness, 2);
}

void hubRegistration(LaunchPanels& launch)
{
    hubSignIn(launch);
    launch.harness.tap(createButton);
}

void hubAccountStep(LaunchPanels& launch)
{
    hubRegistration(launch);
    fillIn(launch.harness, "Sam", "Okafor");
    launch.harness.tap(loginButton);
}

platform::TextField* emailField(LaunchPanels& launch)
{
    return &anyPanel(launch)->emailField();
}

platform::TextField* pwField(LaunchPanels& launch)
{
    return &anyPanel(launch)->pwField();
}

platform::TextField* resetField(LaunchPanels& launch)
{
    return &anyPanel(launch)->resetOverlay()->forgotPWField();
}

const LiftingPanel liftingPanels[] = {
    {"HubSignInEmail", hubSignIn, emailField, 150},
    {"HubSignInPassword", hubSignIn, pwField, 200},
    {"HubRegistrationNames", hubRegistration, pwField, 200},
    {"HubRegistrationAccount", hubAccountStep, emailField, 150},
    {"HubPasswordReset",
     [](LaunchPanels& launch) {
         hubSignIn(launch);
         launch.harness.tap(forgotButton);
     },
     resetField, 0},
    {"HubTerms",
     [](LaunchPanels& launch) {
         hubAccountStep(launch);
         fillIn(launch.harness, "sam@raceapp.example", "finishline");
         launch.harness.tap(loginButton);
     },
     nullptr, 0},
    {"LaunchSignInEmail", [](LaunchPanels& launch) { launch.openSignIn(); }, emailField, 150},
    {"LaunchRegistrationNames",
     [](LaunchPanels& launch) {
         launch.openSignIn();
         launch.harness.tap(createButton);
     },
     pwField, 200},
    {"LaunchPasswordReset",
     [](LaunchPanels& launch) {
         launch.openSignIn();
         launch.harness.tap(forgotButton);
     },
     resetField, 0},
};

void PrintTo(const LiftingPanel& panel, std::ostream* out)
{
    *out << panel.name;
}

class LiftingPanels : public ::testing::TestWithParam<LiftingPanel> {};

TEST_P(LiftingPanels, KeepEveryTouchFromTheScreenBeneathAndATapBesideEndsTheEditing)
{
    const LiftingPanel& row = GetParam();
    LaunchPanels launch;
    ASSERT_TRUE(launch.start());
    AppHarness& harness = launch.harness;
    Beneath beneath(harness);
    row.open(launch);
    components::SignInPanel* signIn = anyPanel(launch);
    ASSERT_TRUE(signIn);
    const QString scene = harness.services().scenes.current();
    const components::SignInPanelMode mode = signIn->mode();
    const bool terms = signIn->termsOverlay() != nullptr;
    const bool reset = signIn->resetOverlay() != nullptr;
    const auto nothingBeneathReacted = [&](const char* when, QPointF at) {
        SCOPED_TRACE(testing::Message() << when << " at (" << at.x() << ", " << at.y() << ")");
        EXPECT_EQ(beneath.touches, 0);
        EXPECT_FALSE(hub(harness).racePage()) << "a race opened behind the panel";
        EXPECT_FALSE(menu(harness).controller().isOpen());
        EXPECT_EQ(harness.services().scenes.current(), scene);
        // Nor did the panel's own controls act.
        EXPECT_FALSE(harness.alerts().isShowing());
        ASSERT_EQ(anyPanel(launch), signIn);
        EXPECT_EQ(signIn->mode(), mode);
        EXPECT_EQ(signIn->termsOverlay() != nullptr, terms);
        EXPECT_EQ(signIn->resetOverlay() != nullptr, reset);
    };

    for (const QPointF at : besideTheControls) {
        harness.tap(at);
        harness.pass(600);
        nothingBeneathReacted("at rest", at);
    }
    if (!row.field)
        return;
    std::vector<QPointF> uncovered{uncoveredRow};
    uncovered.insert(uncovered.end(), std::begin(besideTheControls), std::end(besideTheControls));
    for (const QPointF at : uncovered) {
        platform::TextField& field = *row.field(launch);
        // Into the field as a finger goes, through the window to the native control.
        click(harness, centreOf(field));
        ASSERT_TRUE(field.edit().hasFocus());
        EXPECT_EQ(signIn->signInGroup().y(), -row.lift);
        harness.tap(at);
        harness.pass(600);
        nothingBeneathReacted("while editing", at);
        EXPECT_FALSE(field.edit().hasFocus()) << "the editing goes on";
        EXPECT_EQ(signIn->signInGroup().y(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, LiftingPanels, ::testing::ValuesIn(liftingPanels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SignInCancel, AfterATapOnTheUncoveredListLeavesAWorkingEventList)
{
    AppHarness harness;
    ASSERT_TRUE(startInHub(harness));
    tapRow(harness, 2);
    components::SignInPanel& signIn = *panel(harness);
    click(harness, centreOf(signIn.emailField()));
    ASSERT_EQ(signIn.signInGroup().y(), -150);
    harness.tap(uncoveredRow);
    harness.pass(600);
    harness.tap(cancelButton);
    harness.pass(600);
    ASSERT_FALSE(panel(harness));
    ASSERT_FALSE(hub(harness).racePage());
    race_hub::RaceHub& races = hub(harness);
    EXPECT_EQ(races.listGroup().alpha(), 1);
    EXPECT_EQ(races.listGroup().pos(), QPointF(0, 0));
    EXPECT_EQ(races.backButton().alpha(), 0);

    // A race opens by its name, and the back arrow brings the list back, as it was.
    const shell::EventSummary& race = races.eventList().raceDataTableDL().at(1);
    engine::Text* name = harness.visibleText(race.name);
    ASSERT_TRUE(name);
    harness.tap(centreOf(*name));
    ASSERT_TRUE(races.racePage());
    EXPECT_EQ(races.racePage()->event().id, race.id);
    harness.pass(600);
    harness.tap(hub_steps::backArrow);
    harness.pass(600);
    EXPECT_FALSE(races.racePage());
    EXPECT_EQ(races.listGroup().alpha(), 1);
    EXPECT_TRUE(harness.visibleText(race.name));
    openMenu(harness);
    EXPECT_TRUE(menu(harness).controller().isOpen()) << "the menu answers on the list";
}

} // namespace
