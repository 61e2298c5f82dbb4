#pragma once

#include "components/result_claim.h"

namespace race_hub {

/// The result pages' claim. Until the question is answered or the reply has come, a transparent
/// blocker covers the screen below the header. It belongs to the hub, not to the page.
class ResultClaim : public components::ResultClaim {
public:
    explicit ResultClaim(shell::Services& services);
};

} // namespace race_hub
