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
    static constexpr int rows = 50;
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
    bool isBuilt() const { return spinsLeftText_ != nullptr; }
    bool isSpinning() const { return spinRunning_; }
    /// The number on the counter.
    int spinsLeft() const { return spinsLeft_; }
    /// The symbols that a spin lands, reel by reel.
    QStringList landingRow() const;
    /// The coins of a win's rain that are still there.
    std::vector<engine::Image*> coins() const;
    const engine::Physics& physics() const { return *physics_; }
    shell::PrizeRulesPage& rules() { return *rules_; }
    /// The light frame on show.
    const engine::Image* lights() const { return lights_; }
    bool lightsRunning() const { return ledTimer_.isPending(); }

private:
    void buildSlotMachineUI();
    void layStrip(bool win);
    void slotLightsListener();
    void leverListener(engine::Button& zone, const engine::Touch& touch);
    void showLever(bool pulled);
    void spin();
    void winnerFunction();
    void coinRainListener(int coin);
    void setLeverEnabled(bool enabled);

    shell::Services& services_;
    std::unique_ptr<shell::PrizeRulesPage> rules_;
    std::unique_ptr<engine::Physics> physics_;
    engine::Group* machine_;
    std::weak_ptr<void> machineAlive_;
    engine::Group* strip_ = nullptr;
    std::array<std::vector<engine::Image*>, 3> wheelTables_;
    engine::Image* lights_ = nullptr;
    int lightsSlot_ = 1;
    engine::Text* spinsLeftText_ = nullptr;
    engine::Image* handleButton_ = nullptr;
    engine::Image* handleButton99_ = nullptr;
    engine::Button* fakeButton_ = nullptr;
    engine::Button* fakeButton2_ = nullptr;
    engine::Group* coins_ = nullptr;
    engine::Timer ledTimer_;
    int spinsLeft_ = 0;
    int spins_ = 0;
    bool spinRunning_ = false;
    bool landingWins_ = false;
    engine::Lifetime lifetime_;
};

} // namespace components
