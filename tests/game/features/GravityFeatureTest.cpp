/*
 * Plays gravity features on small lettered grids and checks where the tiles end up, whether the
 * slide takes frames and which way gravity pulls next. A test builds a grid, reads a feature from
 * JSON, takes a play of it, runs its routine frame by frame and, where tiles matter, reads the
 * grid back as text rows. Plays within one test share the fixture's scene, so a later application
 * starts from the grid the earlier one left.
 */
#include "game/features/GravityFeature.h"

#include "engine/objects/GameObject.h"
#include "game/features/FeatureTestSupport.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Game::Features {
namespace {

using Engine::Vector2Int;
using Game::Testing::GameSceneFixture;
using Testing::ReadFeature;

class GravityFeatureTest : public testing::Test {
protected:
    // The feature of one play: a clone of the asset, injected by the scene's container.
    GravityFeature& Play(const ReadFeature& asset) {
        // _plays owns the clone, so the returned reference outlives a temporary asset and stays
        // valid when the vector grows: growth moves the pointers, not the features.
        _plays.push_back(asset.feature->Clone());
        _scene.container.Inject(dynamic_cast<Engine::IInjectable&>(*_plays.back()));
        return dynamic_cast<GravityFeature&>(*_plays.back());
    }
    // Gives the number of frames the routine took: 0 when it ends without waiting, -1 when it
    // still runs after the default 600.
    int Apply(GravityFeature& feature) { return Testing::RunToEnd(_scene.driver, _host, feature.Append()); }

    // The grid read back from its matrix: each cell's tile in play as its letter, '.' otherwise. Every
    // tile in play must sit in the cell its Position names, at that cell's centre.
    std::vector<std::string> Rows() const {
        const Grid::GridTiles& grid = *_scene.grid;
        std::vector<std::string> rows(grid.Size().y, std::string(grid.Size().x, '.'));
        for (int y = 0; y < grid.Size().y; ++y) {
            for (int x = 0; x < grid.Size().x; ++x) {
                const Grid::Tile* tile = grid.GetCell({x, y});
                // A removed tile may still be in the matrix, so a free tile reads as an empty cell
                // and skips the position checks.
                if (!tile || tile->IsFree())
                    continue;
                // Id 0 reads as 'A' and id 2 as 'C', matching the letters the grids are built
                // from.
                rows[y][x] = static_cast<char>('A' + tile->Id());
                EXPECT_EQ(Vector2Int(x, y), tile->Position());
                EXPECT_NEAR(0, (tile->WorldPosition() - grid.GridToWorldPosition({x, y})).Magnitude(), 1e-4f);
                EXPECT_FALSE(grid.Cells().IsFree({x, y}));
            }
        }
        return rows;
    }

    // The scene is declared first so that it exists before the host object is created and is
    // destroyed only after the plays.
    GameSceneFixture _scene;
    Testing::RoutineHost& _host = Engine::GameObject::Create("Host").AddComponent<Testing::RoutineHost>();
    std::vector<std::unique_ptr<IFeature>> _plays;
};

struct SlideCase {
    const char* direction;
    // The expected rows, with y = 0 first: "Up" gathers the tiles in the first string, "Down" in
    // the last.
    std::vector<std::string> after;
};

class GravitySlides : public GravityFeatureTest, public testing::WithParamInterface<SlideCase> {};

// With "Up", column 0 holds A, a gap and D: A stays at y = 0 and D moves from y = 2 to y = 1, so
// tiles keep their order. Rows() runs with no further frame stepped, so a picture still on its way
// would fail its position check.
TEST_P(GravitySlides, MovesMatrixPositionsAndPicturesBeforeTheRoutineEnds) {
    _scene.Build({"A.B.", ".C..", "D..E"});
    const ReadFeature asset(std::string(R"({"type": "GravityFeature", "direction": ")") +
                            GetParam().direction + R"("})");
    ASSERT_TRUE(asset.problems.empty());
    GravityFeature& gravity = Play(asset);
    EXPECT_GT(Apply(gravity), 1);  // the slides take frames
    EXPECT_EQ(GetParam().after, Rows());
}

INSTANTIATE_TEST_SUITE_P(AllDirections, GravitySlides,
                         testing::Values(SlideCase{"Up", {"ACBE", "D...", "...."}},
                                         SlideCase{"Right", {"..AB", "...C", "..DE"}},
                                         SlideCase{"Down", {"....", "A...", "DCBE"}},
                                         SlideCase{"Left", {"AB..", "C...", "DE.."}}),
                         [](const auto& info) { return std::string(info.param.direction); });

