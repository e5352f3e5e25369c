/*
 * Shakes one tile on a 1 × 1 grid, breaks into the shake after three frames with a second shake or
 * a slide, and checks where the tile ends up.
 */
#include "engine/objects/Transform.h"
#include "game/grid/Tile.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

namespace Korvel::Game::Grid {
namespace {

using Testing::GameSceneFixture;

Tile& BuildOneTile(GameSceneFixture& scene) {
    scene.Build({"A"});
    return scene.At(0, 0);
}

class TileShakeTest : public ::testing::Test {
protected:
    Engine::Vector3 Local() const { return tile.Transform().LocalPosition(); }

    GameSceneFixture scene;
    Tile& tile = BuildOneTile(scene);
    // Members are initialised in the order they are declared, so scene must precede tile and tile
    // must precede rest, which then holds the place before a test moves anything.
    const Engine::Vector3 rest = tile.Transform().LocalPosition();
};

// A shake started in the middle of another begins where the tile stood, so repeated fails never drift.
TEST_F(TileShakeTest, ASecondShakeStartsFromTheRestingPlace) {
    tile.Shake();
    scene.driver.Step(3);
    ASSERT_NE(rest, Local());
    tile.Shake();
    scene.driver.Step(30);
    EXPECT_EQ(rest, Local());
}

TEST_F(TileShakeTest, ASlideEndsTheShakeAndGoesOnFromTheRestingPlace) {
    tile.Shake();
    scene.driver.Step(3);
    const Engine::Vector3 target = rest + Engine::Vector3{0, -2, 0};
    tile.Move(target);
    scene.driver.Step(200);
    EXPECT_EQ(target, tile.WorldPosition());
}

}  // namespace
}  // namespace Korvel::Game::Grid
