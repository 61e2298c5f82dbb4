#pragma once

#include "race_hub/race_hub.h"
#include "support/app_harness.h"

#include <QPointF>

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

/// The centre of row `number` (from 1) of the hub's event list, at rest at its top, where a user
/// taps an event.
inline QPointF eventRow(int number)
{
    return {160, 55 + 20 + 30 + 80.0 * (number - 1)};
}

} // namespace testing_support
