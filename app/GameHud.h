#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"

namespace Korvel::Engine {
class GameObject;
class SignalBus;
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

// The game scene's heads-up display and result panel: level number, score and countdown; hint and
// shuffle controls spending their stored charges; the menu control; and, at the end of a play, a panel
// that claims the victory and goes on, or restarts the level when the time ran out.
class GameHud : public Engine::Component {
public:
    enum class Result { None, Victory, TimeIsOver };

    // The labels and the panel the scene file made.
    void SetViews(Engine::Text& level, Engine::Text& score, Engine::Text& time, Engine::Text& hints,
                  Engine::Text& shuffles, Engine::GameObject& panel, Engine::Text& panelText);

    void Constructor(Engine::SignalBus& signalBus, Game::Management::LevelManager& levelManager,
                     Game::Management::LevelSaver& levelSaver, Game::Management::ScoreController& score,
                     Game::Management::Timer& timer, Game::Management::GameManager& gameManager,
                     Game::Pathfinding::PairFinder& pairFinder, Game::Grid::GridShuffler& shuffler,
                     Game::SceneLoader& sceneLoader);

    Result CurrentResult() const { return _result; }
    // The panel's button: claims and plays the next level, or restarts.
    void Continue();
    void UseHint();
    void UseShuffle();
    void OpenMenu();

private:
    void ShowResult(Result result, const std::string& text);
    void ShowCharges();
    static bool Spend(const char* key);

    Engine::Text* _level = nullptr;
    Engine::Text* _score = nullptr;
    Engine::Text* _time = nullptr;
    Engine::Text* _hints = nullptr;
    Engine::Text* _shuffles = nullptr;
    Engine::GameObject* _panel = nullptr;
    Engine::Text* _panelText = nullptr;
    Game::Management::LevelManager* _levelManager = nullptr;
    Game::Management::LevelSaver* _levelSaver = nullptr;
    Game::Management::ScoreController* _scoreController = nullptr;
    Game::Management::GameManager* _gameManager = nullptr;
    Game::Pathfinding::PairFinder* _pairFinder = nullptr;
    Game::Grid::GridShuffler* _shuffler = nullptr;
    Game::SceneLoader* _sceneLoader = nullptr;
    Result _result = Result::None;
    std::int32_t _victoryScore = 0;
    Engine::Connection _scoreConnection;
    Engine::Connection _timeConnection;
    Engine::Connection _victoryConnection;
    Engine::Connection _timeIsOverConnection;
};

}  // namespace Korvel::App
