#pragma once

#include "engine/lifetime.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <optional>

namespace engine {
class Rect;
}

namespace race_hub {

/// Claiming a shown result for the signed-in account: one question, one request with the
/// sign-in token, one alert for the reply. Until the question is answered or the reply has come,
/// a transparent blocker covers the screen below the header. It belongs to the hub, not to the
/// page: a reply that comes after the page has closed still says how the claim went.
class ResultClaim {
public:
    explicit ResultClaim(shell::Services& services);
    ~ResultClaim();
    ResultClaim(const ResultClaim&) = delete;
    ResultClaim& operator=(const ResultClaim&) = delete;

    /// The claim button of a result page, for the result with this id.
    void claimButtonListener(std::optional<qint64> resultId);

    /// Null when no claim is under way.
    engine::Rect* claimBlocker() const;

private:
    void ClaimResult(std::optional<qint64> resultId);
    void claimResultListener(const shell::Reply<shell::StatusReply>& reply);
    void removeBlocker();

    shell::Services& services_;
    engine::Rect* claimBlocker_ = nullptr;
    std::weak_ptr<void> blockerAlive_;
    engine::Lifetime lifetime_;
};

} // namespace race_hub
