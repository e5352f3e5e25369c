/*
 * Gathers a play into a Replay from three sources: tile clicks on the signal bus, pointer-down
 * events of the followed controls, and an end-of-frame hook that adds the frame's length and pause
 * state. Taps are stamped with the frames passed since Awake, so taps and frames share one
 * numbering. The object moves between scenes through a slot: CarryOver fills it, TakeCarried
 * empties it, and the unload of the followed scene destroys the object unless the slot holds it. A
 * save request only stores a path, which the next end of frame uses up.
 */
#include "game/replay/ReplayRecorder.h"

#include "engine/input/PointerEventData.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Object.h"
#include "engine/objects/ObjectRef.h"
#include "engine/scenes/SceneManager.h"
#include "engine/settings/StoredSettings.h"
#include "engine/signals/SignalBus.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/world/World.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/grid/TileClickSignal.h"
#include "game/management/IScoreController.h"
#include "game/management/LevelManager.h"
#include "game/replay/GridDigest.h"
#include "game/replay/ReplayStart.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace Korvel::Game::Replay {
namespace {

bool IsFileName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        // The cast matters: isalnum is undefined for a negative char, which a non-ASCII byte can
        // be.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
    });
}

// The replay object between the game scene that carried it over and the one that takes it.
Engine::ObjectRef<Engine::GameObject>& Carried() {
    // The slot belongs to the current World instead of being a static, so it goes with that World.
    struct Slot {
        Engine::ObjectRef<Engine::GameObject> carried;
    };
    return Engine::World::Current().Get<Slot>().carried;
}

}  // namespace

void ReplayRecorder::CarryOver() {
    auto* recorder = Engine::Object::FindObjectOfType<ReplayRecorder>();
    if (recorder == nullptr)
        return;
    if (!Carries(recorder->_replay)) {
        Engine::Log::Info(
            Engine::Format("<b>[Replay]</b> The play holds {0} frame lengths and {1} taps: the next level "
                           "begins a new recording",
                           recorder->_replay.frames.size(), recorder->_replay.taps.size()));
        // Nothing is put in the slot, so the unload of the old scene destroys this recorder.
        return;
    }
    Carried() = recorder->GameObject();
}

bool ReplayRecorder::Carries(const Replay& replay) {
    // Frame entries and taps share one bound of 16384: 16000 entries with 383 taps are carried on,
    // with 384 they are not.
    return replay.frames.size() + replay.taps.size() < MAX_CARRIED_RECORD;
}

Engine::GameObject* ReplayRecorder::TakeCarried() {
    Engine::GameObject* carried = Carried().Get();
    // Emptied as it is read, so a carried object is handed out once and a second call gives null.
    Carried() = nullptr;
    return carried;
}

void ReplayRecorder::Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid,
                                 Management::IScoreController& scoreController,
                                 Management::LevelManager* levelManager) {
    _grid = &grid;
    _scoreController = &scoreController;
    // May be null; Start then reads the level number from the stored settings.
    _levelManager = levelManager;
    _tapConnection = signalBus.Subscribe<Grid::TileClickSignal>(
        [this](const Grid::TileClickSignal& signal) { OnTileClick(signal); });
}

void ReplayRecorder::Follow(Engine::Scene& scene, const std::vector<ReplayControls::Named>& controls) {
    _scene = &scene;
    _controlConnections.clear();
    // The name is copied into the listener because the caller's list need not outlive this call. A
    // press is stored with tile 0 and an empty position; its name tells it from a tile tap, which
    // leaves the name empty.
    for (const ReplayControls::Named& named : controls)
        _controlConnections.push_back(named.control->PointerDown.AddListener(
            [this, name = named.name](const Engine::PointerEventData& event) {
                // Only the primary button presses a control.
                if (event.IsPrimary())
                    _replay.taps.push_back({Engine::Time::FrameCount() - _buildFrame, 0, {}, name});
            }));
}

