/*
 * Connects the display's controls to the play and keeps its numbers current through listeners. A
 * tap on hint or shuffle only asks the counter to spend a charge; the help itself is given in the
 * counter's decrement event, and its empty event leads to the offer. The claims, scene changes and
 * taps use pointers that Constructor stores, so it has to run before them. The offer popup has to
 * be set earlier still, because Constructor subscribes to it.
 */
#include "app/GameHud.h"

#include "app/RateUsMoment.h"
#include "app/Scenes.h"
#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/grid/GridShuffler.h"
#include "game/input/ControlFocus.h"
#include "game/input/Input.h"
#include "game/installers/SceneLoader.h"
#include "game/management/GameManager.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelRecords.h"
#include "game/management/LevelSaver.h"
#include "game/management/PlayStatistics.h"
#include "game/management/ScoreController.h"
#include "game/management/Timer.h"
#include "game/pathfinding/PairFinder.h"
#include "game/replay/ReplayRecorder.h"
#include "game/settings/ILevel.h"
#include "ui/popups/GetExtraPopup.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/CounterPrefs.h"
#include "ui/widgets/DrawAttention.h"
#include "ui/widgets/FloatToTimeString.h"
#include "ui/widgets/IntToString.h"

namespace Korvel::App {

void GameHud::Constructor(Game::Management::LevelManager& levelManager,
                          Game::Management::LevelSaver& levelSaver, Game::Management::ScoreController& score,
                          Game::Management::Timer& timer, Game::Management::GameManager& gameManager,
                          Game::Pathfinding::PairFinder& pairFinder, Game::Grid::GridShuffler& shuffler,
                          Game::Input::Input& input, Game::SceneLoader& sceneLoader) {
    _levelManager = &levelManager;
    _levelSaver = &levelSaver;
    _gameManager = &gameManager;
    _pairFinder = &pairFinder;
    _shuffler = &shuffler;
    _input = &input;
    _sceneLoader = &sceneLoader;

    // Puts the present values on the display, without waiting for the first update of each.
    _view.level->SetValue(levelManager.LevelIndex());
    _view.score->SetValue(score.Score());
    // A missing level counts as untimed, like one whose time is 0.
    const bool timed = levelManager.Level() && levelManager.Level()->Time() > 0;
    // The value sits in its chip; an untimed level shows no chip at all.
    _view.timer->Transform().Parent()->GameObject().SetActive(timed);
    _view.timer->SetValue(timer.CurrentTime());

    // Each score update counts as one merge for the combo, timed by game time. The score set
    // directly above does not pass through here, so it starts no combo.
    _connections.push_back(score.UpdateScore.AddListener([this](std::int32_t value) {
        _view.score->SetValue(value);
        Game::Management::PlayStatistics::OfferCombo(_combo.Merge(Engine::Time::GameTime()));
    }));
    _connections.push_back(
        timer.TimeUpdate.AddListener([this](float seconds) { _view.timer->SetValue(seconds); }));
    _connections.push_back(_view.menu->AfterAnimationClick.AddListener([this] { OpenMenu(); }));
    _connections.push_back(_view.hint->AfterAnimationClick.AddListener([this] { UseHint(); }));
    _connections.push_back(_view.shuffle->AfterAnimationClick.AddListener([this] { UseShuffle(); }));
    _connections.push_back(_view.hints->DecrementEvent.AddListener([this](std::int32_t) {
        _pairFinder->ShowPair();
        Game::Management::PlayStatistics::Add(Game::Management::PlayStatistics::HINTS_USED_KEY);
    }));
    // CheckPair comes after Shuffle, because the pairs of the old arrangement no longer count.
    _connections.push_back(_view.shuffles->DecrementEvent.AddListener([this](std::int32_t) {
        Game::Management::PlayStatistics::Add(Game::Management::PlayStatistics::SHUFFLES_USED_KEY);
        _shuffler->Shuffle();
        _gameManager->CheckPair();
    }));
    _connections.push_back(_view.hints->EmptyEvent.AddListener([this] { OfferExtra(*_view.hints); }));
    _connections.push_back(_view.shuffles->EmptyEvent.AddListener([this] { OfferExtra(*_view.shuffles); }));
    if (_getExtra) {
        // Both outcomes clear the remembered counter, so a charge goes only to the control that
        // opened the offer, and a further event without a new offer adds nothing.
        _connections.push_back(_getExtra->GetExtra.AddListener([this] {
            if (_extraFor)
                _extraFor->Add(1);
            _extraFor = nullptr;
        }));
        _connections.push_back(_getExtra->Cancel.AddListener([this] { _extraFor = nullptr; }));
    }
    // The pulse points at help the player can have: a charge, or a video for one.
    const auto pointAtHint = [this](std::int32_t charges) {
        // With an offer popup the pulse stays on even at 0 charges; without one it stops there.
        // The widget itself is optional.
        if (_view.hintAttention)
            _view.hintAttention->SetEnabled(charges > 0 || _getExtra);
    };
    _connections.push_back(_view.hints->UpdateEvent.AddListener(pointAtHint));
    // Called once by hand, so the pulse is right before the count first changes.
    pointAtHint(_view.hints->Count());
}

// The order matters: the record takes the level, its index and its duration while they still
// belong to the level just won, and only then does LevelCompleted move the play on. Without a
// level no record is written, but the completion still goes through.
void GameHud::ClaimVictory(std::int32_t score) {
    Engine::Log::Info(Engine::Format("<b>[GameHud]</b> Victory, result {0}", score));
    _levelSaver->DeleteSavedLevel();
    if (const Game::Settings::ILevel* level = _levelManager->Level())
        Game::Management::LevelRecords::Record(
            _levelManager->LevelIndex(),
            {Game::Management::LevelRecords::Stars(*level, score), score, _levelManager->Duration()});
    _levelManager->LevelCompleted(score);
    RateUsMoment::VictoryClaimed();
}

// Leaves out the record and the completion, which belong to the first claim, so this is for use
// after ClaimVictory.
void GameHud::ClaimAgain(std::int32_t score) {
    _levelManager->ClaimRewards(score);
}

void GameHud::NextLevel() {
    // A replay for stars ends on the level map, where it was chosen.
    if (Game::Management::LevelProgression::IsReplay()) {
        OpenMenu();
        return;
    }
    // Called before the load, while this scene's recording is still there to hand on; the way to
    // the menu above does not do it.
    Game::Replay::ReplayRecorder::CarryOver();
    _sceneLoader->LoadSceneTransitionByName(Scenes::GAME);
}

void GameHud::Restart() {
    Engine::Log::Info("<b>[GameHud]</b> Restart");
    // The saved play goes first, so that the reloaded scene does not find the abandoned one.
    _levelSaver->DeleteSavedLevel();
    Game::Replay::ReplayRecorder::CarryOver();
    _sceneLoader->LoadSceneTransitionByName(Scenes::GAME);
}

void GameHud::UseHint() {
    // While the level flow works on the grid (features, shuffles) a hint would point at moving tiles.
    if (_input->TakesTaps())
        _view.hints->Decrement(true);
}

// The same guard as for hints: while the grid takes no taps, no charge is spent.
void GameHud::UseShuffle() {
    if (_input->TakesTaps())
        _view.shuffles->Decrement(true);
}

void GameHud::OpenMenu() {
    // Saves before the scene change is asked for, while the play is still in place.
    _levelSaver->Save();
    _sceneLoader->LoadSceneTransitionByName(Scenes::MENU);
}

// The counter is remembered before the popup opens, since the popup's events do not say whom the
// charge is for. The text is chosen by comparing addresses: the hint counter gets the hint offer,
// any other the shuffle offer.
void GameHud::OfferExtra(UI::Widgets::CounterPrefs& counter) {
    if (!_getExtra)
        return;
    _extraFor = &counter;
    if (_offerText)
        _offerText->SetTermKey(&counter == _view.hints ? HINT_OFFER_TERM : SHUFFLE_OFFER_TERM);
    _getExtra->ShowPopup();
}

std::vector<Engine::Button*> GameHud::FocusOrder() const {
    // Goes backwards because the last popup is on top. An open popup without usable controls is
    // passed over: if the top one has none, the one below it supplies the list, and the display's
    // own controls are the last resort.
    for (auto popup = _focusPopups.rbegin(); popup != _focusPopups.rend(); ++popup) {
        if (!(*popup)->ActiveInHierarchy())
            continue;
        std::vector<Engine::Button*> controls = Game::Input::ControlFocus::ControlsOf(**popup);
        if (!controls.empty())
            return controls;
    }
    return {_view.pause, _view.menu, _view.hint, _view.shuffle};
}

}  // namespace Korvel::App
