#include "race_hub/result_claim.h"

namespace race_hub {

ResultClaim::ResultClaim(shell::Services& services)
    : components::ResultClaim(
          services,
          {.question = "Claim This Athlete?",
           // Over the whole scene from y 95 down; the claim button and the back arrow stay free.
           .blocker = engine::RectSpec{
               .at = {160, 95}, .size = {320, 480}, .anchor = {0.5, 0}, .alpha = 0.01}})
{}

} // namespace race_hub
