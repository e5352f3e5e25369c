/*
 * Drives a recorded play from a hook in the platform-event phase of the frame. Awake fixes the
 * frame that counting starts from and applies the recorded start; Start compares screen, level and
 * tiles with the recording. TapFrame walks the tap list through _nextTap and hands each due entry
 * to TapTile or PressControl. A step that finds a mismatch calls Diverge, and the text this leaves
 * in _divergence stops further taps. The scene's pointers come from Constructor and Follow and are
 * dropped when that scene unloads.
 */
#include "game/replay/ReplayPlayer.h"

#include "engine/input/PointerEventData.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/ControlFocus.h"
#include "game/management/IScoreController.h"
#include "game/management/LevelManager.h"
#include "game/replay/GridDigest.h"
#include "game/replay/ReplayStart.h"

namespace Korvel::Game::Replay {

void ReplayPlayer::Constructor(Grid::GridTiles& grid, Management::IScoreController& scoreController,
                               Management::LevelManager* levelManager) {
    _grid = &grid;
    _scoreController = &scoreController;
    _levelManager = levelManager;
}

void ReplayPlayer::Follow(Engine::Scene& scene, const std::vector<ReplayControls::Named>& controls) {
    _scene = &scene;
    _controls.clear();
    for (const ReplayControls::Named& named : controls)
        _controls.emplace_back(named.name, *named.control);
}

std::int32_t ReplayPlayer::Score() const {
    return _scoreController ? _scoreController->Score() : 0;
}

std::string ReplayPlayer::Digest() const {
    return _grid ? GridDigest::ToHex(GridDigest::Of(*_grid)) : std::string();
}

void ReplayPlayer::Awake() {
    _buildFrame = Engine::Time::FrameCount();
    ReplayStart::Apply(_replay);
    _frameHook =
        Engine::Runtime::Current().AddFrameHook(Engine::FramePhase::PlatformEvents, [this] { TapFrame(); });
    _unloadHook = Engine::SceneManager::AddSceneUnloadedListener(
        [this](Engine::Scene& scene) { OnSceneUnloaded(scene); });
}

// If Follow has already moved on to the next scene, the old one's unload no longer matches _scene
// and leaves the new pointers alone.
void ReplayPlayer::OnSceneUnloaded(Engine::Scene& scene) {
    if (&scene != _scene)
        return;
    _scene = nullptr;
    _grid = nullptr;
    _scoreController = nullptr;
    _levelManager = nullptr;
    _controls.clear();
}

// At most one reason is given, the screen's first. Without a level manager the level is not
// compared; a missing grid counts as wrong tiles.
void ReplayPlayer::Start() {
    if (!ReplayStart::IsRecordedScreen(_replay))
        Diverge("the screen is not the recorded " + std::to_string(_replay.screen.x) + " × " +
                std::to_string(_replay.screen.y) + " with its safe area");
    else if (_levelManager && _levelManager->LevelIndex() != _replay.level)
        Diverge("the play is of level index " + std::to_string(_levelManager->LevelIndex()) +
                ", the recording of " + std::to_string(_replay.level));
    else if (!_grid || ReplayStart::Tiles(*_grid) != _replay.tiles)
        Diverge("the level's tiles are not the recorded ones (were the level or icon assets changed?)");
}

// Frame 0 is the one the player was made in: with _buildFrame 100, a tap of frame 12 is played
// when FrameCount() is 112. The pause is set before the grid check, so it is still followed
// between scenes, and after a divergence too.
void ReplayPlayer::TapFrame() {
    const std::int64_t frame = Engine::Time::FrameCount() - _buildFrame;
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (const FrameRun* run = _replay.Frame(frame); run && run->paused != runtime.IsPaused())
        runtime.SetPaused(run->paused);
    if (!_grid)
        return;
    // One frame can play several taps. The test is <= and not ==, so that an entry whose frame
    // passed while there was no grid is reported as late instead of blocking those behind it.
    while (_divergence.empty() && _nextTap < _replay.taps.size() && _replay.taps[_nextTap].frame <= frame) {
        const ReplayTap& tap = _replay.taps[_nextTap++];
        if (tap.frame != frame) {
            Diverge("the tap of frame " + std::to_string(tap.frame) + " came too late");
            return;
        }
        if (!(tap.IsControl() ? PressControl(tap) : TapTile(tap)))
            return;
    }
}

bool ReplayPlayer::TapTile(const ReplayTap& tap) {
    const auto& tiles = _grid->Tiles();
    Grid::Tile* tile =
        tap.tile >= 0 && static_cast<std::size_t>(tap.tile) < tiles.size() ? tiles[tap.tile] : nullptr;
    // The index alone could name a different tile if the list had changed, so the cell must match
    // too.
    if (!tile || tile->Position() != tap.cell) {
        Diverge("the tap of frame " + std::to_string(tap.frame) + " finds no tile " +
                std::to_string(tap.tile) + " at (" + std::to_string(tap.cell.x) + ", " +
                std::to_string(tap.cell.y) + ")");
        return false;
    }
    // A recorded tap was one the tile took.
    if (tile->Block() || !tile->GameObject().ActiveInHierarchy()) {
        Diverge("the tile of the tap of frame " + std::to_string(tap.frame) + " takes no taps now");
        return false;
    }
    Engine::PointerEventData event;
    event.button = Engine::PointerButton::Left;
    event.target = &tile->GameObject();
    tile->OnPointerClick(event);
    return true;
}

bool ReplayPlayer::PressControl(const ReplayTap& tap) {
    Engine::Button* control = nullptr;
    for (const auto& [name, button] : _controls)
        if (name == tap.control)
            control = button.Get();
    if (!control) {
        Diverge("the press of frame " + std::to_string(tap.frame) + " finds no control " + tap.control);
        return false;
    }
    // A recorded press was one the control took.
    if (!control->IsInteractable()) {
        Diverge("the control " + tap.control + " of the press of frame " + std::to_string(tap.frame) +
                " takes no input now");
        return false;
    }
    Input::ControlFocus::Press(*control);
    return true;
}

// Only the first reason is kept and logged. TapFrame stops on a non-empty _divergence, so the text
// passed in must not be empty.
void ReplayPlayer::Diverge(std::string why) {
    if (!_divergence.empty())
        return;
    _divergence = std::move(why);
    Engine::Log::Error("<b>[Replay]</b> The play left the recording: " + _divergence);
}

}  // namespace Korvel::Game::Replay
