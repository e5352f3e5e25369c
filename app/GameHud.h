#pragma once

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

namespace Korvel::Engine {
class Text;
}  // namespace Korvel::Engine
namespace Korvel::Game {
class SceneLoader;
}
namespace Korvel::Game::Grid {
class GridShuffler;
}
namespace Korvel::Game::Management {
class GameManager;
class LevelManager;
class LevelSaver;
class ScoreController;
class Timer;
}  // namespace Korvel::Game::Management
namespace Korvel::Game::Pathfinding {
class PairFinder;
}

namespace Korvel::App {

// The game scene's heads-up display: level number, score and countdown; hint and shuffle controls
// spending their stored charges; the menu control; and the actions behind the result popups' controls
// (claiming a victory, the next level, a restart).
class GameHud : public Engine::Component {
public:
    // The labels the scene file made.
    void SetViews(Engine::Text& level, Engine::Text& score, Engine::Text& time, Engine::Text& hints,
                  Engine::Text& shuffles);

    void Constructor(Game::Management::LevelManager& levelManager, Game::Management::LevelSaver& levelSaver,
                     Game::Management::ScoreController& score, Game::Management::Timer& timer,
                     Game::Management::GameManager& gameManager, Game::Pathfinding::PairFinder& pairFinder,
                     Game::Grid::GridShuffler& shuffler, Game::SceneLoader& sceneLoader);

    // The victory popup's claim: the saved play is gone, the rewards are credited, the level advances.
    void ClaimVictory(std::int32_t score);
    // The doubled claim credits the rewards once more.
    void ClaimAgain(std::int32_t score);
    // The victory popup's next control.
    void NextLevel();
    // A restart control; its popup has already marked the next load as a restart.
    void Restart();
    void UseHint();
    void UseShuffle();
    void OpenMenu();

private:
    void ShowCharges();
    static bool Spend(const char* key);

    Engine::Text* _level = nullptr;
    Engine::Text* _score = nullptr;
    Engine::Text* _time = nullptr;
    Engine::Text* _hints = nullptr;
    Engine::Text* _shuffles = nullptr;
    Game::Management::LevelManager* _levelManager = nullptr;
    Game::Management::LevelSaver* _levelSaver = nullptr;
    Game::Management::ScoreController* _scoreController = nullptr;
    Game::Management::GameManager* _gameManager = nullptr;
    Game::Pathfinding::PairFinder* _pairFinder = nullptr;
    Game::Grid::GridShuffler* _shuffler = nullptr;
    Game::SceneLoader* _sceneLoader = nullptr;
    Engine::Connection _scoreConnection;
    Engine::Connection _timeConnection;
};

}  // namespace Korvel::App
