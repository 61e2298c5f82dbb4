#pragma once

#include "engine/group.h"
#include "engine/lifetime.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <functional>
#include <optional>

namespace engine {
class Rect;
}

namespace components {

/// What sets one screen's claim apart from another's.
struct ResultClaimSpec {
    /// Asked of a signed-in user before anything is sent.
    QString question{};
    /// Laid over the whole scene, swallowing touches, from the tap until the question is
    /// answered or the reply has come; none: nothing blocks the screen meanwhile.
    std::optional<engine::RectSpec> blocker{};
    /// The backend has claimed the result; the reply's alert is showing.
    std::function<void()> onClaimed{};
};

/// Claiming a shown result for the signed-in account: one question, one request with the
/// sign-in token, one alert for the reply. A signed-out user is told to sign in first. It
/// outlives the page that asks, so a reply that comes after the page has closed still says how
/// the claim went. Each tap asks again and each "Yes" sends once; every reply is handled by
/// itself.
class ResultClaim {
public:
    ResultClaim(shell::Services& services, ResultClaimSpec spec);
    ~ResultClaim();
    ResultClaim(const ResultClaim&) = delete;
    ResultClaim& operator=(const ResultClaim&) = delete;

    /// A claim button, for the result with this id.
    void claimButtonListener(std::optional<qint64> resultId);

    /// Null when no claim is under way, or when the screen is not blocked.
    engine::Rect* claimBlocker() const;

private:
    void ClaimResult(std::optional<qint64> resultId);
    void claimResultListener(const shell::Reply<shell::StatusReply>& reply);
    void removeBlocker();

    shell::Services& services_;
    ResultClaimSpec spec_;
    engine::Rect* claimBlocker_ = nullptr;
    std::weak_ptr<void> blockerAlive_;
    engine::Lifetime lifetime_;
};

} // namespace components
