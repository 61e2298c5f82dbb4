#include "engine/lifetime.h"

#include <gtest/gtest.h>

namespace engine_test {
namespace {

TEST(LifetimeTest, GuardedCallsStopAndCleanUpsRunWhenItEnds)
{
    int calls = 0;
    int cleanups = 0;
    auto lifetime = std::make_unique<engine::Lifetime>();
    auto guarded = lifetime->guard([&](int by) { calls += by; });
    lifetime->onEnd([&] { ++cleanups; });

    guarded(2);
    lifetime->end();
    guarded(5);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(cleanups, 1);

    // Used again, it is a new lifetime: the old guards stay dead.
    auto renewed = lifetime->guard([&](int by) { calls += by; });
    lifetime->onEnd([&] { ++cleanups; });
    renewed(10);
    guarded(5);
    lifetime.reset();
    renewed(10);
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(cleanups, 2);
}

} // namespace
} // namespace engine_test
