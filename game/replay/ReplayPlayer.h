#pragma once

#include <cstdint>
#include <string>

#include "engine/loop/HookHandle.h"
#include "engine/objects/Component.h"
#include "game/replay/Replay.h"

namespace Korvel::Game::Grid {
class GridTiles;
}
namespace Korvel::Game::Management {
class IScoreController;
class LevelManager;
}  // namespace Korvel::Game::Management

namespace Korvel::Game::Replay {

// Plays a Replay back in its game scene. Made with the scene, before the level is prepared: when it
// is created (Awake) it gives the play the recorded random state and stored values, so the level
// prepares as it did; at Start it checks the level and its tiles; in each frame's platform-event phase,
// where a player's taps and the application's pause arrive, it pauses or resumes the application as
// recorded and taps the recorded tiles of that frame through their own tap handler.
// Once the play leaves the recording (another level or tiles, a tap on a tile that is not there) it
// stops tapping and says why.
class ReplayPlayer : public Engine::Component {
public:
    explicit ReplayPlayer(Replay replay) : _replay(std::move(replay)) {}

    void Constructor(Grid::GridTiles& grid, Management::IScoreController& scoreController,
                     Management::LevelManager* levelManager);

    const Replay& Recording() const { return _replay; }
    // Empty while the play follows the recording.
    const std::string& Divergence() const { return _divergence; }
    std::int32_t Score() const;
    // The grid's digest as of now (GridDigest, in hexadecimal).
    std::string Digest() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void TapFrame();
    void Diverge(std::string why);

    Replay _replay;
    Grid::GridTiles* _grid = nullptr;
    Management::IScoreController* _scoreController = nullptr;
    Management::LevelManager* _levelManager = nullptr;
    std::int64_t _buildFrame = 0;
    std::size_t _nextTap = 0;
    std::string _divergence;
    Engine::HookHandle _frameHook;
};

}  // namespace Korvel::Game::Replay
