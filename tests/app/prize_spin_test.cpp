/*
 * Takes the prize machine from the spin gate to the end of a spin, against demo servers and a
 * clock the tests move by hand. SpinHarness holds the app and the shared steps: write the sign-in
 * data, start in the hub, run the gate, wait for the machine. The gate either refuses or opens a
 * panel, where a tap on one of two zones starts the reels. Two text files tell a whole spin from
 * one cut short: the count is spent when the reels start, the day when they stop.
 */
#include "components/slot_machine.h"
#include "engine/button.h"
#include "engine/image.h"
#include "engine/physics.h"
#include "platform/files.h"
#include "race_hub/prize_panel.h"
#include "race_hub/race_hub.h"
#include "shell/hand_over.h"
#include "shell/prize_rules_page.h"
#include "shell/side_menu.h"
#include "shell/spin_allowance.h"
#include "standins/samples.h"
#include "support/app_harness.h"
#include "support/race_hub_scene.h"

#include <QDir>

namespace {

using testing_support::AppHarness;
namespace sample = demo::sample;
using engine::Animator;

// The lever's two zones on screen: the machine lies 20 points down.
const QPointF leverHandle{280, 260};
const QPointF spinButton{160, 377};
constexpr qint64 rulesGone = 5750;
// From the pull to the verdict: the loss test finds no alert 100 short of this time, and the alert
// once it is reached.
constexpr qint64 spinTime = 5750;

/// The app on the stand-ins, with the ways to reach the machine.
struct SpinHarness {
    AppHarness harness;

    QString documents(const char* name) const { return harness.data.path() + "/documents/" + name; }
    void put(const char* name, const QString& text)
    {
        ASSERT_TRUE(QDir().mkpath(harness.data.path() + "/documents"));
        ASSERT_TRUE(platform::writeText(documents(name), text));
    }
    // An empty optional equals no text, so a file that could not be read fails a comparison with
    // any expected content.
    std::optional<QString> file(const char* name) const
    {
        return platform::readText(documents(name));
    }
    // Comes before start() in the tests, so that the app finds the name file and the token when it
    // comes up, as after an earlier sign-in.
    void signIn()
    {
        put("name.txt", QStringLiteral("%1 %2").arg(sample::demoAccount.firstName,
                                                    sample::demoAccount.lastName));
        harness.keychain.entries.insert("user.txt", sample::demoAccount.token);
    }
    void start()
    {
        ASSERT_TRUE(harness.startInHub());
        harness.settle(3000);
    }

    race_hub::RaceHub& hub() { return testing_support::hub(harness); }
    // Null when the hub shows no panel or one of another kind, so it can be polled while the panel
    // is still on its way.
    race_hub::PrizePanel* panel() { return dynamic_cast<race_hub::PrizePanel*>(hub().panel()); }
    components::PrizeSlotMachine& machine() { return panel()->machine(); }
    int spinRequests()
    {
        return int(harness.standIns.backend().requests("/app/prizes/spin/1").size());
    }
    engine::Button& menuButton() { return harness.services().titleBar.menuButton; }
    QString today() { return shell::SpinAllowance::dayOfYear(harness.clock().dateTime().date()); }