void ReplayRecorder::OnSceneUnloaded(Engine::Scene& scene) {
    // A carried recorder may already follow the next scene when the old one unloads; that unload
    // must not clear the new pointers.
    if (&scene != _scene)
        return;
    // Cleared for a carried object too: its frame hook stays connected between scenes, and the
    // null grid tells Recording and SaveCurrent that there is no board to read.
    _scene = nullptr;
    _grid = nullptr;
    _scoreController = nullptr;
    _levelManager = nullptr;
    _tapConnection.Disconnect();
    _controlConnections.clear();
    if (Carried().Get() != &GameObject())
        Destroy(GameObject());
}

Replay ReplayRecorder::Recording() const {
    // Works on a copy, so the digest and score of this moment never enter the record that is still
    // growing.
    Replay replay = _replay;
    if (_grid)
        replay.digest = GridDigest::ToHex(GridDigest::Of(*_grid));
    if (_scoreController)
        replay.score = _scoreController->Score();
    return replay;
}

void ReplayRecorder::SaveAtEndOfFrame(std::filesystem::path file) {
    // A second request within the same frame replaces the first path.
    _pendingSave = std::move(file);
}

std::filesystem::path ReplayRecorder::SaveCurrent(const std::filesystem::path& folder,
                                                  std::string_view name) {
    if (!IsFileName(name))
        throw std::runtime_error("A replay's name is letters, digits, '-' and '_'");
    auto* recorder = Engine::Object::FindObjectOfType<ReplayRecorder>();
    // A carried recorder exists without a grid between two scenes, so finding one is not enough.
    if (!recorder || !recorder->_grid)
        throw std::runtime_error("No play is being recorded: load the game scene first");
    std::filesystem::path file = folder / (std::string(name) + ".json");
    recorder->SaveAtEndOfFrame(file);
    return file;
}

void ReplayRecorder::Awake() {
    // Zero point of the tap frames: built in frame 120, a tap in frame 123 is recorded as frame 3.
    _buildFrame = Engine::Time::FrameCount();
    ReplayStart::Take(_replay);
    _frameHook =
        Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::EndOfFrame, [this] { EndOfFrame(); });
    _unloadHook = Engine::SceneManager::AddSceneUnloadedListener(
        [this](Engine::Scene& scene) { OnSceneUnloaded(scene); });
}

void ReplayRecorder::Start() {
    _replay.level = _levelManager ? _levelManager->LevelIndex()
                                  : Engine::StoredSettings::GetInt(Replay::LEVEL_NUMBER_KEY, 0);
    if (_grid)
        _replay.tiles = ReplayStart::Tiles(*_grid);
}

void ReplayRecorder::OnTileClick(const Grid::TileClickSignal& signal) {
    // The grid is set before this subscription is made and cleared along with it, hence no null
    // check.
    const auto& tiles = _grid->Tiles();
    const auto found = std::find(tiles.begin(), tiles.end(), &signal.Tile());
    if (found == tiles.end())
        return;
    // The tile is recorded by its index in the grid's order, the same order in which Start lists
    // the tiles, so the third tile is 2.
    _replay.taps.push_back({Engine::Time::FrameCount() - _buildFrame,
                            static_cast<std::int32_t>(found - tiles.begin()),
                            signal.Tile().Position(),
                            {}});
}

void ReplayRecorder::EndOfFrame() {
    // The frame that built the scene is not one of its frames.
    if (Engine::Time::FrameCount() <= _buildFrame)
        return;
    Engine::Runtime& runtime = Engine::Runtime::Current();
    _replay.AddFrame(runtime.Clock().unscaledDeltaTime, runtime.IsPaused());
    if (!_pendingSave)
        return;
    // Taken out before the grid check, so a request that cannot be met is dropped, not retried.
    // The reset is needed because a moved-from optional still holds a value and would save again
    // every frame.
    const std::filesystem::path file = std::move(*_pendingSave);
    _pendingSave.reset();
    if (!_grid) {
        Engine::Log::Error("<b>[Replay]</b> Not saved: the play left its scene before the end of the frame");
        return;
    }
    // Built after AddFrame above, so the saved record includes the frame now ending.
    const Replay recording = Recording();
    if (recording.Save(file))
        Engine::Log::Info(Engine::Format(
            "<b>[Replay]</b> Saved {0} frames and {1} taps to {2}: score {3}, digest {4}",
            recording.FrameCount(), recording.taps.size(), file.string(), recording.score, recording.digest));
}

}  // namespace Korvel::Game::Replay
