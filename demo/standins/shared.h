#pragma once

#include "standins/reply.h"

#include <functional>
#include <memory>
#include <mutex>

namespace demo {

/// The state of a service. Its handlers keep it alive and take turns with it.
template <typename State>
class Shared {
public:
    explicit Shared(State state) : guarded_(std::make_shared<Guarded>(std::move(state))) {}

    /// `operation` takes the state and the request; a member function of the state will do.
    template <typename Operation>
    Handler handler(Operation operation) const
    {
        return [guarded = guarded_, operation](const Request& request) {
            const std::scoped_lock lock(guarded->mutex);
            return std::invoke(operation, guarded->state, request);
        };
    }

private:
    struct Guarded {
        explicit Guarded(State initial) : state(std::move(initial)) {}
        State state;
        std::mutex mutex;
    };
    std::shared_ptr<Guarded> guarded_;
};

} // namespace demo
