#include "core/Random.h"
#include "core/GameState.h"

#include <gtest/gtest.h>

#include <limits>

namespace varnok {
namespace {

// Guards the generator's range and "one of n": never 1.0, every outcome reachable, none outside.
TEST(Random, UniformInHalfOpenRangeAndOneOfCoversOneToN) {
    ClockRandom random(7);
    int seen[7] = {};
    for (int i = 0; i < 100000; ++i) {
        const double x = random.Next();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        const int r = OneOf(random, 6);
        ASSERT_GE(r, 1);
        ASSERT_LE(r, 6);
        ++seen[r];
    }
    for (int r = 1; r <= 6; ++r)
        EXPECT_GT(seen[r], 15000) << r;
}

// Guards reproducibility: the same seed gives the same numbers.
TEST(Random, SameSeedSameSequence) {
    ClockRandom a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const double x = a.Next();
        EXPECT_EQ(x, b.Next());
        differs |= x != c.Next();
    }
    EXPECT_TRUE(differs);
}

// Guards the lifetime counters: they stop at their maximum instead of wrapping to zero.
TEST(Counter, StopsAtItsMaximum) {
    Counter c = std::numeric_limits<Counter>::max() - 1;
    CountOne(c);
    EXPECT_EQ(c, std::numeric_limits<Counter>::max());
    CountOne(c);
    EXPECT_EQ(c, std::numeric_limits<Counter>::max());
    Counter seven = 7;
    CountOne(seven);
    EXPECT_EQ(seven, 8u);
}

} // namespace
} // namespace varnok
