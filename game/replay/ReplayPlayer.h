#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayControls.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Korvel::Engine {
class Button;
class Scene;
}  // namespace Korvel::Engine
namespace Korvel::Game::Grid {
class GridTiles;
}
namespace Korvel::Game::Management {
class IScoreController;
class LevelManager;
}  // namespace Korvel::Game::Management

namespace Korvel::Game::Replay {

// Plays a Replay back in its game scenes (it goes on through restarts and next levels with the recorder,
// see ReplayRecorder). Made with the first scene, before the level is prepared: when it
// is created (Awake) it gives the play the recorded random state and stored values, so the level
// prepares as it did; at Start it checks the level and its tiles; in each frame's platform-event phase,
// where a player's taps and the application's pause arrive, it pauses or resumes the application as
// recorded, taps the recorded tiles of that frame through their own tap handler and presses the recorded
// controls as the keyboard does (ControlFocus::Press).
// Once the play leaves the recording (another level or tiles, a tap on a tile that is not there, a press
// of a control that is not there or takes no input) it stops tapping and says why.
class ReplayPlayer : public Engine::Component {
public:
    explicit ReplayPlayer(Replay replay) : _replay(std::move(replay)) {}

    void Constructor(Grid::GridTiles& grid, Management::IScoreController& scoreController,
                     Management::LevelManager* levelManager);

    // Follows the play of this game scene, whose controls the recorded presses name.
    void Follow(Engine::Scene& scene, const std::vector<ReplayControls::Named>& controls);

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
    // False, with the divergence said, when the tap could not be played.
    bool TapTile(const ReplayTap& tap);
    bool PressControl(const ReplayTap& tap);
    void Diverge(std::string why);
    void OnSceneUnloaded(Engine::Scene& scene);

    Replay _replay;
    Grid::GridTiles* _grid = nullptr;
    Management::IScoreController* _scoreController = nullptr;
    Management::LevelManager* _levelManager = nullptr;
    std::int64_t _buildFrame = 0;
    std::size_t _nextTap = 0;
    std::vector<std::pair<std::string, Engine::ObjectRef<Engine::Button>>> _controls;
    std::string _divergence;
    Engine::Scene* _scene = nullptr;
    Engine::Connection _frameHook;
    Engine::Connection _unloadHook;
};

}  // namespace Korvel::Game::Replay