    /// Runs the spin gate and waits for the machine and for its rules to move off.
    void openThroughTheGate()
    {
        hub().prizeSpinGate().run();
        // panel() is tested first, because machine() follows its pointer without a check.
        ASSERT_TRUE(harness.until([&] { return panel() && machine().isBuilt(); }));
        harness.pass(rulesGone);
    }
};

class PrizeSpin : public ::testing::Test, public SpinHarness {};

TEST_F(PrizeSpin, ASignedOutUserIsAskedToLogInWhetherOrNotAMachineIsOpen)
{
    start();
    for (bool machineOpen : {false, true}) {
        if (machineOpen)
            race_hub::PrizePanel::runPrizeCall(hub());
        hub().prizeSpinGate().run();
        EXPECT_EQ(harness.alertTitle(), "Please Login To Spin");
        // Clears the alert so that the second pass cannot read the title left by the first.
        harness.alerts().dismissAll();
    }
    EXPECT_EQ(spinRequests(), 0);
}

TEST_F(PrizeSpin, ASignedInUserWithAMachineOpenIsToldNothing)
{
    signIn();
    start();
    openThroughTheGate();
    hub().prizeSpinGate().run();
    EXPECT_FALSE(harness.alerts().isShowing());
    EXPECT_FALSE(hub().prizeSpinGate().isAsking());
}

TEST_F(PrizeSpin, ADaySpunAlreadyIsRefused)
{
    signIn();
    start();
    // Marks the current day as spun before the gate runs. The refusal has to come without a
    // request, so the server is not asked for a verdict that could not be used.
    ASSERT_TRUE(harness.services().spins.setLastSpinTime(today()));
    hub().prizeSpinGate().run();
    EXPECT_EQ(harness.alertTitle(), "Only one spin per day");
    EXPECT_FALSE(panel());
    EXPECT_EQ(spinRequests(), 0);
}

TEST_F(PrizeSpin, ALossRunsFromTheGateToTheEndOfTheReelsWithoutCoins)
{
    signIn();
    start();
    openThroughTheGate();
    const auto asked = harness.standIns.backend().requests("/app/prizes/spin/1");
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].target, "/marvo-server//app/prizes/spin/1");
    EXPECT_EQ(asked[0].header("X-RazuRivod"), sample::demoAccount.token);
    EXPECT_EQ(machine().spinsLeft(), 1);
    EXPECT_TRUE(harness.visibleText("Spins Left"));
    EXPECT_TRUE(harness.visibleText(shell::PrizeRulesPage::rulesLabel));

    harness.tap(leverHandle);
    EXPECT_TRUE(machine().isSpinning());
    // The count is spent as the reels start; the day only when they stop.
    EXPECT_EQ(file("spinCount.txt"), "0");
    EXPECT_EQ(file("lastspintime.txt"), "1");
    EXPECT_TRUE(harness.visibleText("0"));
    EXPECT_FALSE(menuButton().isTouchable());
    // 5750 - 100 = 5650, so the reels are still turning and the tap on the second zone must do
    // nothing. The count is already 0, so a tap that got through would raise the "No spins left."
    // alert.
    harness.pass(spinTime - 100);
    harness.tap(spinButton); // The zones take no touches while the reels turn.
    EXPECT_FALSE(harness.alerts().isShowing());
    harness.pass(100);

    EXPECT_EQ(harness.alertTitle(), "Almost!");
    EXPECT_FALSE(machine().isSpinning());
    EXPECT_TRUE(menuButton().isTouchable());
    EXPECT_EQ(file("lastspintime.txt"), today());
    const QStringList landed = machine().landingRow();
    ASSERT_EQ(landed.size(), 3);
    EXPECT_FALSE(landed[0] == landed[1] && landed[1] == landed[2])
        << landed.join(' ').toStdString();
    EXPECT_FALSE(landed.contains("tlogoP.png"));
    // The coins of a win are there 300 after the verdict, so a wait of 1000 shows that none are
    // coming.
    harness.pass(1000);
    EXPECT_TRUE(machine().coins().empty());
    EXPECT_FALSE(machine().physics().isMoving());
    EXPECT_TRUE(machine().lightsRunning());
}

TEST_F(PrizeSpin, AWinRainsCoinsThatFallAndComeToRestOnTheFloorThenNothingTicks)
{
    signIn();
    start();
    // The account's first verdict is a loss: the machine goes unspun, and the day stays free.
    openThroughTheGate();
    ASSERT_FALSE(harness.services().handOver.shouldWin);
    hub().closeOtherPanel();
    openThroughTheGate();
    ASSERT_TRUE(harness.services().handOver.shouldWin);
    // The row is settled by the verdict when the machine opens, before any pull.
    EXPECT_EQ(machine().landingRow(), QStringList(3, "tlogoP.png"));

    harness.tap(spinButton);
    harness.pass(spinTime);
    EXPECT_EQ(harness.alertTitle(), "Winner!");
    EXPECT_FALSE(harness.services().handOver.shouldWin);
    EXPECT_FALSE(machine().lightsRunning());
    harness.pass(300);
    ASSERT_FALSE(machine().coins().empty());
    engine::Image* first = machine().coins().front();
    const double startY = first->y();
    harness.pass(300);
    EXPECT_EQ(machine().coins().size(), 30u);
    EXPECT_GT(first->y(), startY + 20); // Falling under gravity.
    EXPECT_TRUE(machine().physics().isMoving());
    EXPECT_FALSE(machine().isSpinning());

    // An empty schedule means that no frame is waiting: the coins' motion has ended by itself and
    // has left no timer behind.
    ASSERT_TRUE(harness.until([&] { return !harness.clock().nextDue(); }));
    EXPECT_FALSE(machine().physics().isMoving());
    // Those that stayed on the floor lie on it or on one another, below the floor's top.
    ASSERT_FALSE(machine().coins().empty());
    for (engine::Image* coin : machine().coins())
        EXPECT_LT(coin->y(), 550 - 30);
    EXPECT_EQ(file("spinCount.txt"), "0");
    EXPECT_EQ(file("lastspintime.txt"), today());
}

