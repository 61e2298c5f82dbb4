#pragma once

#include "engine/lifetime.h"

#include <QtGlobal>

#include <functional>

namespace engine {
class Text;
}

namespace shell {
struct Services;
}

namespace launch {

/// The prototype's share, which only pretends to upload: the activity indicator and
/// "Uploading..." over everything, "Uploaded!" 1500 ms later, and 500 ms after that both go.
/// Nothing is sent anywhere. The page holds one status text, so a press while a share runs does
/// nothing.
class SimulatedShare {
public:
    static constexpr qint64 uploadTime = 1500;
    static constexpr qint64 doneTime = 500;

    explicit SimulatedShare(shell::Services& services) : services_(services) {}
    ~SimulatedShare();
    SimulatedShare(const SimulatedShare&) = delete;
    SimulatedShare& operator=(const SimulatedShare&) = delete;

    /// `done` runs as the status text goes.
    void start(std::function<void()> done);
    bool isRunning() const { return myText_ != nullptr; }

private:
    void finish(const std::function<void()>& done);

    shell::Services& services_;
    engine::Text* myText_ = nullptr;
    engine::Lifetime lifetime_;
};

} // namespace launch