TEST_F(GravityFeatureTest, ARemovedTileInTheFrontCellIsPassedOver) {
    _scene.Build({"A", "B"});
    // Both tiles are looked up before anything moves, so the later checks compare the same objects
    // and not just their letters.
    Grid::Tile& removed = _scene.At(0, 0);
    Grid::Tile& below = _scene.At(0, 1);
    removed.Remove();
    GravityFeature& gravity = Play(ReadFeature(R"({"type": "GravityFeature", "direction": "Up"})"));
    Apply(gravity);
    EXPECT_EQ((std::vector<std::string>{"B", "."}), Rows());
    EXPECT_EQ(&below, _scene.grid->GetCell({0, 0}));
    EXPECT_EQ(nullptr, _scene.grid->GetCell({0, 1}));
    // Once its removal has ended and it is switched off, the cell it still names stays taken.
    _scene.driver.Step(30);
    EXPECT_FALSE(removed.GameObject().ActiveSelf());
    EXPECT_FALSE(_scene.grid->Cells().IsFree({0, 0}));
}

TEST_F(GravityFeatureTest, RotationTurnsAfterEveryApplicationEvenWhenNothingMoves) {
    _scene.Build({"AB", "CD"});
    const ReadFeature clockwise(R"({"type": "GravityFeature", "direction": "Left", "rotation": true,
                                    "clockwise": true})");
    GravityFeature& turning = Play(clockwise);
    EXPECT_EQ(0, Apply(turning));  // a full grid: nothing to wait for
    // Clockwise from Left is Up, then Right. The turn happens although the full grid let no tile
    // move.
    EXPECT_EQ(Direction::Up, turning.CurrentDirection());
    Apply(turning);
    EXPECT_EQ(Direction::Right, turning.CurrentDirection());

    const ReadFeature counter(R"({"type": "GravityFeature", "direction": "Up", "rotation": true})");
    GravityFeature& backwards = Play(counter);
    Apply(backwards);
    EXPECT_EQ(Direction::Left, backwards.CurrentDirection());
}

TEST_F(GravityFeatureTest, RotatingGravityPullsTheNextWayAtTheNextApplication) {
    _scene.Build({"A..", "...", "..B"});
    GravityFeature& gravity =
        Play(ReadFeature(R"({"type": "GravityFeature", "direction": "Down", "rotation": true})"));
    Apply(gravity);  // down
    // Only A falls, from y = 0 to y = 2; B already lies at the bottom edge.
    EXPECT_EQ((std::vector<std::string>{"...", "...", "A.B"}), Rows());
    Apply(gravity);  // counter-clockwise from Down: right
    EXPECT_EQ((std::vector<std::string>{"...", "...", ".AB"}), Rows());
    Apply(gravity);  // up
    EXPECT_EQ((std::vector<std::string>{".AB", "...", "..."}), Rows());
}

TEST_F(GravityFeatureTest, EveryPlayStartsFromTheConfiguredDirection) {
    _scene.Build({"AB"});
    const ReadFeature asset(R"({"type": "GravityFeature", "direction": "Right", "rotation": true})");
    GravityFeature& first = Play(asset);
    Apply(first);
    ASSERT_EQ(Direction::Up, first.CurrentDirection());
    // The first play has turned from Right to Up, yet a new clone and the asset itself still say
    // Right: the turn is state of the play alone.
    EXPECT_EQ(Direction::Right, Play(asset).CurrentDirection());
    EXPECT_EQ(Direction::Right, asset.As<GravityFeature>().CurrentDirection());
}

TEST(GravityFeatureAsset, ReadsItsSettingsAndReportsAnUnknownDirection) {
    const ReadFeature defaults(R"({"type": "GravityFeature"})");
    ASSERT_TRUE(defaults.problems.empty());
    EXPECT_EQ(Direction::Right, defaults.As<GravityFeature>().ConfiguredDirection());
    EXPECT_FALSE(defaults.As<GravityFeature>().Rotation());
    EXPECT_EQ("(Name: GravityFeature; Type: GravityFeature)", defaults.feature->ToString());

    const ReadFeature wrong(R"({"type": "GravityFeature", "name": "Gravity", "direction": "Sideways"})");
    // A bad direction is reported under its JSON path, but the feature is still created and keeps
    // the name it was given.
    ASSERT_EQ(1u, wrong.problems.size());
    EXPECT_EQ("features[0].direction", wrong.problems[0].path);
    EXPECT_EQ("(Name: Gravity; Type: GravityFeature)", wrong.feature->ToString());
}

}  // namespace
}  // namespace Korvel::Game::Features
