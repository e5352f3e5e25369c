#include "game/generators/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Korvel::Game::Generators {
namespace {

constexpr double M = 2147483647.0;

// First samples of the classic generator, worked out from its seeding and sampling steps.
TEST(SubtractiveRandom, ReproducesTheClassicSequence) {
    struct Case {
        std::int32_t seed;
        std::vector<std::int32_t> samples;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072}},
        {30, {856851764, 1331190511, 1584117949, 2064696239, 1611912708}},
        {42, {1434747710, 302596119, 269548474, 1122627734, 361709742}},
        // A negative seed seeds with its absolute value.
        {-7, {822959691, 1871007331, 1419354884, 112231158, 786909589}},
        // Large seeds make the seeding wrap as 32-bit integers do.
        {std::numeric_limits<std::int32_t>::max(),
         {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
        {std::numeric_limits<std::int32_t>::min(),
         {1559595546, 1755192844, 1649316172, 1198642031, 442452829}},
        {200000000, {1211330785, 720131416, 1854436260, 1450088889, 341714073}},
    };
    for (const Case& c : cases) {
        SubtractiveRandom random(c.seed);
        for (std::int32_t sample : c.samples)
            EXPECT_EQ(sample * (1.0 / M), random.NextDouble()) << c.seed;
    }
}

TEST(SubtractiveRandom, StaysInTheUnitIntervalOverManyTableTurns) {
    SubtractiveRandom random(12345);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random.NextDouble();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        sum += r;
    }
    EXPECT_NEAR(0.5, sum / 100000, 0.01);
}

}  // namespace
}  // namespace Korvel::Game::Generators
