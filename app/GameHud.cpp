#include "app/GameHud.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/grid/GridShuffler.h"
#include "game/installers/SceneLoader.h"
#include "game/management/GameManager.h"
#include "game/management/LevelManager.h"
#include "game/management/LevelProgression.h"
#include "game/management/LevelSaver.h"
#include "game/management/ScoreController.h"
#include "game/management/Timer.h"
#include "game/pathfinding/PairFinder.h"

namespace Korvel::App {
namespace {

constexpr const char* HINT_KEY = "Reward_Hint";
constexpr const char* SHUFFLE_KEY = "Reward_Shuffle";

std::string TimeText(float seconds) {
    const int whole = static_cast<int>(std::ceil(std::max(seconds, 0.0f)));
    return Engine::Format("{0}:{1:D2}", whole / 60, whole % 60);
}

}  // namespace

void GameHud::SetViews(Engine::Text& level, Engine::Text& score, Engine::Text& time, Engine::Text& hints,
                       Engine::Text& shuffles) {
    _level = &level;
    _score = &score;
    _time = &time;
    _hints = &hints;
    _shuffles = &shuffles;
}

void GameHud::Constructor(Game::Management::LevelManager& levelManager,
                          Game::Management::LevelSaver& levelSaver, Game::Management::ScoreController& score,
                          Game::Management::Timer& timer, Game::Management::GameManager& gameManager,
                          Game::Pathfinding::PairFinder& pairFinder, Game::Grid::GridShuffler& shuffler,
                          Game::SceneLoader& sceneLoader) {
    _levelManager = &levelManager;
    _levelSaver = &levelSaver;
    _scoreController = &score;
    _gameManager = &gameManager;
    _pairFinder = &pairFinder;
    _shuffler = &shuffler;
    _sceneLoader = &sceneLoader;
    _level->SetText(Engine::Format("Level {0}", levelManager.LevelIndex() + 1));
    _score->SetText(Engine::Format("{0}", score.Score()));
    _time->SetText(levelManager.Level() && levelManager.Level()->Time() > 0 ? TimeText(timer.CurrentTime())
                                                                            : "");
    ShowCharges();
    _scoreConnection = score.UpdateScore.AddListener(
        [this](std::int32_t value) { _score->SetText(Engine::Format("{0}", value)); });
    _timeConnection =
        timer.TimeUpdate.AddListener([this](float seconds) { _time->SetText(TimeText(seconds)); });
}

void GameHud::ClaimVictory(std::int32_t score) {
    Engine::Log::Info(Engine::Format("<b>[GameHud]</b> Victory, result {0}", score));
    _levelSaver->DeleteSavedLevel();
    _levelManager->LevelCompleted(score);
    ShowCharges();
}

void GameHud::ClaimAgain(std::int32_t score) {
    _levelManager->ClaimRewards(score);
    ShowCharges();
}

void GameHud::NextLevel() {
    _sceneLoader->LoadSceneTransitionByName("Game");
}

void GameHud::Restart() {
    Engine::Log::Info("<b>[GameHud]</b> Restart");
    _levelSaver->DeleteSavedLevel();
    _sceneLoader->LoadSceneTransitionByName("Game");
}

void GameHud::UseHint() {
    if (Spend(HINT_KEY))
        _pairFinder->ShowPair();
    ShowCharges();
}

void GameHud::UseShuffle() {
    if (Spend(SHUFFLE_KEY)) {
        _shuffler->Shuffle();
        _gameManager->CheckPair();
    }
    ShowCharges();
}

void GameHud::OpenMenu() {
    _levelSaver->Save();
    _sceneLoader->LoadSceneTransitionByName("Menu");
}

void GameHud::ShowCharges() {
    const auto charges = Game::Management::LevelProgression::ABSENT_REWARD_CHARGES;
    _hints->SetText(Engine::Format("Hint {0}", Engine::StoredSettings::GetInt(HINT_KEY, charges)));
    _shuffles->SetText(Engine::Format("Shuffle {0}", Engine::StoredSettings::GetInt(SHUFFLE_KEY, charges)));
}

bool GameHud::Spend(const char* key) {
    const std::int32_t charges =
        Engine::StoredSettings::GetInt(key, Game::Management::LevelProgression::ABSENT_REWARD_CHARGES);
    if (charges <= 0)
        return false;
    Engine::StoredSettings::SetInt(key, charges - 1);
    Engine::StoredSettings::Save();
    return true;
}

}  // namespace Korvel::App
