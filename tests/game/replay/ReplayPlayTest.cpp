#include "core/development/InGameConsoleCommands.h"
#include "engine/console/ConsoleCommands.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/resources/AssetReport.h"
#include "engine/signals/Connection.h"
#include "game/features/BombFeature.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/management/LevelManager.h"
#include "game/management/ScoreController.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairFinder.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayPlayer.h"
#include "game/replay/ReplayRecorder.h"
#include "game/replay/ReplayRun.h"
#include "game/support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvel::Game::Replay {
namespace {

using Game::Testing::GameSceneFixture;
using Game::Testing::LevelFlow;

// Gravity pulls the tiles down after every merge and up to three bombs count down, each on a tile the
// random generator picks; the grid is generated from shuffled pairs.
constexpr const char* LEVEL = R"({"gridSettings": {"size": [4, 5]}, "uniqueImages": 6, "time": 90,
    "features": [{"type": "GravityFeature", "direction": "Down"},
                 {"type": "BombFeature", "bombTemplate": "Bomb", "count": 3, "time": 20}]})";

std::vector<std::pair<Grid::Tile*, Grid::Tile*>> Pairs(const GameSceneFixture& scene, bool connected) {
    std::vector<std::pair<Grid::Tile*, Grid::Tile*>> pairs;
    const auto& tiles = scene.grid->Tiles();
    for (std::size_t i = 0; i < tiles.size(); ++i)
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            Grid::Tile* a = tiles[i];
            Grid::Tile* b = tiles[j];
            if (!a || !b || a->IsFree() || b->IsFree() || a->Id() != b->Id())
                continue;
            const bool joined =
                !scene.pairFinder->Pathfinder().FindPath(a->Position(), b->Position()).empty();
            if (joined == connected)
                pairs.push_back({a, b});
        }
    return pairs;
}

struct Recorded {
    Replay replay;
    double gameTime = 0;
};

// A player on the real game scene: taps through the pointer dispatch, a pair that cannot be joined first
// (a "why not"), then merges while the level flow lets it, a few frames between taps. As in a window, the
// scene comes after others, its frames vary in length, and the application is sent to the background
// for a while (as the platform does, with the frame's events).
Recorded RecordPlay() {
    GameSceneFixture scene{LevelFlow(7)};
    for (int frame = 0; frame < 5; ++frame)
        scene.runtime.Step(1.0 / 60.0 + frame * 0.0011);
    bool background = false;
    const Engine::Connection platform = scene.runtime.AddFrameHook(Engine::FramePhase::PlatformEvents, [&] {
        if (scene.runtime.IsPaused() != background)
            scene.runtime.SetPaused(background);
    });
    auto& recorder = Engine::GameObject::Create("Replay").AddComponent<ReplayRecorder>();
    scene.container.BindInstance(recorder);
    scene.Load(LEVEL);
    for (const double seconds : {0.013, 0.021, 1.0 / 60.0, 0.017})
        scene.runtime.Step(seconds);
    background = true;
    scene.driver.Step(20);
    background = false;
    scene.driver.Step(2);
    const auto stuck = Pairs(scene, false);
    if (!stuck.empty()) {
        scene.Tap(*stuck.front().first);
        scene.Tap(*stuck.front().second);
    }
    for (int merge = 0; merge < 6; ++merge) {
        EXPECT_TRUE(scene.RunUntil([&] { return !scene.IsBlocked(); }));
        const auto pairs = Pairs(scene, true);
        if (pairs.empty() || !scene.explosions.empty())
            break;
        scene.driver.Step(3);
        scene.Tap(*pairs.back().first);
        scene.driver.Step(4);
        scene.Tap(*pairs.back().second);
    }
    scene.driver.RunFor(1.0);
    const Replay replay = recorder.Recording();
    EXPECT_GE(replay.taps.size(), 8u) << "a play of several merges";
    EXPECT_GT(scene.score->Score(), 0);
    EXPECT_GT(scene.Feature<Features::BombFeature>().Counter(), 1) << "bombs came after merges";
    return {replay, scene.runtime.Clock().gameTime};
}

struct Replayed {
    double gameTime = 0;
    std::string divergence;
    std::int32_t score = 0;
    std::string digest;
    Replay recordedAgain;
};

