#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/routines/Routine.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"
#include "game/management/IPausedResumed.h"

#include <vector>

namespace Korvel::Ads {
class AdsManager;
class AdsTimer;
}  // namespace Korvel::Ads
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
}
namespace Korvel::Game::Pathfinding {
class PairFinder;
}

namespace Korvel::Game::Management {

class IScoreController;
class ITimer;
class LevelManager;

// Drives a play once the level manager has prepared it. At the first frame it gets a rewarded video
// ready, applies the level's features and makes sure a connectable pair exists (a restored board may
// hold none). After every merge it starts the star flight and the path
// line; when no tile is left it stops the countdown and, once both effects have played, fires
// VictorySignal. Otherwise it blocks taps at once, applies the features again, makes sure a connectable
// pair exists (shuffling until one does) and releases the taps. Pause and Resume stop and continue the
// countdown and the pausable features for the popups; they do not block taps. Several popups can pause
// at once, so pauses are counted: the play goes on when the last reason to pause has ended.
class GameManager final : public Engine::Component, public IPausedResumed {
public:
    // Raised when the first reason to pause begins and when the last one ends.
    Engine::Event<> Paused;
    Engine::Event<> Resumed;
    // Raised when no two tiles left share an icon, so no shuffle can help and the play cannot be won.
    Engine::Event<> Unpairable;

    void Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid, Grid::GridShuffler& gridShuffler,
                     Pathfinding::PairFinder& pairFinder, Effects::StarSpawner& starSpawner,
                     Effects::PathLine& pathLine, Input::Input& input, ITimer& timer,
                     IScoreController& scoreController, LevelManager& levelManager,
                     Ads::AdsManager* adsManager, Ads::AdsTimer* adsTimer);

    // Gets a rewarded video ready when the ad manager and the ad timer exist; despite the name it shows
    // no advertisement.
    void ShowInterstitialAdsOnStart();
    // Runs the level's features one after the other, each to its end.
    Engine::Routine ApplyFeatures();
    // Ends once a connectable pair exists, shuffling the grid after every search that found none.
    Engine::Routine CheckPairRoutine();
    // Starts CheckPairRoutine without waiting for it.
    void CheckPair();

    void Pause() override;
    void Resume() override;
    bool IsPaused() const { return _pauses > 0; }
    // True once the last pair is merged.
    bool IsWon() const { return _won; }

protected:
    // The level start: runs in the scene's first frame.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine LevelStartRoutine();
    Engine::Routine OnPairIsFound(std::vector<Engine::Vector3> path);
    void Subscribe();
    bool IsGridEmpty() const;
    // True when two tiles in play carry the same icon, so that some shuffle can connect them.
    bool CanStillPair() const;
    std::vector<IPausedResumed*> PausableFeatures() const;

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
    // Bound only in runs with ads; they outlive the scene but not the run's end.
    Engine::ObjectRef<Ads::AdsManager> _adsManager;
    Engine::ObjectRef<Ads::AdsTimer> _adsTimer;
    Engine::Connection _pathIsFoundConnection;
    int _pauses = 0;
    bool _won = false;
};

}  // namespace Korvel::Game::Management
