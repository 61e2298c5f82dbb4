#pragma once

#include "components/tile_slots.h"

namespace testing_support {

/// Whether slots `first` to `last` all hold a tile. Photos decode on workers and come in any
/// order: a test that reads several tiles waits for each of them, not for the last alone.
inline bool hasTiles(const components::TileSlots& grid, int first, int last)
{
    for (int number = first; number <= last; ++number)
        if (!grid.tile(number))
            return false;
    return true;
}

} // namespace testing_support
