#include "game/management/GameManager.h"

#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsTimer.h"
#include "engine/objects/Object.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Sequence.h"
#include "game/effects/PathLine.h"
#include "game/effects/StarSpawner.h"
#include "game/features/IFeature.h"
#include "game/grid/GridShuffler.h"
#include "game/grid/GridTiles.h"
#include "game/grid/Tile.h"
#include "game/input/Input.h"
#include "game/input/PathIsFoundSignal.h"
#include "game/management/IScoreController.h"
#include "game/management/ITimer.h"
#include "game/management/LevelManager.h"
#include "game/management/VictorySignal.h"
#include "game/pathfinding/PairFinder.h"

namespace Korvel::Game::Management {

void GameManager::Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid,
                              Grid::GridShuffler& gridShuffler, Pathfinding::PairFinder& pairFinder,
                              Effects::StarSpawner& starSpawner, Effects::PathLine& pathLine,
                              Input::Input& input, ITimer& timer, IScoreController& scoreController,
                              LevelManager& levelManager) {
    _signalBus = &signalBus;
    _grid = &grid;
    _gridShuffler = &gridShuffler;
    _pairFinder = &pairFinder;
    _starSpawner = &starSpawner;
    _pathLine = &pathLine;
    _input = &input;
    _timer = &timer;
    _scoreController = &scoreController;
    _levelManager = &levelManager;
    Subscribe();
}

void GameManager::Start() {
    StartRoutine(LevelStart());
}

void GameManager::OnEnable() {
    Subscribe();
}

void GameManager::OnDisable() {
    _pathIsFoundConnection.Disconnect();
}

void GameManager::Subscribe() {
    if (_signalBus == nullptr || _pathIsFoundConnection.IsConnected())
        return;
    _pathIsFoundConnection = _signalBus->Subscribe<Input::PathIsFoundSignal>(
        [this](const Input::PathIsFoundSignal& signal) { StartRoutine(OnPairIsFound(signal)); });
}

Engine::Routine GameManager::LevelStart() {
    ShowInterstitialAdsOnStart();
    co_await ApplyFeatures();
}

void GameManager::ShowInterstitialAdsOnStart() {
    // Looked up, not made: the desktop game may run without the advertising singletons.
    auto* adsManager = Engine::Object::FindObjectOfType<Ads::AdsManager>();
    auto* adsTimer = Engine::Object::FindObjectOfType<Ads::AdsTimer>();
    if (adsManager == nullptr || adsTimer == nullptr)
        return;
    adsTimer->SetIsCanShowRewarded(true);
    adsManager->RequestRewarded();
}

Engine::Routine GameManager::ApplyFeatures() {
    Settings::ILevel* level = _levelManager ? _levelManager->Level() : nullptr;
    if (level == nullptr)
        co_return;
    for (Features::IFeature* feature : level->Features())
        co_await feature->Append();
}

Engine::Routine GameManager::OnPairIsFound(Input::PathIsFoundSignal signal) {
    bool victory = true;
    for (const Grid::Tile* tile : _grid->Tiles())
        victory = victory && tile->IsFree();
    Engine::Sequence effects = Engine::Sequence::Create();
    effects.Insert(0, _starSpawner->SpawnStars(signal.Path()));
    effects.Insert(0, _pathLine->Show(signal.Path()));
    if (victory) {
        _timer->Pause();
        co_await effects;
        _signalBus->Fire(
            VictorySignal(_scoreController->Score(), _timer->CurrentTime(), _levelManager->Level()));
        co_return;
    }
    _input->SetIsBlock(true);
    co_await ApplyFeatures();
    co_await CheckPairRoutine();
    _input->SetIsBlock(false);
}

Engine::Routine GameManager::CheckPairRoutine() {
    while (true) {
        bool found = false;
        co_await _pairFinder->GetPairRoutine(
            [&found](Grid::Tile* from, Grid::Tile* to) { found = from != nullptr && to != nullptr; });
        if (found)
            co_return;
        _gridShuffler->Shuffle();
    }
}

void GameManager::CheckPair() {
    StartRoutine(CheckPairRoutine());
}

void GameManager::Pause() {
    _timer->Pause();
    if (Settings::ILevel* level = _levelManager->Level())
        for (Features::IFeature* feature : level->Features())
            if (auto* pausable = dynamic_cast<IPausedResumed*>(feature))
                pausable->Pause();
    Paused.Invoke();
}

void GameManager::Resume() {
    _timer->Resume();
    if (Settings::ILevel* level = _levelManager->Level())
        for (Features::IFeature* feature : level->Features())
            if (auto* pausable = dynamic_cast<IPausedResumed*>(feature))
                pausable->Resume();
    Resumed.Invoke();
}

}  // namespace Korvel::Game::Management
