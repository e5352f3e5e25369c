/*
 * Checks small pure functions on numbers, vectors and time stamps, without a runtime or a scene.
 * The cases concentrate on the edges: values outside a range, ranges that are empty or reversed,
 * corners given in any order, and remainders that are cut off. The vector functions apply the
 * scalar rules to each component by itself.
 */
#include "core/extensions/DateTimeOffsetExtension.h"
#include "core/extensions/MathExtensions.h"
#include "core/extensions/Vector2IntUtils.h"
#include "core/extensions/VectorExtensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Korvel::Core {
namespace {

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using Engine::Vector3Int;
using Engine::Vector4;

TEST(MathExtensions, Sign) {
    EXPECT_EQ(0, MathExtensions::Sign(0));
    EXPECT_EQ(1, MathExtensions::Sign(17));
    // The smallest int has no positive counterpart, so the sign must be found without negating the
    // value.
    EXPECT_EQ(-1, MathExtensions::Sign(std::numeric_limits<std::int32_t>::min()));
}

// The value's place in the source range is limited to 0..1 and then applied to the target: 15 in
// 0..10 counts as 1 and gives 100. With a reversed target, 2.5 gives 100 + 0.25 * (0 - 100) = 75.
// An empty source range and a NaN both give the low end of the target.
TEST(MathExtensions, RemapClampsToTheTargetRange) {
    const struct {
        float value, fromLow, fromHigh, toLow, toHigh, expected;
    } cases[] = {
        {15, 0, 10, 0, 100, 100},   // above the source range
        {-5, 0, 10, 0, 100, 0},     // below it
        {5, 3, 3, 0, 1, 0},         // empty source range
        {2.5f, 0, 10, 100, 0, 75},  // reversed target range
        {std::nanf(""), 0, 1, 2, 4, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_FLOAT_EQ(c.expected, MathExtensions::Remap(c.value, c.fromLow, c.fromHigh, c.toLow, c.toHigh));
    }
}

// The two corners are sorted per axis: {3, 0} and {0, 3} span 0..3 on both axes and so contain {2,
// 2}. In the last case both corners have z = 1, so that axis admits no other value.
TEST(VectorExtensions, ContainsWithCornersInAnyOrder) {
    EXPECT_TRUE(VectorExtensions::Contains(Vector2Int{2, 2}, {3, 0}, {0, 3}));
    EXPECT_FALSE(VectorExtensions::Contains(Vector2Int{3, 4}, {0, 0}, {3, 3}));
    EXPECT_TRUE(VectorExtensions::Contains(Vector2Int{3, 3}, {0, 0}, {3, 3})) << "ends included";
    EXPECT_TRUE(VectorExtensions::Contains(Vector3Int{1, 1, 1}, {2, 0, 1}, {0, 2, 1}));
    EXPECT_FALSE(VectorExtensions::Contains(Vector3Int{1, 1, 2}, {2, 0, 1}, {0, 2, 1}));
}

// Components are limited independently: x = 15 ends at 100 while y = -1 ends at 0.
TEST(VectorExtensions, RemapAndScalarExtremesPerComponent) {
    EXPECT_EQ((Vector2{100, 0}),
              VectorExtensions::Remap(Vector2{15, -1}, {0, 0}, {10, 10}, {0, 0}, {100, 100}));
    EXPECT_EQ((Vector3{1, 2, 3}),
              VectorExtensions::Remap(Vector3{0.5f, 0.5f, 0.5f}, {0, 0, 0}, {1, 1, 1}, {0, 0, 0}, {2, 4, 6}));
    EXPECT_EQ((Vector4{0, 0, 0, 1}), VectorExtensions::Remap(Vector4{0, 0, 0, 9}, {0, 0, 0, 0}, {1, 1, 1, 1},
                                                             {0, 0, 0, 0}, {1, 1, 1, 1}));
    EXPECT_EQ(-2, VectorExtensions::ScalarMin(Vector3{1, -2, 3}));
    EXPECT_EQ(3, VectorExtensions::ScalarMax(Vector3{1, -2, 3}));
    EXPECT_EQ(-1, VectorExtensions::ScalarMin(Vector2{-1, 4}));
    EXPECT_EQ(9, VectorExtensions::ScalarMax(Vector4{1, 9, 3, 2}));
}

// Normalize keeps the sign of each component, so {5, -3} becomes {1, -1} and not a vector of
// length one. Rotate makes a quarter turn, clockwise for true when y points up; two of them turn
// {1, 0} into {-1, 0}.
TEST(Vector2IntUtils, NormalizeAndRotate) {
    EXPECT_EQ((Vector2Int{1, -1}), Vector2IntUtils::Normalize({5, -3}));
    EXPECT_EQ((Vector2Int{0, -1}), Vector2IntUtils::Rotate({1, 0}, true));
    EXPECT_EQ((Vector2Int{0, 1}), Vector2IntUtils::Rotate({1, 0}, false));
    EXPECT_EQ((Vector2Int{}), Vector2IntUtils::Rotate({}, true));
    EXPECT_EQ((Vector2Int{-1, 0}), Vector2IntUtils::Rotate(Vector2IntUtils::Rotate({1, 0}, true), true));
}

// A second is 10,000,000 ticks and comes back as 1,000,000, so ten ticks make one unit of the
// result. The offset is subtracted from the local ticks first.
TEST(DateTimeOffsetExtension, WholeMicrosecondsSinceTheUnixEpoch) {
    constexpr std::int64_t EPOCH_TICKS = 621'355'968'000'000'000;
    constexpr std::int64_t SECOND = 10'000'000;
    using std::chrono::minutes;
    EXPECT_EQ(1'000'000, DateTimeOffsetExtension::ToUnixTimeNanoseconds(EPOCH_TICKS + SECOND, minutes(0)));
    // 01:00:01 at UTC+1 is the same moment.
    EXPECT_EQ(1'000'000, DateTimeOffsetExtension::ToUnixTimeNanoseconds(EPOCH_TICKS + 3600 * SECOND + SECOND,
                                                                        minutes(60)));
    // Nine ticks are less than one microsecond and are dropped, not rounded up to 1.
    EXPECT_EQ(0, DateTimeOffsetExtension::ToUnixTimeNanoseconds(EPOCH_TICKS + 9, minutes(0))) << "truncated";
}

}  // namespace
}  // namespace Korvel::Core
