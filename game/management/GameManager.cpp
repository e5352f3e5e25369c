/*
 * Runs the flow of a play: it applies the level's features at the start and after each merge,
 * makes sure a pair can be connected, and announces the victory when the grid is empty.
 * PathIsFoundSignal drives it, and the longer steps are routines that wait for one another. Pause
 * and Resume are counted and reach the timer and those features that support pausing. The _won
 * flag ties the two sides together, so that closing a pause does not restart the clock of a won
 * play.
 */
#include "game/management/GameManager.h"

#include "ads/manager/AdsManager.h"
#include "ads/manager/AdsTimer.h"
#include "engine/log/Log.h"
#include "engine/objects/Object.h"
#include "engine/signals/SignalBus.h"
#include "engine/tweens/Tween.h"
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
#include "game/settings/ILevel.h"

#include <unordered_set>

namespace Korvel::Game::Management {

void GameManager::Constructor(Engine::SignalBus& signalBus, Grid::GridTiles& grid,
                              Grid::GridShuffler& gridShuffler, Pathfinding::PairFinder& pairFinder,
                              Effects::StarSpawner& starSpawner, Effects::PathLine& pathLine,
                              Input::Input& input, ITimer& timer, IScoreController& scoreController,
                              LevelManager& levelManager, Ads::AdsManager* adsManager,
                              Ads::AdsTimer* adsTimer) {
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
    _adsManager = adsManager;
    _adsTimer = adsTimer;
    // The scene switches components on before it injects them.
    if (IsActiveAndEnabled())
        Subscribe();
}

void GameManager::Start() {
    StartRoutine(LevelStartRoutine());
}

void GameManager::OnEnable() {
    Subscribe();
}

void GameManager::OnDisable() {
    _pathIsFoundConnection.Disconnect();
}

void GameManager::Subscribe() {
    if (!_signalBus || _pathIsFoundConnection.IsConnected())
        return;
    // The path is passed by value into the routine, because the signal may be gone by the time the
    // routine continues after a wait.
    _pathIsFoundConnection = _signalBus->Subscribe<Input::PathIsFoundSignal>(
        [this](const Input::PathIsFoundSignal& signal) { StartRoutine(OnPairIsFound(signal.Path())); });
}

// Allows rewarded ads and requests one; no interstitial is shown here. Both singletons are needed,
// and with either one absent nothing happens.
void GameManager::ShowInterstitialAdsOnStart() {
    // The desktop game may run without the advertising singletons.
    Ads::AdsManager* adsManager = _adsManager.Get();
    Ads::AdsTimer* adsTimer = _adsTimer.Get();
    if (!adsManager || !adsTimer)
        return;
    adsTimer->SetIsCanShowRewarded(true);
    adsManager->RequestRewarded();
}

Engine::Routine GameManager::LevelStartRoutine() {
    ShowInterstitialAdsOnStart();
    Engine::Routine features = ApplyFeatures();
    co_await features;
    // An empty grid has no pair to find, so the check would end in Unpairable with an error
    // instead of a quiet start.
    if (IsGridEmpty())
        co_return;
    Engine::Routine check = CheckPairRoutine();
    co_await check;
}

Engine::Routine GameManager::ApplyFeatures() {
    Settings::ILevel* level = _levelManager ? _levelManager->Level() : nullptr;
    if (!level)
        co_return;
    // One feature finishes before the next begins, so each works on the grid as the previous one
    // left it.
    for (Features::IFeature* feature : level->Features()) {
        Engine::Routine application = feature->Append();
        co_await application;
    }
}

Engine::Routine GameManager::OnPairIsFound(std::vector<Engine::Vector3> path) {
    // The merge removed its two tiles before firing the signal, so this sees the grid after the
    // merge. The answer is taken once, before any wait.
    const bool victory = IsGridEmpty();
    // Both effects start here and run side by side. Only a victory waits for them; otherwise the
    // play goes on while they are still running.
    const Engine::Tween stars = _starSpawner->SpawnStars(path);
    const Engine::Tween line = _pathLine->Show(path);
    if (victory) {
        // Set before the waits below, so a Resume during the closing effects already leaves the
        // timer stopped.
        _won = true;
        _input->Cover();
        _timer->Pause();
        // Both tweens are already running, so the two waits together last as long as the longer
        // one: 1 s and 0.6 s would take 1 s, not 1.6 s.
        co_await stars;
        co_await line;
        _signalBus->Fire(
            VictorySignal(_scoreController->Score(), _timer->CurrentTime(), _levelManager->Level()));
        co_return;
    }
    // Taps stay blocked until the features have changed the grid and a pair is known to exist, so
    // no selection is made on tiles that are about to move.
    _input->SetIsBlock(true);
    Engine::Routine features = ApplyFeatures();
    co_await features;
    Engine::Routine check = CheckPairRoutine();
    co_await check;
    _input->SetIsBlock(false);
}

// Searches and shuffles in turn until a connectable pair turns up. It ends on a found pair or when
// no two remaining tiles match.
Engine::Routine GameManager::CheckPairRoutine() {
    while (true) {
        bool found = false;
        // The callback writes to found by reference. That is valid because found lives in this
        // coroutine's frame for the whole wait, and each pass starts again from false.
        Engine::Routine search =
            _pairFinder->GetPairRoutine([&found](Grid::Tile* from, Grid::Tile* to) { found = from && to; });
        co_await search;
        if (found)
            co_return;
        if (!CanStillPair()) {
            // No shuffle can help; shuffling on would block the taps for good.
            Engine::Log::Error(
                "<b>[GameManager]</b> No two tiles left share an icon; the level cannot be finished",
                &GameObject());
            // The clock would only run out on a play that cannot be won.
            _timer->Pause();
            Unpairable.Invoke();
            co_return;
        }
        _gridShuffler->Shuffle();
    }
}

void GameManager::CheckPair() {
    StartRoutine(CheckPairRoutine());
}

// Pauses nest: two calls to Pause take the count to 2 but stop the play once. The first Resume
// then only lowers it to 1, and the second reaches 0 and restarts the play.
void GameManager::Pause() {
    if (++_pauses > 1)
        return;
    _timer->Pause();
    for (IPausedResumed* feature : PausableFeatures())
        feature->Pause();
    Paused.Invoke();
}

void GameManager::Resume() {
    if (_pauses == 0) {
        Engine::Log::Warning("<b>[GameManager]</b> Resume without a pause; ignored", &GameObject());
        return;
    }
    if (--_pauses > 0)
        return;
    // A won play's countdown stays stopped.
    if (!_won)
        _timer->Resume();
    for (IPausedResumed* feature : PausableFeatures())
        feature->Resume();
    Resumed.Invoke();
}

// Null entries and free tiles both count as empty, so a grid without any tiles is empty too.
bool GameManager::IsGridEmpty() const {
    for (const Grid::Tile* tile : _grid->Tiles()) {
        if (tile && !tile->IsFree())
            return false;
    }
    return true;
}

// Looks only at icons, not at paths: with ids 3, 5, 3 the third insert fails and the answer is
// true. This separates a board that is merely blocked, where a shuffle may help, from one with no
// match left.
bool GameManager::CanStillPair() const {
    std::unordered_set<std::int32_t> icons;
    for (const Grid::Tile* tile : _grid->Tiles()) {
        if (tile && !tile->IsFree() && !icons.insert(tile->Id()).second)
            return true;
    }
    return false;
}

// Built anew on each call from the current level's features. Those that do not implement
// IPausedResumed fail the cast and are left out, and without a level the list is empty.
std::vector<IPausedResumed*> GameManager::PausableFeatures() const {
    std::vector<IPausedResumed*> pausable;
    Settings::ILevel* level = _levelManager ? _levelManager->Level() : nullptr;
    if (!level)
        return pausable;
    for (Features::IFeature* feature : level->Features()) {
        if (auto* paused = dynamic_cast<IPausedResumed*>(feature))
            pausable.push_back(paused);
    }
    return pausable;
}

}  // namespace Korvel::Game::Management
