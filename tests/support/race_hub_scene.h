#pragma once

#include "race_hub/race_hub.h"
#include "support/app_harness.h"

namespace testing_support {

/// The race hub, once the launch loader has opened it; null before.
inline race_hub::RaceHub* findHub(AppHarness& harness)
{
    return dynamic_cast<race_hub::RaceHub*>(
        harness.services().scenes.find(race_hub::RaceHub::name));
}

/// The race hub, for a test that has opened it.
inline race_hub::RaceHub& hub(AppHarness& harness)
{
    return *findHub(harness);
}

} // namespace testing_support
