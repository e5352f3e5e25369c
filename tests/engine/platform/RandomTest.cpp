/*
 * Checks that the random generator can be replayed from a seed or a saved state and that its
 * ranges hold. The generator is one shared state, so each test seeds it first, which makes its
 * draws repeatable and independent of test order.
 */
#include "engine/platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace Korvel::Engine {
namespace {

// Advances the shared generator by count steps, so calling it twice gives different values unless
// the state is reset between.
std::vector<std::uint32_t> Draw(int count) {
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(Random::NextUInt());
    return values;
}

TEST(Random, SameSeedGivesSameSequenceAndSavedStateReplays) {
    Random::InitState(42);
    auto first = Draw(100);
    Random::InitState(42);
    EXPECT_EQ(first, Draw(100));

    Random::InitState(43);
    EXPECT_NE(first, Draw(100));

    Random::InitState(7);
    // Moves on from the seed, so the state saved next lies in the middle of a sequence.
    Draw(10);
    Random::State saved = Random::GetState();
    auto next = Draw(50);
    Random::SetState(saved);
    EXPECT_EQ(next, Draw(50));
}

TEST(Random, IntegerRangesStayInsideAndReachBothEnds) {
    struct Case {
        std::int32_t min, maxExclusive;
    };
    const Case cases[] = {{0, 2}, {-5, 5}, {10, 11}, {-3, -1}};
    Random::InitState(1);
    for (const auto& c : cases) {
        std::set<std::int32_t> seen;
        for (int i = 0; i < 2000; ++i) {
            std::int32_t value = Random::Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // Every value in range must have turned up: {-5, 5} has ten, and {10, 11} just one. With
        // 2000 draws a missing value points to a wrong bound.
        EXPECT_EQ(static_cast<std::size_t>(c.maxExclusive - c.min), seen.size())
            << c.min << ".." << c.maxExclusive;
    }
}

TEST(Random, FullIntegerRangeDoesNotOverflow) {
    Random::InitState(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width, 4,294,967,295, does not fit a signed 32-bit integer, so a plain subtraction
        // of the bounds would overflow.
        std::int32_t value =
            Random::Range(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        ASSERT_LT(value, std::numeric_limits<std::int32_t>::max());
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(Random, EmptyRangeGivesItsMinimumWithoutDrawing) {
    Random::InitState(9);
    Random::State before = Random::GetState();
    EXPECT_EQ(5, Random::Range(5, 5));
    // A reversed range is treated like an empty one and gives its first argument.
    EXPECT_EQ(5, Random::Range(5, 2));
    Random::State after = Random::GetState();
    EXPECT_EQ(before.w, after.w);
    EXPECT_EQ(before.x, after.x);
}

TEST(Random, FloatsStayInsideTheirInclusiveRange) {
    Random::InitState(11);
    // Each starts at the opposite end, so any value drawn can replace it.
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        float ranged = Random::Range(-2.5f, 4.0f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 4.0f);
    }
    // Staying inside is not enough: a generator stuck near the middle would pass the loop but fail
    // here.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(3.0f, Random::Range(3.0f, 3.0f));
}

}  // namespace
}  // namespace Korvel::Engine
