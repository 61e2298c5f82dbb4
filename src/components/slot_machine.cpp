/*
 * Runs the prize spin in stages: a first step sets up the group and the rules, a later one builds
 * strip, art, lever and lights, and after that touches and timers drive it. A release on a lever
 * zone leads through leverListener to spin, which sends the strip down; the last symbol to stop
 * calls winnerFunction, which frees the lever after a loss or starts the coin rain after a win.
 * landingWins_ keeps the outcome that the strip was laid with, because a win clears the shared
 * shouldWin flag. Clock callbacks are tied to lifetime_, which the destructor ends first.
 */
#include "components/slot_machine.h"

#include "engine/button.h"
#include "engine/image.h"
#include "engine/physics.h"
#include "engine/scenes.h"
#include "engine/shapes.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "platform/alerts.h"
#include "shell/fonts.h"
#include "shell/hand_over.h"
#include "shell/prize_rules_page.h"
#include "shell/settings.h"
#include "shell/side_menu.h"
#include "shell/spin_allowance.h"

#include <QRandomGenerator>

namespace components {
namespace {

const QColor machineBlue = engine::rgb(42, 93, 168);
const std::array<const char*, 5> symbols = {"wIcon1.png", "wIcon2.png", "wIcon3.png", "wIcon4.png",
                                            "wIcon5.png"};
const char* const sponsorCoin = "tlogoP.png";
const std::array<const char*, 3> lightFrames = {"sm1.png", "sm2.png", "sm3.png"};

constexpr std::array<double, 3> reelX = {96, 163, 227};
/// A losing landing row draws each reel's symbol from its own pair, so three never match.
constexpr std::array<std::array<int, 2>, 3> losingSymbols = {{{1, 2}, {3, 4}, {4, 5}}};
/// 48 rows and 10 points: the landing row ends 10 points below the window's middle.
constexpr double spinTravel = 2650;
// The reels start one after another and so also stop one after another: their last rows land 5250,
// 5550 and 5750 ms after the spin begins.
constexpr std::array<qint64, 3> reelDelay = {0, 300, 500};
constexpr int rainCoins = 30;

// Row 2 sits at the window's middle and higher rows lie above it: row 1 is at 295, row 50 at 240 -
// 55 * 48 = -2400. Adding spinTravel brings row 50 to 250.
double rowY(int row)
{
    return 240 + PrizeSlotMachine::yThing * (2 - row);
}

/// The rows further up the strip take longer, so that the reels slow one row at a time.
qint64 travelTime(int reel, int row)
{
    // Row 50 takes 4000 + 25 * 50 = 5250 ms. Row 10 takes 4250 ms on the first two reels but 4000
    // on the third.
    if (row <= 9 || (row == 10 && reel == 2))
        return 4000;
    return 4000 + PrizeSlotMachine::wheelDelay * row;
}

int random(int lowest, int highest)
{
    // bounded() leaves out its upper limit, so the added one makes both ends possible: random(1,
    // 5) gives 1 to 5.
    return int(QRandomGenerator::global()->bounded(lowest, highest + 1));
}

} // namespace

PrizeSlotMachine::PrizeSlotMachine(shell::Services& services, engine::Group& trainingGroup,
                                   const SlotMachineVariant& variant)
    : services_(services)
{
    trainingUI(trainingGroup, variant);
}

void PrizeSlotMachine::trainingUI(engine::Group& trainingGroup, const SlotMachineVariant& variant)
{
    if (variant.sceneToClear)
        services_.scenes.remove(variant.sceneToClear);
    rules_ = shell::PrizeRulesPage::createPrizePage(services_);
    machine_ = &trainingGroup.group({.at = {0, 20}});
    // The group lives in the caller's group and may go before this object does. The token tells
    // the destructor whether machine_ still points to a node.
    machineAlive_ = machine_->lifetime().token();
    machine_->rect({.at = {160, -50}, .size = {320, 980}, .anchor = {0.5, 0}, .fill = machineBlue});

    // The rules cover everything for five seconds, then slide away.
    engine::Image& prizeRules = rules_->prizeRules();
    prizeRules.show();
    // The callback keeps a reference into rules_, so it must not run once the page is gone; the
    // destructor therefore ends lifetime_ before it resets rules_.
    services_.clock.after(
        5000,
        [this, &prizeRules] {
            services_.stage.animate(
                prizeRules,
                {.y = 2000, .time = 750, .onComplete = [&prizeRules] { prizeRules.hide(); }});
        },
        lifetime_);

    physics_ = std::make_unique<engine::Physics>(services_.clock);
    physics_->setDropLine(1500);
    engine::Button& prizePageUp = rules_->prizePageUp();
    prizePageUp.show();
    machine_->insert(prizePageUp);
    services_.clock.after(
        250, [this] { buildSlotMachineUI(); }, lifetime_);
}

PrizeSlotMachine::~PrizeSlotMachine()
{
    // The clock callbacks use the members released below, so they have to stop first. The menu
    // button is enabled here as well because a spin cut short does not reach winnerFunction.
    lifetime_.end();
    services_.titleBar.menuButton.setEnabled(true);
    rules_.reset();
    physics_.reset();
    if (!machineAlive_.expired())
        machine_->remove();
}

void PrizeSlotMachine::buildSlotMachineUI()
{
    spinsLeftCount = services_.spins.spinsLeft();
    machine_->rect({.at = {160, 240}, .size = {320, 480}, .fill = machineBlue});
    // The drawing order makes the window: white ground, then the strip, then two blue panels over
    // the strip. This rectangle spans y 165 to 315, and the panels cover its edges.
    machine_->rect({.at = {160, 240}, .size = {200, 150}, .fill = Qt::white});
    strip_ = &machine_->group();
    layStrip(services_.handOver.shouldWin);
    // Of the reels only the band from y 180 to 300 shows.
    machine_->rect({.at = {160, -60}, .size = {320, 480}, .fill = machineBlue});
    machine_->rect({.at = {160, 540}, .size = {320, 480}, .fill = machineBlue});
    ledTimer = services_.clock.every(
        500, [this](int) { slotLightsListener(); }, lifetime_);

    const QSizeF art(artWidth, artHeight);
    const shell::Fonts& fonts = services_.fonts;
    auto& spinLeft = machine_->image({.image = "spinLeft.png", .at = {160, 340}, .size = art});
    // The art and both texts start 100 points low and rise by the same distance in the same time,
    // so they move as one piece.
    services_.stage.animate(spinLeft, {.y = 240, .time = 1000});
    spinsLeftText = &machine_->text({.text = QString::number(spinsLeftCount),
                                     .at = {87.5, 140},
                                     .font = fonts.fontR(16),
                                     .colour = Qt::white});
    services_.stage.animate(*spinsLeftText, {.y = 40, .time = 1000});
    auto& spinsLeftText2 = machine_->text(
        {.text = "Spins Left", .at = {87.5, 152.5}, .font = fonts.fontR(7), .colour = Qt::white});
    services_.stage.animate(spinsLeftText2, {.y = 52.5, .time = 1000});

    lights_ = &machine_->image({.image = "sm2.png", .at = {160, 240}, .size = art});
    handleButton = &machine_->image({.image = "slotHandleUP3.png", .at = {160, 240}, .size = art});
    handleButton99 = &machine_->image(
        {.image = "slotHandleDown3.png", .at = {160, 240}, .size = art, .alpha = 0});
    // Two nearly invisible zones take the lever's touches: the spin button and the handle.
    auto zone = [this](QPointF at, QSizeF size) {
        engine::Button& button = machine_->button(
            {.at = at, .size = size, .alpha = 0.01, .fill = machineBlue, .fillPressed = Qt::white});
        // The captured reference is to the node in the group, not to a local of this lambda, so it
        // stays valid after the lambda returns.
        button.onEvent(
            [this, &button](const engine::Touch& touch) { leverListener(button, touch); });
        return &button;
    };
    fakeButton = zone({160, 357}, {253, 47});
    fakeButton2 = zone({280, 240}, {40, 90});
}

void PrizeSlotMachine::layStrip(bool win)
{
    // Kept for winnerFunction, so that the alert agrees with the strip even if shouldWin changes
    // while the reels turn.
    landingWins_ = win;
    // The wheel tables point to pictures in this group, so both are emptied together; a table left
    // as it was would lead spin to removed pictures.
    strip_->clear();
    for (int reel = 0; reel < 3; ++reel) {
        auto& wheel = wheelTable(reel);
        wheel.clear();
        for (int row = 1; row <= spinsLeftCountNumber; ++row) {
            const auto& pair = losingSymbols[std::size_t(reel)];
            // Only row 50 decides the result; the rows before it are random. On a loss the first
            // reel lands symbol 1 or 2 and the second 3 or 4, so the first two already differ. The
            // -1 turns a symbol number into an array index.
            const QString name = row < spinsLeftCountNumber ? symbols[std::size_t(random(1, 5) - 1)]
                                 : win                      ? sponsorCoin
                                       : symbols[std::size_t(pair[std::size_t(random(0, 1))] - 1)];
            wheel.push_back(&strip_->image(
                {.image = name, .at = {reelX[std::size_t(reel)], rowY(row)}, .size = {50, 50}}));
        }
    }
}

void PrizeSlotMachine::slotLightsListener()
{
    // The frames take turns, each laid on top; the lever and its zones stay above them.
    lightsSlot_ = lightsSlot_ % 3 + 1;
    engine::Image* previous = lights_;
    // The new frame is in place before the old one is removed, so the lights do not blink out
    // between frames.
    lights_ = &machine_->image({.image = lightFrames[std::size_t(lightsSlot_ - 1)],
                                .at = {160, 240},
                                .size = {artWidth, artHeight}});
    for (engine::Node* node :
         {static_cast<engine::Node*>(handleButton), static_cast<engine::Node*>(handleButton99),
          static_cast<engine::Node*>(fakeButton), static_cast<engine::Node*>(fakeButton2),
          static_cast<engine::Node*>(&rules_->prizePageUp())})
        node->toFront();
    previous->remove();
}

void PrizeSlotMachine::stopLights()
{
    // The frame shown last stays on screen. The timer is started only in buildSlotMachineUI, so a
    // later spin does not bring the lights back.
    ledTimer.cancel();
}

void PrizeSlotMachine::showLever(bool pulled)
{
    // Both lever pictures stay in place and just one is opaque, so a pull needs no new node.
    handleButton99->setAlpha(pulled ? 1 : 0);
    handleButton->setAlpha(pulled ? 0 : 1);
}

void PrizeSlotMachine::leverListener(engine::Button& zone, const engine::Touch& touch)
{
    if (touch.began()) {
        showLever(true);
        return;
    }
    if (!touch.finished())
        return;
    // The lever goes back up on every end of a touch, before the tests below decide whether the
    // touch counts as a pull.
    showLever(false);
    // A press dragged off its zone is a cancelled one.
    if (touch.cancelled() || !zone.contains(zone.mapFromScene(touch.at)))
        return;
    if (spinsLeftCount <= 0) {
        services_.alerts.show(
            {.title = "No spins left.", .message = "Share a photo for a chance to win!"});
        return;
    }
    // With two zones, a second release could still arrive once a spin has begun; this test ignores
    // it.
    if (!spinRunning)
        spin();
}

void PrizeSlotMachine::setLeverEnabled(bool enabled)
{
    fakeButton->setEnabled(enabled);
    fakeButton2->setEnabled(enabled);
}

void PrizeSlotMachine::spin()
{
    // The last win's coins and their floor share this group, so one removal clears both.
    if (coins_) {
        coins_->remove();
        coins_ = nullptr;
    }
    // Each spin after the first runs a fresh strip: the last one has left the window.
    if (spins_++ > 0)
        layStrip(services_.handOver.shouldWin);
    setLeverEnabled(false);
    services_.titleBar.menuButton.setEnabled(false);
    spinRunning = true;
    // The spin is paid for as it starts, so leaving before the reels stop does not give it back.
    // The stored number is held at zero or above; the counter needs no such limit, because
    // leverListener spins only when it is above zero.
    services_.spins.setSpinCount(QString::number(std::max(services_.spins.spinsLeft() - 1, 0)));
    spinsLeftText->setText(QString::number(--spinsLeftCount));

    for (int reel = 0; reel < 3; ++reel) {
        for (int row = 1; row <= spinsLeftCountNumber; ++row) {
            engine::Image& symbol = *wheelTable(reel)[std::size_t(row - 1)];
            // The target is an absolute position worked out from where the symbol stands now,
            // which is why a fresh strip has to be laid before this loop.
            engine::Motion motion{.y = symbol.y() + spinTravel,
                                  .time = travelTime(reel, row),
                                  .delay = reelDelay[std::size_t(reel)]};
            // This symbol stops last, after 500 + 5250 = 5750 ms, so its completion alone marks
            // the end of the whole spin.
            if (reel == 2 && row == spinsLeftCountNumber)
                motion.onComplete = [this] { winnerFunction(); };
            services_.stage.animate(symbol, std::move(motion));
        }
    }
}

void PrizeSlotMachine::winnerFunction()
{
    services_.titleBar.menuButton.setEnabled(true);
    const QString timeCurVar = shell::SpinAllowance::dayOfYear(services_.clock.dateTime().date());
    services_.spins.setLastSpinTime(timeCurVar);
    // The alert follows what the reels landed.
    if (!landingWins_) {
        services_.alerts.show(
            {.title = "Almost!", .message = "Upload a picture for another spin!"});
        // A loss frees the lever at once. A win leaves it disabled until coinRainListener has
        // dropped the last coin.
        setLeverEnabled(true);
        spinRunning = false;
        return;
    }
    services_.alerts.show(
        {.title = "Winner!", .message = "You will recieve an email with details."});
    ledTimer.cancel();
    coins_ = &machine_->group();
    // Below the screen: the coins pile up out of sight.
    auto& physicsFloor = coins_->rect({.at = {160, 560}, .size = {320, 20}, .fill = Qt::white});
    physics_->addStatic(physicsFloor, {.friction = 0.5, .bounce = 0.2});
    // The win is used up: the next spin lays a losing strip unless the flag is set again.
    // landingWins_ is not affected.
    services_.handOver.shouldWin = false;
    // Thirty coins at 20 ms apart take about 600 ms.
    services_.clock.every(
        20, [this](int coin) { coinRainListener(coin); }, lifetime_, rainCoins);
}

void PrizeSlotMachine::coinRainListener(int coin)
{
    // The centre falls between x 61 and 220, so a coin 80 points wide starts between 21 and 260,
    // inside the 320-point width. It starts above the screen and falls in.
    auto& image = coins_->image(
        {.image = sponsorCoin, .at = {60.0 + random(1, 160), -100}, .size = {80, 80}});
    physics_->addDynamic(image, {.density = 0.9, .friction = 0.3, .bounce = 0.2});
    // Only the last coin goes on to free the lever; until then coins_ must stay, and spin would
    // remove it.
    if (coin < rainCoins)
        return;
    setLeverEnabled(true);
    spinRunning = false;
}

QStringList PrizeSlotMachine::landingRow() const
{
    QStringList names;
    // The last entry of each table is the landing row. Before the strip is laid the tables are
    // empty and so is the result.
    for (int reel = 0; reel < 3; ++reel)
        if (const auto& wheel = wheelTable(reel); !wheel.empty())
            names << wheel.back()->name();
    return names;
}

std::vector<engine::Image*>& PrizeSlotMachine::wheelTable(int reel)
{
    return reel == 0 ? wheelTable1 : reel == 1 ? wheelTable2 : wheelTable3;
}

const std::vector<engine::Image*>& PrizeSlotMachine::wheelTable(int reel) const
{
    return reel == 0 ? wheelTable1 : reel == 1 ? wheelTable2 : wheelTable3;
}

std::vector<engine::Image*> PrizeSlotMachine::coins() const
{
    std::vector<engine::Image*> found;
    if (coins_)
        for (engine::Node* node : coins_->nodes())
            if (auto* coin = dynamic_cast<engine::Image*>(node))
                found.push_back(coin);
    return found;
}

} // namespace components
