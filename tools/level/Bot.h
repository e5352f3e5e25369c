#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Event.h"
#include "tools/level/PlayerModel.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace Korvel::Engine {
class CameraComponent;
class InputQueue;
}  // namespace Korvel::Engine
namespace Korvel::Game::Grid {
class GridShuffler;
class GridTiles;
class Tile;
}  // namespace Korvel::Game::Grid
namespace Korvel::Game::Input {
class Input;
}
namespace Korvel::Game::Management {
class GameManager;
}
namespace Korvel::Game::Pathfinding {
class PairFinder;
}

namespace Korvel::Tools::Level {

// The simulated player. While input is free it asks the game's pair search for a connectable pair, then
// taps the two tiles one after the other. The fast bot taps `pace` seconds of game time after its
// previous tap. With the player model it first looks at the board (BoardView) and waits the time the
// model gives to spot the pair, then the model's second-tap time; sometimes it taps a pair the game
// refuses instead; after a long search it spends a hint (and taps the pair that blinks) or else a
// shuffle, while it has charges; and a blinking hint of the level it sees and follows as a player
// would, when that is quicker than its own search. The taps are a
// pointer press and release over each tile's centre on the screen: the pointer dispatch hands the click
// to the tile's own tap handler, as for a player. It taps only tiles that have come to rest in their
// cells, and looks again whenever the level flow blocked input (the grid may have changed meanwhile).
//
// A tile carrying a counting bomb comes first in the tiles it hands to the pair search, the others by
// their distance from it, so the search reports the bomb's pair whenever that pair can be connected, and
// otherwise a pair near the bomb, whose merge may open its way. Whether the bomb is cleared in time is
// then up to the game's own countdown.
class Bot : public Engine::Component {
public:
    // Raised when a search of the bot found no connectable pair.
    Engine::Event<> NoPair;
    // Raised in each frame in which the game began to blink a hinted pair (the hint feature, the
    // tutorial's hint loop or a single hint), which the bot sees as a player would.
    Engine::Event<> HintShown;

    Bot(Engine::InputQueue& inputQueue, const Engine::CameraComponent& camera, BotStyle style)
        : _inputQueue(inputQueue), _camera(camera), _style(std::move(style)), _random(_style.seed) {}

    void Constructor(Game::Pathfinding::PairFinder& pairFinder, Game::Input::Input& input,
                     Game::Grid::GridTiles& grid, Game::Grid::GridShuffler& shuffler,
                     Game::Management::GameManager& gameManager);

    // What the player model spent in the play so far.
    std::int32_t HintsUsed() const { return _hintsUsed; }
    std::int32_t ShufflesUsed() const { return _shufflesUsed; }
    std::int32_t RefusedPairs() const { return _refusedPairs; }

protected:
    // Watches for hints, then searches, waits for the pace, or taps; at most one tap a frame.
    void Update() override;

private:
    void WatchHints();
    void Search();
    // The found pair becomes the next to tap, after the wait the style gives.
    void Plan(Game::Grid::Tile* from, Game::Grid::Tile* to);
    // The board as the model sees it with that pair found, and a pair of it the game would refuse.
    BoardView Look(const Game::Grid::Tile& from, const Game::Grid::Tile& to,
                   std::vector<std::pair<Game::Grid::Tile*, Game::Grid::Tile*>>& refused) const;
    // A hint while there are charges, else a shuffle; false without either.
    bool AskForHelp();
    void Forget();
    // The grid's tiles in the pair search's order, or nearest to a counting bomb first.
    std::vector<Game::Grid::Tile*> SearchOrder() const;
    bool IsTappable(const Game::Grid::Tile* tile) const;
    void Tap(const Game::Grid::Tile& tile);

    Engine::InputQueue& _inputQueue;
    const Engine::CameraComponent& _camera;
    BotStyle _style;
    std::mt19937 _random;
    Game::Pathfinding::PairFinder* _pairFinder = nullptr;
    Game::Input::Input* _input = nullptr;
    Game::Grid::GridTiles* _grid = nullptr;
    Game::Grid::GridShuffler* _shuffler = nullptr;
    Game::Management::GameManager* _gameManager = nullptr;
    Engine::ObjectRef<Game::Grid::Tile> _from;
    Engine::ObjectRef<Game::Grid::Tile> _to;
    bool _fromTapped = false;
    bool _searching = false;
    // The tiles blinking as a hint in the previous frame.
    std::vector<const Game::Grid::Tile*> _blinking;
    // Game seconds since the last tap (with the model: or since the pair was planned), and the wait
    // before the next tap; the first tap also waits.
    float _clock = 0;
    float _wait = static_cast<float>(BotStyle::DEFAULT_PACE);
    // With the model: when the player gives up searching and asks for help, and whether a hint it asked
    // for has yet to blink.
    std::optional<float> _helpAt;
    bool _awaitingHint = false;
    std::int32_t _hints = 0;
    std::int32_t _shuffles = 0;
    std::int32_t _hintsUsed = 0;
    std::int32_t _shufflesUsed = 0;
    std::int32_t _refusedPairs = 0;
};

}  // namespace Korvel::Tools::Level
