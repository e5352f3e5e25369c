#pragma once

#include "engine/di/Container.h"
#include "engine/input/InputDispatcher.h"
#include "engine/input/InputQueue.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Runtime.h"
#include "engine/null/NullFontLoader.h"
#include "engine/render/Graphics.h"
#include "engine/signals/Connection.h"
#include "game/installers/GameSceneBuilder.h"
#include "tools/level/Bot.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Korvel::Game::Management {
class LevelManager;
class ScoreController;
}  // namespace Korvel::Game::Management
namespace Korvel::Game::Settings {
class Level;
}

namespace Korvel::Tools::Level {

// How a play ended; Unfinished when the session's time ran out first.
enum class Outcome { Victory, TimeOver, BombExploded, Unfinished };

// What one play came to. The times are the level manager's count of game seconds in the level; the
// first moment without a connectable pair (a shuffle, or a search of the bot that found none) is
// negative when the play never had one. Hints shown counts the hint blinks the bot saw; shuffles count
// the level flow's and the player's.
struct PlayResult {
    Outcome outcome = Outcome::Unfinished;
    float timeUsed = 0;
    std::int32_t merges = 0;
    std::int32_t shuffles = 0;
    std::int32_t bombsExploded = 0;
    std::int32_t score = 0;
    std::int32_t hintsShown = 0;
    float firstNoPair = -1;
    // What the player model spent and got wrong (always 0 for the fast bot).
    std::int32_t hintsUsed = 0;
    std::int32_t shufflesUsed = 0;
    std::int32_t refusedPairs = 0;
};

// One play of a level, headless, with the bot as the player: its own frame loop stepped at a fixed
// 1/60 s, the pointer dispatch, a stored-settings store in memory (the tutorials marked as seen, so the
// bot meets the level as a returning player), and the game scene's logic wired as the game scene wires
// it (GameSceneBuilder) under a 1080 × 1920 camera, with a plain bomb template. The screens are left
// out; the session listens to the end signals itself and does not continue after them.
//
// The engine's generator must be seeded before construction, which already prepares the play. One
// session exists at a time (it owns the process's runtime and graphics).
class GameSession {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    GameSession(std::shared_ptr<const Game::Settings::Level> level, BotStyle style);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when the level manager could not prepare the level (logged by it).
    bool IsPrepared() const;
    // Steps the frames until the play ends or maxSeconds of game time have passed; every second of game
    // time played it calls the progress callback with the seconds so far.
    PlayResult Play(double maxSeconds, const std::function<void(double seconds)>& progress = {});

private:
    void Build(std::shared_ptr<const Game::Settings::Level> level, BotStyle style);
    void End(Outcome outcome);
    void NoPair();

    // Destroyed in reverse order: the runtime (and with it every object) before the container and the
    // builder's templates its objects point to.
    Engine::Graphics _graphics{std::make_unique<Engine::NullFontLoader>()};
    Game::Installers::GameSceneBuilder _builder;
    Engine::Container _container;
    Engine::Runtime _runtime;
    Engine::InputQueue _inputQueue;
    Engine::InputDispatcher _dispatcher{_runtime, _inputQueue};
    Engine::HeadlessDriver _driver{_runtime, 1.0 / FRAMES_PER_SECOND};

    Game::Management::LevelManager* _levelManager = nullptr;
    Game::Management::ScoreController* _score = nullptr;
    Bot* _bot = nullptr;
    PlayResult _result;
    bool _ended = false;
    Engine::Connection _victory;
    Engine::Connection _timeIsOver;
    Engine::Connection _bombExploded;
    Engine::Connection _merge;
    Engine::Connection _shuffle;
    Engine::Connection _hint;
    Engine::Connection _botNoPair;
};

}  // namespace Korvel::Tools::Level
