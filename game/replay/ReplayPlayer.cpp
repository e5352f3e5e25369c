#include "game/replay/ReplayPlayer.h"

#include "engine/input/PointerEventData.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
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
}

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

void ReplayPlayer::TapFrame() {
    const std::int64_t frame = Engine::Time::FrameCount() - _buildFrame;
    Engine::Runtime& runtime = Engine::Runtime::Current();
    if (const FrameRun* run = _replay.Frame(frame); run && run->paused != runtime.IsPaused())
        runtime.SetPaused(run->paused);
    if (!_grid)
        return;
    while (_divergence.empty() && _nextTap < _replay.taps.size() && _replay.taps[_nextTap].frame <= frame) {
        const ReplayTap& tap = _replay.taps[_nextTap++];
        const auto& tiles = _grid->Tiles();
        Grid::Tile* tile =
            tap.tile >= 0 && static_cast<std::size_t>(tap.tile) < tiles.size() ? tiles[tap.tile] : nullptr;
        if (tap.frame != frame || !tile || tile->Position() != tap.cell) {
            Diverge("the tap of frame " + std::to_string(tap.frame) + " finds no tile " +
                    std::to_string(tap.tile) + " at (" + std::to_string(tap.cell.x) + ", " +
                    std::to_string(tap.cell.y) + ")");
            return;
        }
        // A recorded tap was one the tile took.
        if (tile->Block() || !tile->GameObject().ActiveInHierarchy()) {
            Diverge("the tile of the tap of frame " + std::to_string(tap.frame) + " takes no taps now");
            return;
        }
        Engine::PointerEventData event;
        event.button = Engine::PointerButton::Left;
        event.target = &tile->GameObject();
        tile->OnPointerClick(event);
    }
}

void ReplayPlayer::Diverge(std::string why) {
    if (!_divergence.empty())
        return;
    _divergence = std::move(why);
    Engine::Log::Error("<b>[Replay]</b> The play left the recording: " + _divergence);
}

}  // namespace Korvel::Game::Replay
