#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"
#include "game/replay/Replay.h"
#include "game/replay/ReplayControls.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace Korvel::Engine {
class GameObject;
class Scene;
class SignalBus;
}  // namespace Korvel::Engine
namespace Korvel::Game::Grid {
class GridTiles;
class TileClickSignal;
}  // namespace Korvel::Game::Grid
namespace Korvel::Game::Management {
class IScoreController;
class LevelManager;
}  // namespace Korvel::Game::Management

namespace Korvel::Game::Replay {

// Records the play of its game scene as a Replay, at the input boundary: every tap the selection
// receives (TileClickSignal) and every press of a control it was given (a pointer's or the keyboard's),
// with its scene frame, every frame's length and whether the application was paused in it, and what the
// play starts from.
// Made with the first game scene of a play, before the level is prepared: it takes the random generator's
// state and the stored values when it is created (Awake), the level and its tiles at Start.
// A play goes on through the game's own restarts and next levels: its object (with the replay's player,
// when there is one) outlives the scenes, the game scene that is left for the next one carries it over
// (CarryOver), and the next game scene takes it (TakeCarried) and is followed from then on. When a
// followed scene is unloaded without that, the play has ended and the object goes with the scene.
class ReplayRecorder : public Engine::Component {
public:
    void Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid,
                     Management::IScoreController& scoreController, Management::LevelManager* levelManager);

    // The play goes on in the next game scene: the replay object of the current one is carried over,
    // unless its record is long (see Carries), when the next scene begins a new play.
    static void CarryOver();
    // Whether a play with this record goes on being recorded in the next game scene: in a window every
    // frame length differs, so a record kept through an hour of levels would hold about 5 MB of them; this
    // bound keeps it under 1 MB.
    static constexpr std::size_t MAX_CARRIED_RECORD = 1 << 14;
    static bool Carries(const Replay& replay);
    // The replay object carried over to the game scene being built, or null: that scene begins a play.
    static Engine::GameObject* TakeCarried();
    // Follows the play of this game scene, with these controls' presses (a carried recorder forgets the
    // previous scene's).
    void Follow(Engine::Scene& scene, const std::vector<ReplayControls::Named>& controls);

    // The play so far, with its result as of now.
    Replay Recording() const;
    // Writes the recording once the current frame has ended, so that it holds the whole frame; the
    // outcome is logged.
    void SaveAtEndOfFrame(std::filesystem::path file);

    // The debug console's SaveReplay: the play of the loaded game scene, written to the folder as
    // `name`.json at the end of the frame. A name is letters, digits, '-' and '_' (no path); returns the
    // file. std::runtime_error, with the reason, for another name or when no play is being recorded.
    static std::filesystem::path SaveCurrent(const std::filesystem::path& folder, std::string_view name);

protected:
    void Awake() override;
    void Start() override;

private:
    void OnTileClick(const Grid::TileClickSignal& signal);
    void EndOfFrame();
    void OnSceneUnloaded(Engine::Scene& scene);

    Grid::GridTiles* _grid = nullptr;
    Management::IScoreController* _scoreController = nullptr;
    Management::LevelManager* _levelManager = nullptr;
    std::int64_t _buildFrame = 0;
    Replay _replay;
    std::optional<std::filesystem::path> _pendingSave;
    Engine::Connection _tapConnection;
    std::vector<Engine::Connection> _controlConnections;
    Engine::Scene* _scene = nullptr;
    Engine::Connection _frameHook;
    Engine::Connection _unloadHook;
};

}  // namespace Korvel::Game::Replay
