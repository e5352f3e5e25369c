/*
 * Checks the default settings, the world size derived from them and the text form, where the world
 * size counts the margin on both sides of the grid.
 */
#include "game/grid/GridSettings.h"

#include <gtest/gtest.h>

namespace Korvel::Game::Grid {
namespace {

TEST(GridSettings, DefaultsWorldSizeAndText) {
    const GridSettings defaults;
    EXPECT_EQ(Engine::Vector2Int(5, 8), defaults.Size());
    EXPECT_EQ(1, defaults.Margin());
    EXPECT_FLOAT_EQ(7.7f, defaults.WorldSize().x);
    EXPECT_FLOAT_EQ(11.0f, defaults.WorldSize().y);
    // Floats print their shortest round-trip form: 7 × 1.1f is 7.7000003f.
    EXPECT_EQ("(Size: (5, 8); Margin: 1; Cell size: 1; Cell offset: 0.1; World size: (7.7000003, 11))",
              defaults.ToString());

    // The step is 0.5 + 0.25 = 0.75, so the width is (10 + 2 × 2) × 0.75 = 10.5 and the height (14
    // + 4) × 0.75 = 13.5.
    const GridSettings wide({10, 14}, 2, 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(10.5f, wide.WorldSize().x);
    EXPECT_FLOAT_EQ(13.5f, wide.WorldSize().y);
    EXPECT_EQ("(Size: (10, 14); Margin: 2; Cell size: 0.5; Cell offset: 0.25; World size: (10.5, 13.5))",
              wide.ToString());
}

}  // namespace
}  // namespace Korvel::Game::Grid
