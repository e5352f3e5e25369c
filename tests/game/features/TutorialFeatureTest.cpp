#include "game/features/TutorialFeature.h"

#include "engine/input/InputEvent.h"
#include "engine/objects/GameObject.h"
#include "engine/settings/StoredSettings.h"
#include "game/features/FeatureTestSupport.h"
#include "game/features/TestOverlay.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/pathfinding/PairFinder.h"
#include "game/support/GameSceneFixture.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Korvel::Game::Features {
namespace {

using Engine::StoredSettings;
using Engine::Vector2Int;
using Game::Testing::GameSceneFixture;
using Testing::ReadFeature;
using Testing::TestOverlay;

// The tutorial level: (0, 1) and (0, 5) are the first pair, (1, 5) and (0, 4) the second.
const std::vector<std::string> TUTORIAL_LEVEL = {"BB", "AC", "CD", "DE", "FE", "AF"};

class TutorialFeatureTest : public testing::Test {
protected:
    TutorialFeatureTest() {
        _scene.container.BindInstance<TestOverlay, ITutorialOverlay>(_overlay);
        _scene.Build(TUTORIAL_LEVEL);
    }

    // The feature of one play: a clone of the asset, injected by the scene's container.
    TutorialFeature& Play(const char* json = R"({"type": "TutorialFeature"})") {
        // The asset lives only for this call. The clone is kept in the fixture, so the returned
        // reference stays valid for the whole test, even when further plays make the vector grow,
        // because only the owning pointers move.
        const ReadFeature asset(json);
        _plays.push_back(asset.feature->Clone());
        _scene.container.Inject(dynamic_cast<Engine::IInjectable&>(*_plays.back()));
        return dynamic_cast<TutorialFeature&>(*_plays.back());
    }
    int Apply(TutorialFeature& feature) { return Testing::RunToEnd(_scene.driver, _host, feature.Append()); }
    // A real tap through the pointer dispatch; it takes a frame.
    void Tap(int x, int y) { _scene.Tap(_scene.At(x, y)); }
    // The cells whose tiles accept taps.
    std::vector<Vector2Int> Tappable() const {
        // A tile counts when it is neither free nor blocked. The result follows the grid's own
        // tile order, which matters to comparisons with more than one cell.
        std::vector<Vector2Int> cells;
        for (const Grid::Tile* tile : _scene.grid->Tiles()) {
            if (!tile->IsFree() && !tile->Block())
                cells.push_back(tile->Position());
        }
        return cells;
    }
    bool HintsRun() const { return _scene.pairFinder->IsShowingInfiniteHints(); }

