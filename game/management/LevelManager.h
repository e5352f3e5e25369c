#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Event.h"
#include "game/management/LevelProgression.h"

#include <cstdint>

namespace Korvel::Engine {
class Container;
}
namespace Korvel::Game::Grid {
class GridTiles;
}

namespace Korvel::Game::Management {

class ITileGenerator;
class ITimer;
class LevelSaver;
class ScoreController;

// The game scene's level manager: prepares the play when the container injects it, before the first
// frame (the level, the restored or generated tiles, the grid, the countdown), counts the time spent,
// and reports the level's product events. The logic lives in LevelProgression; this component wires it
// to the scene.
class LevelManager : public Engine::Component {
public:
    // Raised with the stored level index when the play is being prepared.
    Engine::Event<std::int32_t> LoadLevel;

    // The scene's configuration and its saver; both before injection.
    void SetSettings(LevelManagerSettings settings) { _progression = LevelProgression(std::move(settings)); }
    void SetLevelSaver(LevelSaver* levelSaver) { _levelSaver = levelSaver; }

    // Prepares the play; the container only queues the level's features for injection.
    void Constructor(Engine::Container& container, Generators::IIconsGenerator& iconsGenerator,
                     ITileGenerator& tileGenerator, ITimer& timer, Grid::GridTiles& grid,
                     ScoreController& scoreController);

    // False when there was no level to prepare.
    bool IsPrepared() const { return _prepared; }
    LevelProgression& Progression() { return _progression; }
    std::int32_t LevelIndex() const { return _progression.LevelIndex(); }
    Settings::ILevel* Level() { return _progression.Level(); }
    float Duration() const { return _progression.Duration(); }
    static bool IsRestarted() { return LevelProgression::IsRestarted(); }
    static void SetIsRestarted(bool restarted) { LevelProgression::SetIsRestarted(restarted); }

    // Credits the rewards, records a first completion (with its product event) and advances the
    // stored level index; called by the victory screen.
    void LevelCompleted(std::int32_t score);
    void ClaimRewards(std::int32_t score) { _progression.ClaimRewards(score); }
    void PrevLevel() { _progression.PrevLevel(); }

protected:
    // Adds the frame's duration to the time spent.
    void Update() override;

private:
    // The named event, then the per-level event when it is due for the level.
    void Send(const LevelProductEvent& event) const;

    LevelProgression _progression{LevelManagerSettings{}};
    LevelSaver* _levelSaver = nullptr;
    ITimer* _timer = nullptr;
    bool _prepared = false;
};

}  // namespace Korvel::Game::Management
