#pragma once

#include "engine/lifetime.h"
#include "shell/backend.h"
#include "shell/services.h"

#include <functional>
#include <optional>

namespace launch {

/// Following an athlete found by the series search: the result is claimed for the signed-in
/// account after one question. It outlives the search's overlay, so that a reply that comes
/// after the overlay has closed still says how the claim went.
class AthleteFollow {
public:
    /// `onClaimed` runs when the backend has claimed the result.
    AthleteFollow(shell::Services& services, std::function<void()> onClaimed);

    /// A Track button, for the result with this id.
    void trackButtonListener(std::optional<qint64> resultId);
    /// The result of the Track button tapped last.
    std::optional<qint64> thisOtherNum() const { return thisOtherNum_; }

private:
    void ClaimResult(qint64 resultId);
    void claimResultListener(const shell::Reply<shell::StatusReply>& reply);

    shell::Services& services_;
    std::function<void()> onClaimed_;
    std::optional<qint64> thisOtherNum_;
    engine::Lifetime lifetime_;
};

} // namespace launch
