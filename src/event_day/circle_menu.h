#pragma once

#include "engine/lifetime.h"

#include <QString>

#include <array>
#include <functional>

namespace engine {
class Button;
class Group;
class Stage;
} // namespace engine

namespace event_day {

/// The round green button beside the hub panel that spreads three circles below it: results,
/// maps and info. Its turn shows its state: 0 closed, 45 degrees open. The circles are made at
/// the first tap, and the main button always lies above them.
class CircleMenu {
public:
    static constexpr double x = 320 - 65;
    static constexpr double y = 160;
    static constexpr double pitch = 65;
    static constexpr std::array<const char*, 3> subMenuArray{"results", "maps", "info"};

    /// `chosen` is told the id of a tapped circle.
    CircleMenu(engine::Group& parent, engine::Stage& stage,
               std::function<void(const QString&)> chosen);

    engine::Button& menuCircleMain() const { return *menuCircleMain_; }
    /// Empty until the first tap.
    const std::array<engine::Button*, 3>& circleMenuButtons() const { return circleMenuButtons_; }
    bool hasCircles() const { return circleMenuButtons_[0] != nullptr; }
    bool isSpread() const;

    /// Brings the circles back under the main button at once, turned back to 0.
    void closeAtOnce();
    /// The main button and every circle shown or hidden; hidden ones take no touches.
    void setShown(bool shown);

private:
    void tapped();
    void make();
    void spread();
    void gather();

    engine::Group& parent_;
    engine::Stage& stage_;
    std::function<void(const QString&)> chosen_;
    engine::Button* menuCircleMain_;
    std::array<engine::Button*, 3> circleMenuButtons_{};
    /// Until the circles come to rest after a tap, a further tap waits its turn.
    qint64 restsAt_ = 0;
    engine::Lifetime lifetime_;
};

} // namespace event_day
