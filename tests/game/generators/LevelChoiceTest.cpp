#include "game/generators/LevelChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace Korvel::Game::Generators {
namespace {

using Weights = std::vector<std::optional<float>>;
constexpr std::nullopt_t EMPTY = std::nullopt;

TEST(LevelChoice, DefinedIndicesAndWeightedDrawsPastTheList) {
    struct Case {
        Weights weights;
        std::int32_t index;
        std::optional<std::size_t> expected;
    };
    const Weights four = {1.0f, 1.0f, 1.0f, 1.0f};
    const Weights mixed = {1.0f, EMPTY, 3.0f, 0.5f};
    // The draws: seed 4 gives r = 0.8159, 5 gives 0.3384, 14 gives 0.0402, 30 gives 0.3990, 31 gives 0.9214,
    // -1 gives 0.2487 and -5 gives 0.3384 (as 5).
    const Case cases[] = {
        {four, 0, 0},
        {four, 3, 3},
        {four, 4, 3},
        {four, 5, 1},
        {four, 30, 1},
        {four, 31, 3},
        {four, -1, 0},
        {four, -5, 1},
        {mixed, 1, std::nullopt},  // an empty entry of the list
        {mixed, 2, 2},
        {mixed, 4, 2},  // 3.67 - 1 - 3 <= 0, the empty entry skipped
        {mixed, 14, 0},
        {mixed, 31, 3},
        {{}, 0, std::nullopt},
        {{EMPTY, EMPTY}, 5, std::nullopt},
        {{0.0f, 0.0f}, 5, 0},  // a draw of 0 is used up by the first level
        {{-1.0f}, 5, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, ChooseLevel(c.index, c.weights)) << c.index;
}

TEST(LevelChoice, TheSameIndexAlwaysMeetsTheSameLevel) {
    const Weights weights = {0.5f, 2.0f, 1.0f, 0.25f, 3.0f};
    for (std::int32_t index = 5; index < 200; ++index)
        EXPECT_EQ(ChooseLevel(index, weights), ChooseLevel(index, weights));
}

}  // namespace
}  // namespace Korvel::Game::Generators
