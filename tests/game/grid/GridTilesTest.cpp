/*
 * Checks how a grid stores its tiles, places them in the world and tells the connection search
 * which cells are free. GenerateGrid takes settings and a tile list and fills the cells in row
 * order or by the tiles' own positions, as its last argument says. Later changes come through
 * SetCell, a tile's removal or switching its object on and off, and the free-cell table has to
 * follow those too.
 */
#include "game/grid/GridTiles.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "game/grid/GridSettings.h"
#include "game/grid/Tile.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Korvel::Game::Grid {
namespace {

using Engine::Vector2Int;
using Engine::Vector3;
using Testing::GameSceneFixture;

// Allows a small tolerance, because float sums and products rarely hit the written decimals
// exactly.
void ExpectNear(Vector3 expected, Vector3 actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

class GridTilesTest : public ::testing::Test {
protected:
    GameSceneFixture scene;
    // Bound to the scene's grid, so scene has to be declared first.
    GridTiles& grid = *scene.grid;
};

TEST_F(GridTilesTest, CellCentresFollowTheLatticeInsideAndOutsideTheGrid) {
    scene.Build(std::vector<std::string>(8, "....."));  // 5 × 8, step 1.1
    struct Case {
        Vector3 gridPosition;
        float gridScale;
        Vector2Int cell;
        Vector3 expected;
    };
    // With 5 columns and 8 rows the middle lies at column 2 and row 3.5, and y falls as the row
    // grows. Cell (0, 0) gives x = (0 - 2) * 1.1 = -2.2 and y = (3.5 - 0) * 1.1 = 3.85, and the
    // same formula goes on past the edges. The grid's scale shortens the distances before its
    // position is added: (2, 4) at scale 0.5 gives y = 2 + (3.5 - 4) * 1.1 * 0.5 = 1.725.
    const Case cases[] = {
        {{0, 0, 0}, 1, {0, 0}, {-2.2f, 3.85f, 0}},
        {{0, 0, 0}, 1, {4, 7}, {2.2f, -3.85f, 0}},
        {{0, 0, 0}, 1, {-1, 0}, {-3.3f, 3.85f, 0}},
        {{0, 0, 0}, 1, {5, 8}, {3.3f, -4.95f, 0}},
        {{1, 2, 0}, 0.5f, {0, 0}, {1 - 1.1f, 2 + 1.925f, 0}},
        {{1, 2, 0}, 0.5f, {2, 4}, {1, 2 - 0.275f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "cell (" << c.cell.x << ", " << c.cell.y << "), scale " << c.gridScale);
        grid.Transform().SetPosition(c.gridPosition);
        grid.Transform().SetLocalScale(Vector3::One() * c.gridScale);
        ExpectNear(c.expected, grid.GridToWorldPosition(c.cell));
        ExpectNear(c.expected, grid.GridToWorldPosition(c.cell.x, c.cell.y));
    }
}

TEST_F(GridTilesTest, PositionsOutsideTheGridAreFreeAndHoldNoTile) {
    scene.Build({"AB", "BA"});
    // Reading outside the grid is allowed and answers free and empty, so neighbours can be looked
    // up without a range check; writing there throws.
    for (const Vector2Int outside :
         {Vector2Int{-1, 1}, Vector2Int{2, 0}, Vector2Int{0, 2}, Vector2Int{0, -1}}) {
        EXPECT_TRUE(grid.IsFreeCell(outside));
        EXPECT_EQ(nullptr, grid.GetCell(outside));
    }
    EXPECT_FALSE(grid.IsFreeCell({1, 1}));
    EXPECT_THROW(grid.SetCell({2, 0}, nullptr), std::out_of_range);
}

TEST_F(GridTilesTest, RowOrderFillingPlacesParentsAndScalesTheTiles) {
    auto settings = GridSettings({3, 2}, 1, 0.8f, 0.2f);
    Tile& first = scene.MakeTile(0);
    Tile& second = scene.MakeTile(1);
    Tile& third = scene.MakeTile(0);
    // A null entry leaves its cell empty; the sequence ends before the last two cells.
    const std::vector<Tile*> cells{&first, nullptr, &second, &third};
    grid.GenerateGrid(settings, cells, false);

    // The list is kept as given, null entry included. Index i goes to column i % 3 and row i / 3,
    // so third at index 3 opens the second row.
    EXPECT_EQ(4u, grid.Tiles().size());
    EXPECT_EQ(&first, grid.GetCell({0, 0}));
    EXPECT_EQ(nullptr, grid.GetCell({1, 0}));
    EXPECT_EQ(&second, grid.GetCell({2, 0}));
    EXPECT_EQ(&third, grid.GetCell({0, 1}));
    EXPECT_EQ(nullptr, grid.GetCell({1, 1}));
    EXPECT_EQ(nullptr, grid.GetCell({2, 1}));
    EXPECT_EQ((Vector2Int{0, 1}), third.Position());
    EXPECT_EQ(&grid.Transform(), third.Transform().Parent());
    // The tile size becomes the local scale on all three axes; the offset of 0.2 widens the step
    // between cells, not the tile.
    EXPECT_EQ((Vector3{0.8f, 0.8f, 0.8f}), third.Transform().LocalScale());
    ExpectNear(grid.GridToWorldPosition(0, 1), third.WorldPosition());
    EXPECT_EQ((Vector2Int{3, 2}), grid.Size());
    EXPECT_EQ(1, grid.Margin());
    EXPECT_FLOAT_EQ(0.8f, grid.TileSize());
    EXPECT_FLOAT_EQ(0.2f, grid.TileOffset());
}

TEST_F(GridTilesTest, TilesBeyondTheLastCellStayListedButUnplaced) {
    auto settings = GridSettings({2, 1}, 1, 1, 0.1f);
    std::vector<Tile*> cells{&scene.MakeTile(0), &scene.MakeTile(0), &scene.MakeTile(1)};
    grid.GenerateGrid(settings, cells, false);
    // Two cells take the first two tiles. The third stays in the list without the grid as its
    // parent, so code that walks Tiles() cannot take for granted that an entry was placed.
    EXPECT_EQ(3u, grid.Tiles().size());
    EXPECT_EQ(cells[1], grid.GetCell({1, 0}));
    EXPECT_NE(&grid.Transform(), cells[2]->Transform().Parent());
}

TEST_F(GridTilesTest, GivenPositionsPlaceEachTileInItsCell) {
    auto settings = GridSettings({3, 3}, 1, 1, 0.1f);
    Tile& a = scene.MakeTile(0);
    Tile& b = scene.MakeTile(0);
    // With true as the last argument the cell comes from the tile, so positions are set before
    // GenerateGrid and the list's order has no say.
    a.SetPosition({2, 1});
    b.SetPosition({0, 2});
    const std::vector<Tile*> cells{&a, &b};
    grid.GenerateGrid(settings, cells, true);
    EXPECT_EQ(&a, grid.GetCell({2, 1}));
    EXPECT_EQ(&b, grid.GetCell({0, 2}));
    EXPECT_EQ(nullptr, grid.GetCell({0, 0}));
    ExpectNear(grid.GridToWorldPosition(2, 1), a.WorldPosition());
    EXPECT_EQ(&grid.Transform(), b.Transform().Parent());
}

TEST_F(GridTilesTest, AGivenPositionOutsideTheGridIsReportedAndTheTileLeftOut) {
    Engine::LogCapture log;
    auto settings = GridSettings({2, 2}, 1, 1, 0.1f);
    Tile& inside = scene.MakeTile(0);
    Tile& outside = scene.MakeTile(0);
    inside.SetPosition({1, 1});
    outside.SetPosition({5, 0});
    const std::vector<Tile*> cells{&inside, &outside};
    grid.GenerateGrid(settings, cells, true);
    EXPECT_EQ(&inside, grid.GetCell({1, 1}));
    // A bad position does not stop the filling: the tile is marked free, the message is logged and
    // the other tile is still placed.
    EXPECT_TRUE(outside.IsFree());
    EXPECT_TRUE(log.Contains("Tile position (5, 0) lies outside the grid"));
}

TEST_F(GridTilesTest, AZeroSizeFailsAndLeavesTheGridAsItWas) {
    scene.Build({"AA"});
    Tile* before = grid.GetCell({1, 0});
    auto empty = GridSettings({0, 0}, 1, 1, 0.1f);
    Tile& other = scene.MakeTile(0);
    const std::vector<Tile*> cells{&other};
    // The error must come before anything is replaced, so that the old size, list and cells are
    // still in force afterwards.
    try {
        grid.GenerateGrid(empty, cells, false);
        FAIL() << "expected an error";
    } catch (const std::domain_error& error) {
        EXPECT_STREQ("Size cannot be (0, 0)", error.what());
    }
    EXPECT_EQ((Vector2Int{2, 1}), grid.Size());
    EXPECT_EQ(2u, grid.Tiles().size());
    EXPECT_EQ(before, grid.GetCell({1, 0}));
}

TEST_F(GridTilesTest, ADefaultGridHasNoGeometry) {
    // Build was not called, so there are no settings, and the getters must answer zero or null
    // without them.
    EXPECT_EQ(nullptr, grid.Settings());
    EXPECT_EQ((Vector2Int{0, 0}), grid.Size());
    EXPECT_EQ(0, grid.Margin());
    EXPECT_EQ(0, grid.TileSize());
    EXPECT_EQ(0, grid.TileOffset());
    EXPECT_TRUE(grid.Tiles().empty());
    EXPECT_EQ(nullptr, grid.GetCell({0, 0}));
}

// The connection search reads the free-cell table, so every way a cell becomes free or taken must
// reach it: here the only way between the two A tiles runs through the middle cell.
TEST_F(GridTilesTest, TheSearchSeesEveryChangeOfACell) {
    scene.Build({"ABA"}, 0);
    Pathfinding::GridTilesPathfinder& search = *scene.pathfinder;
    Tile& middle = scene.At(1, 0);
    // Searches anew on every call; an empty path means no connection.
    const auto connected = [&] { return !search.FindPath({0, 0}, {2, 0}).empty(); };
    // Positions outside a grid read as free, yet the search must find no way round this one, or
    // the checks below would prove nothing.
    ASSERT_FALSE(connected());

    middle.GameObject().SetActive(false);
    EXPECT_TRUE(grid.IsFreeCell({1, 0}));
    EXPECT_TRUE(connected()) << "a switched-off tile is an empty cell";
    middle.GameObject().SetActive(true);
    EXPECT_FALSE(connected());

    // The tile itself stays active here, so the change has to reach the search from the grid's
    // side.
    grid.SetCell({1, 0}, nullptr);
    EXPECT_TRUE(connected());
    grid.SetCell({1, 0}, &middle);
    EXPECT_FALSE(connected());

    middle.Remove();
    EXPECT_EQ(&middle, grid.GetCell({1, 0})) << "a removed tile stays in its cell";
    EXPECT_TRUE(connected()) << "a removed tile is free at once";
    // Gives the removal time to finish and switch the object off; that second change must leave
    // the cell free.
    scene.driver.RunFor(0.5);
    EXPECT_FALSE(middle.GameObject().ActiveSelf());
    EXPECT_TRUE(connected());
}

}  // namespace
}  // namespace Korvel::Game::Grid