// Another seed than the recording's: only what the replay carries makes the play the same.
Replayed PlayBack(const Replay& replay) {
    GameSceneFixture scene{LevelFlow(12345)};
    Engine::GameObject& object = Engine::GameObject::Create("Replay");
    auto& player = object.AddComponent<ReplayPlayer>(replay);
    auto& recorder = object.AddComponent<ReplayRecorder>();
    scene.container.BindInstance(player);
    scene.container.BindInstance(recorder);
    scene.Load(LEVEL);
    for (std::int64_t frame = 1; frame <= replay.FrameCount(); ++frame)
        ReplayRun::StepFrame(scene.runtime, replay, frame);
    return {scene.runtime.Clock().gameTime, player.Divergence(), player.Score(), player.Digest(),
            recorder.Recording()};
}

TEST(ReplayPlayTest, ARecordedPlayWithBombsAndGravityReplaysToTheSameGrid) {
    const auto [recorded, gameTime] = RecordPlay();
    ASSERT_TRUE(std::any_of(recorded.frames.begin(), recorded.frames.end(),
                            [](const FrameRun& run) { return run.paused; }));
    Engine::AssetReport report("replay.json");
    const std::optional<Replay> loaded = Replay::FromJson(recorded.ToJson(), report);
    ASSERT_TRUE(loaded) << (report.Problems().empty() ? "" : report.Problems()[0].ToString());

    const Replayed replayed = PlayBack(*loaded);
    EXPECT_EQ("", replayed.divergence);
    EXPECT_EQ(recorded.digest, replayed.digest);
    EXPECT_EQ(recorded.score, replayed.score);
    EXPECT_EQ(gameTime, replayed.gameTime) << "the clock from where it stood, paused where it was";
    EXPECT_EQ(recorded, replayed.recordedAgain) << "the replayed play records as the original";
}

// A replay that no longer fits the play is told apart, not silently played into another game.
TEST(ReplayPlayTest, APlayThatLeavesTheRecordingSaysWhy) {
    const Replay recorded = RecordPlay().replay;
    struct Change {
        const char* what;
        void (*change)(Replay&);
        const char* why;
    };
    const std::vector<Change> changes = {
        {"another screen", [](Replay& r) { r.screen.x += 1; }, "screen is not the recorded"},
        {"another level", [](Replay& r) { r.level += 1; }, "level index 0, the recording of 1"},
        {"other tiles", [](Replay& r) { r.tiles[0].id += 1; }, "tiles are not the recorded ones"},
        {"a tap elsewhere", [](Replay& r) { r.taps.back().cell.x += 1; }, "finds no tile"},
        {"a press of a control the scene lacks",
         [](Replay& r) {
             r.taps.insert(r.taps.begin(), {r.taps.front().frame, 0, {}, "Hud/BottomPanel/Hint"});
         },
         "finds no control Hud/BottomPanel/Hint"},
    };
    for (const Change& c : changes) {
        Replay changed = recorded;
        c.change(changed);
        const std::string divergence = PlayBack(changed).divergence;
        EXPECT_NE(std::string::npos, divergence.find(c.why)) << c.what << ": " << divergence;
    }
}

// The debug console's SaveReplay writes the play as it stands at the end of the frame, under a plain name
// in the replays folder; a name that is a path is refused.
TEST(ReplayPlayTest, TheConsoleSavesTheCurrentPlay) {
    const Engine::TemporaryFolder folder("korvel-replays");
    Engine::ConsoleCommands commands;
    Core::InGameConsoleCommands::RegisterSaveReplay(
        commands, [&folder](const std::string& name) { ReplayRecorder::SaveCurrent(folder.Path(), name); });
    GameSceneFixture scene{LevelFlow()};
    EXPECT_NE(std::string::npos, commands.Execute("SaveReplay early").find("No play is being recorded"));
    auto& recorder = Engine::GameObject::Create("Replay").AddComponent<ReplayRecorder>();
    scene.container.BindInstance(recorder);
    scene.Load(LEVEL);
    scene.driver.Step(10);
    scene.Tap(*Pairs(scene, true).front().first);
    for (const char* name : {"../outside", "sub/play", "play.json", ""})
        EXPECT_NE("", commands.Execute(std::string("SaveReplay \"") + name + "\"")) << name;
    EXPECT_EQ("", commands.Execute("SaveReplay first-play_1"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "first-play_1.json")) << "at the end of the frame";
    scene.driver.Step();
    const std::optional<Replay> saved = Replay::Load(folder.Path() / "first-play_1.json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(12, saved->FrameCount());
    EXPECT_EQ(1u, saved->taps.size());
    EXPECT_EQ(std::vector<std::filesystem::path>{folder.Path() / "first-play_1.json"},
              std::vector<std::filesystem::path>(std::filesystem::directory_iterator(folder.Path()), {}));
}

}  // namespace
}  // namespace Korvel::Game::Replay
