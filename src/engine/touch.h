#pragma once

#include <QPointF>

#include <functional>

namespace engine {

class Node;

/// One finger's contact, in content points.
struct Touch {
    enum class Phase { Began, Moved, Ended, Cancelled };

    Phase phase = Phase::Began;
    QPointF at{};
    QPointF start{}; ///< Where this finger came down.
    int finger = 0;
    /// The node whose listener is being told.
    Node* target = nullptr;

    bool began() const { return phase == Phase::Began; }
    bool moved() const { return phase == Phase::Moved; }
    bool ended() const { return phase == Phase::Ended; }
    bool cancelled() const { return phase == Phase::Cancelled; }
    /// Ended or cancelled: the finger is gone.
    bool finished() const { return ended() || cancelled(); }
};

/// Returns true when it has handled the touch; otherwise the touch passes to what lies beneath.
using TouchListener = std::function<bool(const Touch&)>;

} // namespace engine
