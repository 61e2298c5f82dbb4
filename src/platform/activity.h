#pragma once

#include "engine/clock.h"
#include "engine/lifetime.h"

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

private:
    engine::Stage& stage_;
    engine::Group* spinner_ = nullptr;
    engine::Timer ticker_;
    engine::Lifetime lifetime_;
};

} // namespace platform
