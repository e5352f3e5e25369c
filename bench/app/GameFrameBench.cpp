#include "app/GameOptions.h"
#include "app/Scenes.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputQueue.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/render/CameraComponent.h"
#include "engine/sdl/Application.h"
#include "engine/settings/StoredSettings.h"
#include "engine/signals/Connection.h"
#include "game/features/FeatureTypes.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/input/PairMergeController.h"
#include "game/pathfinding/GridTilesPathfinder.h"
#include "game/pathfinding/PairSearch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Korvel::App {
namespace {

using Engine::StoredSettings;

// Level_Number is the zero-based index into Levels.json.
constexpr int TUTORIAL_LEVEL = 0;  // 4 x 4, the guided first merges on
constexpr int LARGE_LEVEL = 39;    // 8 x 12 with gravity and five bombs, the largest shipped grid
constexpr int PLAIN_LEVEL = 33;    // 8 x 10 without features
constexpr int PHONE_HEIGHT = 1920;
constexpr int SMALL_HEIGHT = 960;
// After a load the tiles and the heads-up display settle before the measured frames.
constexpr int SETTLE_FRAMES = 60;
// The play is built anew after this many frames (10 s of game time), well before its timer or a bomb's
// countdown can end it, so every measured frame is one of a level in play.
constexpr int FRAMES_PER_PLAY = 600;
// A pair tapped at most every 10 frames, and only once the game takes taps again (it blocks them while
// the gravity slides and its check for a remaining pair run): each merge's star flight (up to 1 s),
// path line and tile removal overlap those of the merges before it.
constexpr int FRAMES_BETWEEN_MERGES = 10;

// The game itself, headless over its own data folder, without an ad manager and with the first-run
// explanations seen (but the tutorial of the first level). With a screen height, every frame is drawn
// into the software target of that size, the path of --screenshot; without one, the render pass only
// walks the scene.
class GameRun {
public:
    explicit GameRun(int screenHeight) {
        Engine::Log::SetConsoleEnabled(false);
        Game::Features::FeatureTypes::Register();
        _options.ads = "none";
        Engine::ApplicationOptions options;
        options.headless = true;
        options.dataDir = _folder.Path().string();
        options.windowSize = {PHONE_HEIGHT * 9 / 16, PHONE_HEIGHT};
        if (screenHeight > 0) {
            options.windowSize = {screenHeight * 9 / 16, screenHeight};
            // Never written: the frame limit that would save it is not reached.
            options.screenshot = _folder.Path() / "frame.png";
            options.frames = INT_MAX;
        }
        _application = std::make_unique<Engine::Application>(options);
        if (!_application->Open())
            throw std::runtime_error(_application->Error());
        Scenes::Register(*_application, _options);
    }
    ~GameRun() { Engine::Log::SetConsoleEnabled(true); }

    // Builds the game scene on the level from its builder, as a level start does, and draws its first frame.
    void Load(int level) {
        Choose(level);
        BuildAndDrawFirstFrame();
    }
    // The stored settings that make the next build start the level afresh.
    static void Choose(int level) {
        StoredSettings::SetInt("Level_Number", level);
        StoredSettings::SetInt("tutorial_showed", level == TUTORIAL_LEVEL ? 0 : 1);
        StoredSettings::SetInt("bomb_tutorial_showed", 1);
        // A saved play would replace the level's fresh deal.
        if (StoredSettings::HasKey("Saved_Level"))
            StoredSettings::DeleteKey("Saved_Level");
    }
    void BuildAndDrawFirstFrame() {
        _application->LoadFirstScene(Scenes::GAME);
        if (auto* controller = Engine::Object::FindObjectOfType<Game::Input::PairMergeController>())
            _merged = controller->Merge.AddListener([this] { ++_merges; });
        _input = Engine::Object::FindObjectOfType<Game::Input::Input>();
        Frame();
    }
    void Settle() {
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame)
            Frame();
        _playFrames = 0;
    }
    void Frame() {
        _application->Step();
        ++_playFrames;
    }
    bool PlayIsOld() const { return _playFrames >= FRAMES_PER_PLAY; }
    // Merges the game performed, over all plays.
    std::int64_t Merges() const { return _merges; }
    bool TakesTaps() const { return _input && !_input->IsBlock(); }