    Testing::StoredSettingsFolder _settings;
    GameSceneFixture _scene;
    TestOverlay& _overlay = Engine::GameObject::Create("Tutorial").AddComponent<TestOverlay>();
    Testing::RoutineHost& _host = Engine::GameObject::Create("Host").AddComponent<Testing::RoutineHost>();
    // Declared last, so the clones are destroyed first, while the scene they were injected from
    // still exists.
    std::vector<std::unique_ptr<IFeature>> _plays;
};

// A player who leaves during the guide is guided again next time: the flag waits for the guide's end.
TEST_F(TutorialFeatureTest, TheFirstPlayLetsOnlyTheFirstTileBeTappedAndIsRecordedWhenTheGuideEnds) {
    TutorialFeature& tutorial = Play();
    const Engine::RoutineHandle start = _host.StartRoutine(tutorial.Append());

    ASSERT_TRUE(_scene.driver.RunUntil([&] { return !_scene.runtime.Routines().IsRunning(start); }, 120));
    EXPECT_EQ(2, _overlay.shows);  // opened after a frame, then shown with its clip by step 0
    EXPECT_EQ(std::vector<std::int32_t>{0}, _overlay.played);
    EXPECT_EQ(std::vector<Vector2Int>{Vector2Int(0, 1)}, Tappable());
    EXPECT_TRUE(tutorial.IsTutorial());
    EXPECT_FALSE(HintsRun());

    Tap(1, 0);  // blocked: nothing happens
    EXPECT_EQ(nullptr, _scene.input->CurrentTile());
    EXPECT_EQ(std::vector<std::int32_t>{0}, _overlay.played);

    Tap(0, 1);
    EXPECT_EQ(&_scene.At(0, 1), _scene.input->CurrentTile());
    EXPECT_EQ((std::vector<std::int32_t>{0, 1}), _overlay.played);
    EXPECT_EQ(std::vector<Vector2Int>{Vector2Int(0, 5)}, Tappable());
    EXPECT_EQ(0, StoredSettings::GetInt("tutorial_showed")) << "left now, the guide comes back";

    _overlay.skip.Invoke();
    _settings.Restart();
    EXPECT_EQ(1, StoredSettings::GetInt("tutorial_showed"));
}

// Left after the first guided merge, the restored board lacks the pair the guide starts on.
TEST_F(TutorialFeatureTest, APlayRestoredAfterTheFirstGuidedMergeOnlyHints) {
    _scene.At(0, 1).Remove();
    _scene.At(0, 5).Remove();
    TutorialFeature& tutorial = Play();
    Apply(tutorial);
    EXPECT_EQ(0, _overlay.shows);
    EXPECT_TRUE(HintsRun());
    EXPECT_EQ(10u, Tappable().size());
    EXPECT_EQ(1, StoredSettings::GetInt("tutorial_showed"));
}

TEST_F(TutorialFeatureTest, ALaterPlayOnlyStartsTheHint) {
    // The flag has to be stored before the routine runs, since that is when the feature decides
    // between the guide and the hint.
    StoredSettings::SetInt("tutorial_showed", 1);
    TutorialFeature& tutorial = Play();
    EXPECT_EQ(0, Apply(tutorial));
    EXPECT_TRUE(HintsRun());
    EXPECT_EQ(0, _overlay.shows);
    EXPECT_TRUE(_overlay.played.empty());
    // All tiles of the level, 6 rows of 2, accept taps because no step has blocked any.
    EXPECT_EQ(12u, Tappable().size());
    EXPECT_FALSE(tutorial.IsTutorial());
}

TEST_F(TutorialFeatureTest, NextRunsTheStepDriverOnTheOverlay) {
    StoredSettings::SetInt("tutorial_showed", 1);
    TutorialFeature& tutorial = Play();
    // The feature's own routine is never run here, so the hint can only come from the event, which
    // the feature listens to once it is injected.
    _overlay.next.Invoke();
    EXPECT_TRUE(HintsRun());
    EXPECT_FALSE(tutorial.IsTutorial());
}

TEST_F(TutorialFeatureTest, SkipStopsTheOverlaysRoutinesFreesEveryTileAndStartsTheHint) {
    TutorialFeature& tutorial = Play();
    Apply(tutorial);         // step 0
    Tap(0, 1);               // step 1
    _overlay.next.Invoke();  // step 2 on the overlay: one second's pause before it plays
    // Half of the one-second pause has passed, so step 2 is pending but not yet played when the
    // skip arrives.
    _scene.driver.RunFor(0.5);
    ASSERT_EQ((std::vector<std::int32_t>{0, 1}), _overlay.played);

    _overlay.skip.Invoke();
    // Two seconds are more than the rest of the pause. Step 2 would appear in the record by now if
    // its routine were still running.
    _scene.driver.RunFor(2);
    EXPECT_EQ((std::vector<std::int32_t>{0, 1}), _overlay.played);
    EXPECT_EQ(12u, Tappable().size());
    EXPECT_TRUE(HintsRun());
    EXPECT_FALSE(tutorial.IsTutorial());

    // From now on every run only makes sure the hint runs, and taps play no steps.
    _scene.pairFinder->HideInfiniteHints();
    EXPECT_EQ(0, Apply(tutorial));
    EXPECT_TRUE(HintsRun());
    Tap(0, 5);
    EXPECT_EQ((std::vector<std::int32_t>{0, 1}), _overlay.played);
}

// The level's first run is hosted apart from the overlay, so the skip's stop does not reach it: a skip
// while a step is on its way (the overlay showing, the pause before the second pair) leaves every tile
// free, and the step is not played.
TEST_F(TutorialFeatureTest, ASkipWhileAStepIsOnItsWayLeavesEveryTileFree) {
    struct Case {
        const char* name;
        bool secondPair;
        std::vector<std::int32_t> played;
    };
    for (const Case& c : {Case{"showing", false, {}}, Case{"before the second pair", true, {0, 1}}}) {
        SCOPED_TRACE(c.name);
        StoredSettings::DeleteKey("tutorial_showed");
        _overlay.played.clear();
        TutorialFeature& tutorial = Play();
        if (c.secondPair) {
            Apply(tutorial);
            Tap(0, 1);
        }
        const Engine::RoutineHandle run = _host.StartRoutine(tutorial.Append());
        _scene.driver.RunFor(TestOverlay::CLIP / 2);
        ASSERT_TRUE(_scene.runtime.Routines().IsRunning(run));
        _overlay.skip.Invoke();
        ASSERT_TRUE(_scene.driver.RunUntil([&] { return !_scene.runtime.Routines().IsRunning(run); }, 180));
        EXPECT_EQ(c.played, _overlay.played);
        EXPECT_EQ(12u, Tappable().size());
        EXPECT_TRUE(HintsRun());
        _scene.pairFinder->HideInfiniteHints();
    }
}

TEST_F(TutorialFeatureTest, AMissingTileIsReportedAndLeavesTheTapsAlone) {
    Engine::LogCapture log;
    // The level is only two columns wide, so there is no tile at column 4. The step still plays on
    // the overlay, but no tile gets blocked, which keeps the player from being stuck.
    TutorialFeature& tutorial = Play(R"({"type": "TutorialFeature", "tile1Position": [4, 4]})");
    Apply(tutorial);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No tile at (4, 4)"));
    EXPECT_EQ(12u, Tappable().size());
    EXPECT_EQ(std::vector<std::int32_t>{0}, _overlay.played);
}

TEST_F(TutorialFeatureTest, WithoutAnOverlayThereIsNoGuideOnlyTheFlag) {
    TutorialFeature tutorial;
    // The dependencies are passed by hand instead of by the container, with null for the overlay.
    tutorial.Constructor(nullptr, *_scene.grid, _scene.pairFinder);
    Apply(tutorial);
    EXPECT_EQ(1, StoredSettings::GetInt("tutorial_showed"));
    EXPECT_FALSE(tutorial.IsTutorial());
    EXPECT_EQ(12u, Tappable().size());
}

TEST(TutorialFeatureAsset, ReadsItsKeyAndPositions) {
    const ReadFeature asset(R"({"type": "TutorialFeature", "prefsProperty": "guide", "tile1Position": [1, 2],
                                "tile4Position": [3]})");
    // A position needs two numbers, so [3] is the single problem, reported with its path inside
    // the asset. The valid fields beside it are still read.
    ASSERT_EQ(1u, asset.problems.size());
    EXPECT_EQ("features[0].tile4Position", asset.problems[0].path);
    EXPECT_EQ("guide", asset.As<TutorialFeature>().PrefsProperty());
}

}  // namespace
}  // namespace Korvel::Game::Features