TEST_F(PrizeSpin, RemovingTheMachineMidSpinLeavesNothingTickingAndTheMenuButtonBack)
{
    signIn();
    start();
    openThroughTheGate();
    harness.tap(leverHandle);
    harness.pass(2000);
    ASSERT_FALSE(menuButton().isTouchable());
    hub().closeOtherPanel();
    harness.clock().advance(Animator::frame); // The last frame finds nothing left to move.
    EXPECT_FALSE(harness.clock().nextDue());
    EXPECT_TRUE(menuButton().isTouchable());
    EXPECT_FALSE(harness.visibleText(shell::PrizeRulesPage::rulesLabel));
    // Cut short: the count is spent, the day is not.
    EXPECT_EQ(file("spinCount.txt"), "0");
    EXPECT_EQ(file("lastspintime.txt"), "1");
    // With the day still unspent the gate asks the server again: one request from the first
    // opening and one from this run make two.
    hub().prizeSpinGate().run();
    EXPECT_TRUE(harness.until([&] { return spinRequests() == 2; }));
}

// A count that is not a whole number is treated as 0 spins, yet the file keeps its text: "1.5"
// must still read "1.5" after the pull, not "0".
TEST(PrizeSpinCount, WithoutAWholeSpinLeftEveryPullSaysSoAndWritesNothing)
{
    for (const char* count : {"0", "1.5"}) {
        SCOPED_TRACE(count);
        SpinHarness spin;
        spin.put("spinCount.txt", count);
        spin.signIn();
        spin.start();
        spin.openThroughTheGate();
        EXPECT_EQ(spin.machine().spinsLeft(), 0);
        EXPECT_TRUE(spin.harness.visibleText("0"));
        spin.harness.tap(leverHandle);
        EXPECT_EQ(spin.harness.alertTitle(), "No spins left.");
        EXPECT_EQ(spin.harness.alerts().current()->message, "Share a photo for a chance to win!");
        EXPECT_FALSE(spin.machine().isSpinning());
        EXPECT_EQ(spin.file("spinCount.txt"), count);
        EXPECT_EQ(spin.file("lastspintime.txt"), "1");
    }
}

TEST_F(PrizeSpin, TheRulesCoverTheMachineForFiveSecondsAndTheLeverShowsThePull)
{
    signIn();
    start();
    // The gate is run directly here because openThroughTheGate() would already have waited the
    // rules out.
    hub().prizeSpinGate().run();
    ASSERT_TRUE(harness.until([&] { return panel() && machine().isBuilt(); }));
    engine::Image& rules = machine().rules().prizeRules();
    EXPECT_TRUE(rules.isVisible());
    harness.tap(leverHandle);
    EXPECT_FALSE(machine().isSpinning());
    harness.pass(rulesGone);
    EXPECT_FALSE(rules.isVisible());

    // A press dragged off its zone puts the lever back without a spin.
    harness.drag(leverHandle, {160, 240});
    EXPECT_FALSE(machine().isSpinning());
    EXPECT_EQ(file("spinCount.txt"), "1");
    harness.tap(leverHandle);
    EXPECT_TRUE(machine().isSpinning());
}

TEST_F(PrizeSpin, TheRulesButtonOpensTheRulesPageAndDoneClosesIt)
{
    signIn();
    start();
    openThroughTheGate();
    shell::PrizeRulesPage& rules = machine().rules();
    // One place serves both ways: the point that opens the page closes it again, with the label
    // swapped in between.
    const QPointF button{160, 450};
    harness.tap(button);
    EXPECT_TRUE(rules.showsRulesPage());
    EXPECT_TRUE(harness.visibleText(shell::PrizeRulesPage::doneLabel));
    harness.tap(button);
    EXPECT_FALSE(rules.showsRulesPage());
    EXPECT_TRUE(harness.visibleText(shell::PrizeRulesPage::rulesLabel));
}

} // namespace
