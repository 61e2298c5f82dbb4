#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// What an owner started ends with it: a callback guarded by a lifetime runs only while the
/// lifetime exists, and the clean-ups added to it run when it ends. Not copyable, so that a
/// page's lifetime cannot be duplicated by accident.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { end(); }

    /// Ends everything now: guarded callbacks stop running, clean-ups run. The lifetime can be
    /// used again afterwards, as a new one.
    void end()
    {
        alive_.reset();
        auto cleanups = std::exchange(cleanups_, {});
        for (auto& cleanup : cleanups)
            cleanup();
    }

    /// A token that expires when this lifetime ends.
    std::weak_ptr<void> token() const
    {
        if (!alive_)
            alive_ = std::make_shared<int>(0);
        return alive_;
    }

    /// Wraps `callback` so that it does nothing once this lifetime has ended.
    template <typename Callback>
    auto guard(Callback callback) const
    {
        return [token = token(), callback = std::move(callback)](auto&&... args) mutable {
            if (!token.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    void onEnd(std::function<void()> cleanup) { cleanups_.push_back(std::move(cleanup)); }

private:
    mutable std::shared_ptr<int> alive_;
    std::vector<std::function<void()>> cleanups_;
};

} // namespace engine
