/*
 * Checks the life of bombs on a small grid: placing, counting down, exploding, being merged away,
 * pausing and removal. The fixture builds a scene with a bomb template and records each explosion
 * signal. Play clones and injects a feature, Apply runs its Append routine to the end, and Merge
 * removes a tile and lets its removal play out. All of these share one driver, so time spent in a
 * helper also counts against a live bomb. The last tests cover a bomb without a feature and the
 * reading of the asset.
 */
#include "game/features/BombFeature.h"

#include "core/components/SpriteFilling.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/Random.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/IFillTarget.h"
#include "game/features/BombExplodedSignal.h"
#include "game/features/BombTemplate.h"
#include "game/features/FeatureTestSupport.h"
#include "game/features/GravityFeature.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Korvel::Game::Features {
namespace {

using Game::Testing::GameSceneFixture;
using Testing::ReadFeature;

constexpr const char* ADD_BOMB = "<b>[BombFeature]</b> Add bomb";

// The renderer of the bomb's fill picture.
class TestFill final : public Engine::Component, public Engine::IFillTarget {
public:
    float GetFill() const override { return fill; }
    void SetFill(float value) override { fill = value; }
    float fill = 0;
};

// The scene's bomb template: a bomb object with a fill indicator on a child.
Bomb& BuildBomb(Engine::Transform& parent) {
    // The fill object has to be the bomb's first child, because FillOf looks for the picture
    // there.
    Engine::GameObject& object = Engine::GameObject::Create("Bomb", &parent);
    auto& bomb = object.AddComponent<Bomb>();
    Engine::GameObject& fill = Engine::GameObject::Create("Fill", &object.Transform());
    fill.AddComponent<TestFill>();
    bomb.SetSpriteFilling(&fill.AddComponent<Core::SpriteFilling>());
    return bomb;
}

// What the fill picture shows.
float FillOf(const Bomb& bomb) {
    return bomb.GameObject().Child(0).GetComponent<TestFill>()->fill;
}

class BombFeatureTest : public testing::Test {
protected:
    BombFeatureTest() {
        // A fixed seed makes random choices repeat from run to run.
        Engine::Random::InitState(7);
        _scene.bus->DeclareSignal<BombExplodedSignal>();
        _scene.container.BindInstance(_template);
        // Just the feature's address is kept, which is enough for the tests to tell whose bomb
        // exploded.
        _exploded = _scene.bus->Subscribe<BombExplodedSignal>(
            [this](const BombExplodedSignal& signal) { explosions.push_back(&signal.Feature()); });
        _scene.Build({"AB", "BA", "CC"});
    }

    // The feature of one play: a clone of the asset, injected by the scene's container.
    BombFeature& Play(const char* json) {
        // The asset ends with this call, so the clone has to stand on its own. _plays owns the
        // clones through pointers, and references handed out earlier stay valid when the vector
        // grows.
        const ReadFeature asset(json);
        _plays.push_back(asset.feature->Clone());
        // Injection comes before the first Append, as the feature takes what it needs from the
        // scene's container.
        _scene.container.Inject(dynamic_cast<Engine::IInjectable&>(*_plays.back()));
        return dynamic_cast<BombFeature&>(*_plays.back());
    }
    void Apply(IFeature& feature) { ASSERT_EQ(0, Testing::RunToEnd(_scene.driver, _host, feature.Append())); }
    // Merges the tile away: removed at once, switched off when its removal has played.
    void Merge(Grid::Tile& tile) {
        // Half a second is twice the 0.25 s a removal takes. A live bomb elsewhere on the grid
        // would lose that half second too.
        tile.Remove();
        _scene.driver.RunFor(0.5);
        ASSERT_FALSE(tile.GameObject().ActiveSelf());
    }