    // Taps the first connectable pair through the pointer queue, as a player would; false without one.
    // The last pair is left, so that the play never turns into the victory screen.
    bool TapPair() {
        auto* grid = Engine::Object::FindObjectOfType<Game::Grid::GridTiles>();
        auto* pathfinder = Engine::Object::FindObjectOfType<Game::Pathfinding::GridTilesPathfinder>();
        auto* camera = Engine::CameraComponent::Main();
        if (!grid || !pathfinder || !camera)
            return false;
        std::vector<const Game::Grid::IGridTile*> tiles;
        for (const Game::Grid::Tile* tile : grid->Tiles())
            if (tile && !tile->IsFree())
                tiles.push_back(tile);
        if (tiles.size() <= 2)
            return false;
        Game::Pathfinding::PairSearch search(*pathfinder, tiles);
        while (search.Step(INT_MAX) != Game::Pathfinding::PairSearch::Status::Done) {
        }
        if (!search.From())
            return false;
        Tap(*camera, static_cast<const Game::Grid::Tile&>(*search.From()));
        Tap(*camera, static_cast<const Game::Grid::Tile&>(*search.To()));
        return true;
    }

private:
    void Tap(const Engine::CameraComponent& camera, const Game::Grid::Tile& tile) {
        const Engine::Vector3 centre = camera.WorldToScreenPoint(tile.WorldPosition());
        // Screen space has y up; pointers have it down.
        const Engine::Vector2 pointer{centre.x, static_cast<float>(camera.TargetSize().y) - centre.y};
        for (const auto type : {Engine::InputEventType::PointerDown, Engine::InputEventType::PointerUp})
            _application->Input().Push(
                Engine::InputEvent::Pointer(type, Engine::PointerButton::Left, pointer));
    }

    Engine::TemporaryFolder _folder{"korvel-frame-bench"};
    // The scene builders keep a reference.
    GameOptions _options;
    std::unique_ptr<Engine::Application> _application;
    int _playFrames = 0;
    std::int64_t _merges = 0;
    Engine::Connection _merged;
    // Of the current play's scene, which only Load replaces.
    const Game::Input::Input* _input = nullptr;
};

// Arguments: level index, screen height (0: no drawing).
void BM_GameFrameInPlay(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    GameRun run(static_cast<int>(state.range(1)));
    run.Load(level);
    run.Settle();
    for (auto _ : state) {
        if (run.PlayIsOld()) {
            state.PauseTiming();
            run.Load(level);
            run.Settle();
            state.ResumeTiming();
        }
        run.Frame();
    }
}
BENCHMARK(BM_GameFrameInPlay)
    ->ArgNames({"level", "height"})
    ->Args({LARGE_LEVEL, 0})
    ->Args({TUTORIAL_LEVEL, 0})
    ->Args({LARGE_LEVEL, SMALL_HEIGHT})
    ->Args({LARGE_LEVEL, PHONE_HEIGHT})
    ->Args({TUTORIAL_LEVEL, PHONE_HEIGHT})
    ->Unit(benchmark::kMillisecond);

// A frame while merges run (see FRAMES_BETWEEN_MERGES; the search for the pair is untimed). The counter
// says how many frames one merge took on average. Arguments: level index, screen height (0: no drawing).
void BM_GameFrameWhileMerging(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    GameRun run(static_cast<int>(state.range(1)));
    run.Load(level);
    run.Settle();
    int sinceTap = 0;
    for (auto _ : state) {
        const bool tap = ++sinceTap >= FRAMES_BETWEEN_MERGES && run.TakesTaps();
        if (tap || run.PlayIsOld()) {
            state.PauseTiming();
            sinceTap = 0;
            // An old play, or a cleared or stuck board, starts again.
            if (run.PlayIsOld() || !run.TapPair()) {
                run.Load(level);
                run.Settle();
            }
            state.ResumeTiming();
        }
        run.Frame();
    }
    state.counters["frames_per_merge"] = static_cast<double>(state.iterations()) /
                                         static_cast<double>(std::max<std::int64_t>(run.Merges(), 1));
}
BENCHMARK(BM_GameFrameWhileMerging)
    ->ArgNames({"level", "height"})
    ->Args({LARGE_LEVEL, 0})
    ->Args({PLAIN_LEVEL, 0})
    ->Args({LARGE_LEVEL, SMALL_HEIGHT})
    ->Args({LARGE_LEVEL, PHONE_HEIGHT})
    ->Args({PLAIN_LEVEL, PHONE_HEIGHT})
    ->Unit(benchmark::kMillisecond);

// The level start: the game scene built from its builder (the previous one torn down) to its first
// frame. Arguments: level index, screen height (0: no drawing).
void BM_GameSceneLoad(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    GameRun run(static_cast<int>(state.range(1)));
    run.Load(level);
    for (auto _ : state)
        run.BuildAndDrawFirstFrame();
}
BENCHMARK(BM_GameSceneLoad)
    ->ArgNames({"level", "height"})
    ->Args({LARGE_LEVEL, 0})
    ->Args({TUTORIAL_LEVEL, 0})
    ->Args({LARGE_LEVEL, PHONE_HEIGHT})
    ->Unit(benchmark::kMillisecond);

// The same load as the first one of a fresh application (the process's resource cache stays warm).
// Arguments: level index, screen height (0: no drawing).
void BM_GameSceneFirstLoad(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<GameRun>(static_cast<int>(state.range(1)));
        GameRun::Choose(level);
        state.ResumeTiming();
        run->BuildAndDrawFirstFrame();
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameSceneFirstLoad)
    ->ArgNames({"level", "height"})
    ->Args({LARGE_LEVEL, 0})
    ->Args({TUTORIAL_LEVEL, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Korvel::App
