#pragma once

#include "engine/clock.h"
#include "engine/lifetime.h"
#include "shell/scene_names.h"
#include "shell/services.h"

#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace engine {
class Button;
class Group;
class Image;
class Physics;
class Rect;
class Text;
struct Touch;
} // namespace engine

namespace shell {
class PrizeRulesPage;
}

namespace components {

/// What differs between the screens that show the slot machine.
struct SlotMachineVariant {
    /// A scene whose view goes (the scene stays) before the machine is built, or none.
    const char* sceneToClear = nullptr;
};

namespace slotMachines {
inline constexpr SlotMachineVariant raceHub{};
/// The launch screen lets the event-day hub's view go first.
inline constexpr SlotMachineVariant launch{.sceneToClear = shell::scene::home};
} // namespace slotMachines

/// The daily prize spin: three reels, a lever, chasing lights and a spins-left counter, with the
/// sweepstakes rules over it for its first five seconds. The backend has decided the outcome
/// before the machine opens (`HandOver::shouldWin`); the reels only show it. A win lands three
/// sponsor coins and rains coins that fall under gravity onto a floor below the screen.
///
/// It builds into a group of its owner's and removes all it made when it goes, mid-spin
/// included: the lights, the reels, the coins and the rules stop, and the menu button, which
/// takes no touches while a spin runs, takes them again.
class PrizeSlotMachine {
public:
    /// The symbols on each reel.
    static constexpr int spinsLeftCountNumber = 50;
    /// The points between two rows of a reel.
    static constexpr double yThing = 55;
    /// What each row further up a reel adds to its travel time, in milliseconds.
    static constexpr qint64 wheelDelay = 25;
    /// The art's size: a 1080 by 1920 picture at 3.5 pixels a point, centred on the screen.
    static constexpr double artWidth = 2160.0 / 7;
    static constexpr double artHeight = 3840.0 / 7;

    PrizeSlotMachine(shell::Services& services, engine::Group& trainingGroup,
                     const SlotMachineVariant& variant = slotMachines::raceHub);
    ~PrizeSlotMachine();
    PrizeSlotMachine(const PrizeSlotMachine&) = delete;
    PrizeSlotMachine& operator=(const PrizeSlotMachine&) = delete;

    /// The side menu's row actions turn the lights off.
    void stopLights();

    /// Built, 250 ms after it opened.
    bool isBuilt() const { return spinsLeftText != nullptr; }
    bool isSpinning() const { return spinRunning; }
    /// The number on the counter.
    int spinsLeft() const { return spinsLeftCount; }
    /// The symbols that a spin lands, reel by reel.
    QStringList landingRow() const;
    /// The coins of a win's rain that are still there.
    std::vector<engine::Image*> coins() const;
    const engine::Physics& physics() const { return *physics_; }
    shell::PrizeRulesPage& rules() { return *rules_; }
    bool lightsRunning() const { return ledTimer.isPending(); }

private:
    void trainingUI(engine::Group& trainingGroup, const SlotMachineVariant& variant);
    void buildSlotMachineUI();
    void layStrip(bool win);
    void slotLightsListener();
    void leverListener(engine::Button& zone, const engine::Touch& touch);
    void showLever(bool pulled);
    void spin();
    void winnerFunction();
    void coinRainListener(int coin);
    void setLeverEnabled(bool enabled);
    /// The reels in order, 0 to 2.
    std::vector<engine::Image*>& wheelTable(int reel);
    const std::vector<engine::Image*>& wheelTable(int reel) const;

    shell::Services& services_;
    std::unique_ptr<shell::PrizeRulesPage> rules_;
    std::unique_ptr<engine::Physics> physics_;
    engine::Group* machine_;
    std::weak_ptr<void> machineAlive_;
    engine::Group* strip_ = nullptr;
    std::vector<engine::Image*> wheelTable1;
    std::vector<engine::Image*> wheelTable2;
    std::vector<engine::Image*> wheelTable3;
    engine::Image* lights_ = nullptr;
    int lightsSlot_ = 1;
    engine::Text* spinsLeftText = nullptr;
    engine::Image* handleButton = nullptr;
    engine::Image* handleButton99 = nullptr;
    engine::Button* fakeButton = nullptr;
    engine::Button* fakeButton2 = nullptr;
    engine::Group* coins_ = nullptr;
    engine::Timer ledTimer;
    int spinsLeftCount = 0;
    int spins_ = 0;
    bool spinRunning = false;
    bool landingWins_ = false;
    engine::Lifetime lifetime_;
};

} // namespace components
