/*
 * Checks how tile plans are made, either as shuffled pairs from a tile count or from entries that
 * name an icon number and a cell. Pairs leaves positions unset and takes its order from the shared
 * random state, while FromEntries keeps the given order and cells. Both yield nothing when there
 * are no icons.
 */
#include "game/generators/TilePlanGenerator.h"

#include "engine/platform/Random.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Game::Generators {
namespace {

const std::vector<std::string> EIGHT = {"i0", "i1", "i2", "i3", "i4", "i5", "i6", "i7"};

// Counts tiles per id while checking that icon and id agree and that no cell is assigned yet. An
// id without tiles gets no key, so an expected map lists just the icons in use.
std::map<std::int32_t, int> CountPerIcon(const std::vector<TilePlan>& tiles) {
    std::map<std::int32_t, int> counts;
    for (const TilePlan& tile : tiles) {
        EXPECT_EQ(EIGHT[static_cast<std::size_t>(tile.id)], tile.icon);
        EXPECT_EQ(std::nullopt, tile.position);
        ++counts[tile.id];
    }
    return counts;
}

TEST(TilePlanGenerator, PairsUseTheIconsInCyclicOrder) {
    struct Case {
        std::int32_t tilesCount;
        std::size_t icons;
        std::map<std::int32_t, int> expected;
    };
    // The count is halved, dropping an odd tile, and the pairs go round the icons. 7 tiles give 3
    // pairs on icons 0, 1, 0, hence 4 and 2 tiles; 40 tiles give 20 pairs, two rounds of 8 and 4
    // more, so icons 0 to 3 get 6 tiles and the others 4.
    const Case cases[] = {
        {7, 2, {{0, 4}, {1, 2}}},  // one cell stays empty
        {40, 8, {{0, 6}, {1, 6}, {2, 6}, {3, 6}, {4, 4}, {5, 4}, {6, 4}, {7, 4}}},
        {2, 8, {{0, 2}}},
        {1, 8, {}},
        {0, 8, {}},
        {-4, 8, {}},
    };
    for (const Case& c : cases) {
        const std::span<const std::string> icons(EIGHT.data(), c.icons);
        EXPECT_EQ(c.expected, CountPerIcon(TilePlanGenerator::Pairs(c.tilesCount, icons))) << c.tilesCount;
    }
}

TEST(TilePlanGenerator, PairsComeInARandomOrderThatASeedRepeats) {
    Engine::Random::InitState(5);
    std::set<std::vector<std::int32_t>> orders;
    for (int i = 0; i < 10; ++i) {
        std::vector<std::int32_t> ids;
        for (const TilePlan& tile : TilePlanGenerator::Pairs(16, EIGHT))
            ids.push_back(tile.id);
        orders.insert(ids);
    }
    EXPECT_GT(orders.size(), 1u);
    Engine::Random::InitState(9);
    const auto first = TilePlanGenerator::Pairs(16, EIGHT);
    // Seeding again rewinds the random state; otherwise the second call would go on from where the
    // first one stopped.
    Engine::Random::InitState(9);
    EXPECT_EQ(first, TilePlanGenerator::Pairs(16, EIGHT));
}

TEST(TilePlanGenerator, EntriesKeepTheirOrderAndCellsAndWrapIconNumbers) {
    // Numbers wrap by the icon count of 8, so 9 becomes 1 and 8 becomes 0; a negative number
    // throws instead of wrapping.
    const std::vector<TileEntry> entries = {{9, {3, 0}}, {8, {0, 2}}, {1, {1, 1}}, {0, {0, 0}}};
    EXPECT_EQ((std::vector<TilePlan>{{"i1", 1, Engine::Vector2Int{3, 0}},
                                     {"i0", 0, Engine::Vector2Int{0, 2}},
                                     {"i1", 1, Engine::Vector2Int{1, 1}},
                                     {"i0", 0, Engine::Vector2Int{0, 0}}}),
              TilePlanGenerator::FromEntries(entries, EIGHT));
    EXPECT_TRUE(TilePlanGenerator::FromEntries({}, EIGHT).empty());
    const std::vector<TileEntry> negative = {{-1, {0, 0}}};
    EXPECT_THROW(TilePlanGenerator::FromEntries(negative, EIGHT), std::invalid_argument);
}

TEST(TilePlanGenerator, WithoutIconsNoTileIsMade) {
    Engine::LogCapture log;
    const std::vector<TileEntry> entries = {{0, {0, 0}}};
    EXPECT_TRUE(TilePlanGenerator::Pairs(8, {}).empty());
    EXPECT_TRUE(TilePlanGenerator::FromEntries(entries, {}).empty());
    // Each of the two calls reports the missing icons once.
    EXPECT_EQ(2u, log.Count("No icons to make tiles with"));
}

}  // namespace
}  // namespace Korvel::Game::Generators