    // Declared first, the capture is in place before the scene is built and outlasts it.
    Engine::LogCapture _log;
    GameSceneFixture _scene;
    BombTemplate _template{"Bomb", BuildBomb};
    Testing::RoutineHost& _host = Engine::GameObject::Create("Host").AddComponent<Testing::RoutineHost>();
    std::vector<std::unique_ptr<IFeature>> _plays;
    Engine::Connection _exploded;
    std::vector<const BombFeature*> explosions;
};

TEST_F(BombFeatureTest, PlacesOneLiveBombAtATimeOnATileInPlay) {
    BombFeature& bombs = Play(R"({"type": "BombFeature", "bombTemplate": "Bomb", "count": 3, "time": 5})");
    // Leaves a tile out of play, so that the placement has one it must not choose.
    Merge(_scene.At(0, 2));
    Apply(bombs);
    Bomb* bomb = bombs.CurrentBomb();
    ASSERT_NE(nullptr, bomb);
    Grid::Tile* tile = bombs.BombTile();
    ASSERT_NE(nullptr, tile);
    EXPECT_FALSE(tile->IsFree());
    EXPECT_EQ(&tile->Transform(), bomb->Transform().Parent());
    EXPECT_NEAR(5.0f, bomb->CurrentTime(), 0.05f);  // the template's own 15 seconds were replaced
    EXPECT_EQ(1u, _log.Count(ADD_BOMB));

    // With a bomb still live, applying the feature again changes nothing: same bomb, same counter,
    // no new log line.
    Apply(bombs);
    EXPECT_EQ(bomb, bombs.CurrentBomb());
    EXPECT_EQ(1, bombs.Counter());
    EXPECT_EQ(1u, _log.Count(ADD_BOMB));
}

TEST_F(BombFeatureTest, AMergedBombNeverExplodesAndTheNextApplicationPlacesAnotherUpToTheCount) {
    BombFeature& bombs = Play(R"({"type": "BombFeature", "bombTemplate": "Bomb", "count": 3, "time": 1})");
    for (int placed = 1; placed <= 3; ++placed) {
        Apply(bombs);
        ASSERT_EQ(placed, bombs.Counter());
        Bomb* bomb = bombs.CurrentBomb();
        ASSERT_NE(nullptr, bomb);
        // The bomb has one second; its tile is switched off after about a quarter of it, which
        // takes the bomb out of the hierarchy with time left.
        Merge(*bombs.BombTile());
        EXPECT_FALSE(bomb->GameObject().ActiveInHierarchy());
    }
    // Three seconds would be enough for each of the bombs to run out, had one kept counting.
    _scene.driver.RunFor(3);
    EXPECT_TRUE(explosions.empty());
    // A fourth application goes beyond the count of 3 and places nothing.
    Apply(bombs);
    EXPECT_EQ(3, bombs.Counter());
    EXPECT_EQ(3u, _log.Count(ADD_BOMB));
}

TEST_F(BombFeatureTest, ABombThatRunsOutExplodesOnceAndLeavesTheCounter) {
    BombFeature& bombs = Play(R"({"type": "BombFeature", "bombTemplate": "Bomb", "count": 2, "time": 1})");
    Apply(bombs);
    Bomb* bomb = bombs.CurrentBomb();
    ASSERT_NE(nullptr, bomb);
    // The reference turns false once the bomb is destroyed. The raw pointer can't tell that, so it
    // isn't used after the explosion.
    const Engine::ObjectRef<Bomb> placed(bomb);
    _scene.driver.RunFor(0.5);
    // The fill grows with the time used: 0.5 of 1 second gives about 0.5.
    EXPECT_NEAR(0.5f, FillOf(*bomb), 0.05f);
    EXPECT_TRUE(explosions.empty());

    // 1.1 seconds in all, just past the bomb's time.
    _scene.driver.RunFor(0.6);
    ASSERT_EQ(1u, explosions.size());
    EXPECT_EQ(&bombs, explosions[0]);
    EXPECT_FALSE(placed);
    EXPECT_EQ(nullptr, bombs.CurrentBomb());
    // The exploded bomb still counts as placed, so a count of 2 leaves room for one more.
    EXPECT_EQ(1, bombs.Counter());
    _scene.driver.RunFor(2);
    EXPECT_EQ(1u, explosions.size());

    Apply(bombs);  // after the continue: the second bomb
    EXPECT_EQ(2, bombs.Counter());
    EXPECT_NE(nullptr, bombs.CurrentBomb());
}

TEST_F(BombFeatureTest, ABombRunningOutDuringItsTilesRemovalStillExplodes) {
    BombFeature& bombs = Play(R"({"type": "BombFeature", "bombTemplate": "Bomb", "count": 2, "time": 0.5})");
    Apply(bombs);
    // Leaves about 0.1 s on the bomb, less than the 0.25 s its tile needs to go, so the time runs
    // out in the middle of the removal.
    _scene.driver.RunFor(0.4);
    bombs.BombTile()->Remove();  // its removal takes 0.25 s
    Apply(bombs);                // the merge places the next bomb meanwhile
    Bomb* second = bombs.CurrentBomb();
    // Enough for the first bomb to run out, while the second has used less than half of its 0.5 s.
    _scene.driver.RunFor(0.2);
    ASSERT_EQ(1u, explosions.size());
    EXPECT_EQ(second, bombs.CurrentBomb());  // the exploding one was the first
}

TEST_F(BombFeatureTest, PausingStopsTheCountdownAndTheFillWhereTheyStand) {
    BombFeature& bombs = Play(R"({"type": "BombFeature", "bombTemplate": "Bomb", "time": 2})");
    Apply(bombs);
    Bomb& bomb = *bombs.CurrentBomb();
    _scene.driver.RunFor(1);
    bombs.Pause();
    const float left = bomb.CurrentTime();
    const float fill = FillOf(bomb);
    // About one second was left, so five seconds would set the bomb off if the pause missed the
    // countdown.
    _scene.driver.RunFor(5);
    EXPECT_FLOAT_EQ(left, bomb.CurrentTime());
    EXPECT_FLOAT_EQ(fill, FillOf(bomb));
    EXPECT_TRUE(explosions.empty());

    bombs.Resume();
    _scene.driver.RunFor(0.5);
    EXPECT_NEAR(left - 0.5f, bomb.CurrentTime(), 0.02f);
    // 0.5 + 0.6 seconds after resuming passes the second that was left.
    _scene.driver.RunFor(0.6);
    EXPECT_EQ(1u, explosions.size());
}

TEST_F(BombFeatureTest, WithoutBombRemovesTheBombAndEndsBombsForThePlayButNotTheNext) {
    const char* asset = R"({"type": "BombFeature", "bombTemplate": "Bomb", "count": 3, "time": 1})";
    BombFeature& bombs = Play(asset);
    Apply(bombs);
    const Engine::ObjectRef<Bomb> placed(bombs.CurrentBomb());
    bombs.WithoutBomb();
    _scene.driver.RunFor(2);
    EXPECT_FALSE(placed);
    EXPECT_TRUE(explosions.empty());
    // The count of 3 would allow more bombs, but WithoutBomb holds for the rest of this play.
    Apply(bombs);
    EXPECT_EQ(nullptr, bombs.CurrentBomb());
    EXPECT_EQ(1u, _log.Count(ADD_BOMB));

    // A new clone of the same asset starts with its counter at 0 and without that ban.
    BombFeature& restart = Play(asset);
    EXPECT_EQ(0, restart.Counter());
    Apply(restart);
    EXPECT_NE(nullptr, restart.CurrentBomb());
}

TEST_F(BombFeatureTest, NoTemplateOrNoBombsToPlaceStaysSilent) {
    const char* silent[] = {
        R"({"type": "BombFeature"})",
        R"({"type": "BombFeature", "bombTemplate": "Bomb", "count": 0})",
        R"({"type": "BombFeature", "bombTemplate": "BigBomb"})",
    };
    // Silent means no "Add bomb" line; the unknown template name still logs a warning.
    for (const char* asset : silent) {
        BombFeature& bombs = Play(asset);
        Apply(bombs);
        EXPECT_EQ(nullptr, bombs.CurrentBomb()) << asset;
    }
    EXPECT_EQ(0u, _log.Count(ADD_BOMB));
    EXPECT_TRUE(_log.Contains(Engine::LogLevel::Warning, "Bomb template 'BigBomb' not found"));
}

TEST_F(BombFeatureTest, TheBombSlidesWithItsTile) {
    BombFeature& bombs = Play(R"({"type": "BombFeature", "bombTemplate": "Bomb", "time": 10})");
    // Clears the two rows with y below 2 before the bomb is placed, so the bomb must land in the
    // row y = 2 with empty cells to slide through.
    for (Grid::Tile* tile : _scene.grid->Tiles()) {
        if (tile->Position().y < 2)
            Merge(*tile);
    }
    Apply(bombs);
    const ReadFeature gravity(R"({"type": "GravityFeature", "direction": "Up"})");
    std::unique_ptr<IFeature> play = gravity.feature->Clone();
    _scene.container.Inject(dynamic_cast<Engine::IInjectable&>(*play));
    Testing::RunToEnd(_scene.driver, _host, play->Append());
    Grid::Tile& tile = *bombs.BombTile();
    // Gravity towards "Up" took the tile from y = 2 to y = 0, and the bomb has to stand where its
    // tile does.
    EXPECT_EQ(0, tile.Position().y);
    EXPECT_NEAR(0, (bombs.CurrentBomb()->Transform().Position() - tile.WorldPosition()).Magnitude(), 1e-4f);
}

TEST(Bomb, CountsDownFifteenSecondsByItselfAndRaisesItsEventOnce) {
    GameSceneFixture scene;
    // The parent is a plain object, with no tile or feature involved: the bomb starts counting
    // without being told to.
    Bomb& bomb = BuildBomb(Engine::GameObject::Create("Tile").Transform());
    int raised = 0;
    auto listener = bomb.TimeIsOver.AddListener([&raised] { ++raised; });
    EXPECT_FLOAT_EQ(Bomb::DEFAULT_TIME, bomb.CurrentTime());
    // At 14.9 of 15 seconds the fill is about 0.993, hence the limit of 0.99 below.
    scene.driver.RunFor(Bomb::DEFAULT_TIME - 0.1);
    EXPECT_EQ(0, raised);
    EXPECT_GT(FillOf(bomb), 0.99f);
    scene.driver.RunFor(0.2);
    EXPECT_EQ(1, raised);
    EXPECT_FALSE(bomb.IsCounting());
}

TEST(BombFeatureAsset, ReportsACountOrTimeOutOfRange) {
    const ReadFeature defaults(R"({"type": "BombFeature", "name": "Bombs"})");
    ASSERT_TRUE(defaults.problems.empty());
    EXPECT_EQ(1, defaults.As<BombFeature>().Count());
    EXPECT_FLOAT_EQ(15.0f, defaults.As<BombFeature>().Time());
    EXPECT_EQ("(Name: Bombs; Type: BombFeature)", defaults.feature->ToString());

    // Both values are out of range, and each gets a problem of its own, count first.
    const ReadFeature wrong(R"({"type": "BombFeature", "count": -1, "time": 0})");
    ASSERT_EQ(2u, wrong.problems.size());
    EXPECT_EQ("features[0].count", wrong.problems[0].path);
    EXPECT_EQ("features[0].time", wrong.problems[1].path);
}

}  // namespace
}  // namespace Korvel::Game::Features
