#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"
#include "game/management/IPausedResumed.h"

namespace Korvel::Engine {
class SignalBus;
}
namespace Korvel::Game::Effects {
class PathLine;
class StarSpawner;
}  // namespace Korvel::Game::Effects
namespace Korvel::Game::Grid {
class GridShuffler;
class GridTiles;
}  // namespace Korvel::Game::Grid
namespace Korvel::Game::Input {
class Input;
class PathIsFoundSignal;
}  // namespace Korvel::Game::Input
namespace Korvel::Game::Pathfinding {
class PairFinder;
}

namespace Korvel::Game::Management {

class IScoreController;
class ITimer;
class LevelManager;

// Drives a prepared play: at the first frame it re-arms the rewarded video and applies the level's
// features; after every merge it plays the path and the stars, then declares victory (no tile left) or
// applies the features again and shuffles until a connectable pair exists, with input blocked meanwhile.
// Pause and Resume stop and continue the countdown and the pausable features for the popups.
class GameManager : public Engine::Component, public IPausedResumed {
public:
    Engine::Event<> Paused;
    Engine::Event<> Resumed;

    void Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid, Grid::GridShuffler& gridShuffler,
                     Pathfinding::PairFinder& pairFinder, Effects::StarSpawner& starSpawner,
                     Effects::PathLine& pathLine, Input::Input& input, ITimer& timer,
                     IScoreController& scoreController, LevelManager& levelManager);

    // Re-arms the rewarded video when the ad manager and the ad timer exist; shows no advertisement.
    void ShowInterstitialAdsOnStart();
    Engine::Routine ApplyFeatures();
    Engine::Routine CheckPairRoutine();
    void CheckPair();

    void Pause() override;
    void Resume() override;

protected:
    // Runs the level start.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine LevelStart();
    Engine::Routine OnPairIsFound(Input::PathIsFoundSignal signal);
    void Subscribe();

    Engine::SignalBus* _signalBus = nullptr;
    Grid::GridTiles* _grid = nullptr;
    Grid::GridShuffler* _gridShuffler = nullptr;
    Pathfinding::PairFinder* _pairFinder = nullptr;
    Effects::StarSpawner* _starSpawner = nullptr;
    Effects::PathLine* _pathLine = nullptr;
    Input::Input* _input = nullptr;
    ITimer* _timer = nullptr;
    IScoreController* _scoreController = nullptr;
    LevelManager* _levelManager = nullptr;
    Engine::Connection _pathIsFoundConnection;
};

}  // namespace Korvel::Game::Management
