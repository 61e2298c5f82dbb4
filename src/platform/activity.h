#pragma once

#include "engine/clock.h"
#include "engine/lifetime.h"

#include <QElapsedTimer>

namespace engine {
class Group;
class Stage;
} // namespace engine

namespace platform {

/// The spinning activity indicator of the device, over the middle of the screen.
class ActivityIndicator {
public:
    explicit ActivityIndicator(engine::Stage& stage);
    ~ActivityIndicator();
    void setOn(bool on);
    bool isOn() const { return spinner_ != nullptr; }
    /// Turns on by real time while the event thread is held by a blocking exchange, when the
    /// clock stands still.
    void turnWhileHeld();

private:
    void turn();

    engine::Stage& stage_;
    engine::Group* spinner_ = nullptr;
    engine::Timer ticker_;
    QElapsedTimer sinceHeldTurn_;
    engine::Lifetime lifetime_;
};

} // namespace platform
