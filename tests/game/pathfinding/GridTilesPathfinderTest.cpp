/*
 * Checks the scene's pathfinder component against the grid of the same scene. Before a grid is
 * generated, a search throws while a node lookup gives null; after the fixture has built one,
 * searches and lookups cover the grid together with its margin.
 */
#include "game/pathfinding/GridTilesPathfinder.h"

#include "game/grid/GridTiles.h"
#include "game/pathfinding/PathNode.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Korvel::Game::Pathfinding {
namespace {

using Engine::Vector2Int;
using Testing::GameSceneFixture;

std::vector<Vector2Int> Cells(const std::vector<const IPathNode*>& path) {
    std::vector<Vector2Int> cells;
    for (const IPathNode* node : path)
        cells.push_back(node->Position());
    return cells;
}

TEST(GridTilesPathfinderComponent, FailsBeforeTheGridIsGenerated) {
    GameSceneFixture scene;
    try {
        scene.pathfinder->FindPath({0, 0}, {1, 0});
        FAIL() << "expected an error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ("The grid was not created", error.what());
    }
    EXPECT_EQ(nullptr, scene.pathfinder->GetNode({0, 0}));
}

TEST(GridTilesPathfinderComponent, SearchesTheSceneGridThroughItsMargin) {
    GameSceneFixture scene;
    scene.Build({"ABA", "BAB"}, 1);
    EXPECT_EQ(scene.grid, &scene.pathfinder->Grid());
    IPathfinder& pathfinder = *scene.pathfinder;
    // The B at (1, 0) blocks the straight way, so the path runs through margin row -1.
    EXPECT_EQ((std::vector<Vector2Int>{{0, 0}, {0, -1}, {1, -1}, {2, -1}, {2, 0}}),
              Cells(pathfinder.FindPath({0, 0}, {2, 0})));
    EXPECT_TRUE(pathfinder.FindPath({1, 1}, {1, 1}).empty());
    // With 3 x 2 cells and a margin of 1, x runs from -1 to 3 and y from -1 to 2: (-1, 2) is a
    // corner, and (-2, 0) lies one cell outside.
    ASSERT_NE(nullptr, scene.pathfinder->GetNode({-1, 2}));
    EXPECT_EQ((Vector2Int{-1, 2}), scene.pathfinder->GetNode({-1, 2})->Position());
    EXPECT_EQ(nullptr, scene.pathfinder->GetNode({-2, 0}));
}

}  // namespace
}  // namespace Korvel::Game::Pathfinding
