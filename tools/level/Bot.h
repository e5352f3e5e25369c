#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Event.h"

#include <vector>

namespace Korvel::Engine {
class CameraComponent;
class InputQueue;
}  // namespace Korvel::Engine
namespace Korvel::Game::Grid {
class GridTiles;
class Tile;
}  // namespace Korvel::Game::Grid
namespace Korvel::Game::Input {
class Input;
}
namespace Korvel::Game::Pathfinding {
class PairFinder;
}

namespace Korvel::Tools::Level {

// The simulated player. While input is free it asks the game's pair search for a connectable pair, then
// taps the two tiles one after the other, `pace` seconds of game time after its previous tap, with a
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
    static constexpr double DEFAULT_PACE = 0.6;

    // Raised when a search of the bot found no connectable pair.
    Engine::Event<> NoPair;
    // Raised in each frame in which the game began to blink a hinted pair (the hint feature, the
    // tutorial's hint loop or a single hint), which the bot sees as a player would.
    Engine::Event<> HintShown;

    Bot(Engine::InputQueue& inputQueue, const Engine::CameraComponent& camera, float pace)
        : _inputQueue(inputQueue), _camera(camera), _pace(pace) {}

    void Constructor(Game::Pathfinding::PairFinder& pairFinder, Game::Input::Input& input,
                     Game::Grid::GridTiles& grid);

protected:
    // Watches for hints, then searches, waits for the pace, or taps; at most one tap a frame.
    void Update() override;

private:
    void WatchHints();
    void Search();
    void Forget();
    // The grid's tiles in the pair search's order, or nearest to a counting bomb first.
    std::vector<Game::Grid::Tile*> SearchOrder() const;
    bool IsTappable(const Game::Grid::Tile* tile) const;
    void Tap(const Game::Grid::Tile& tile);

    Engine::InputQueue& _inputQueue;
    const Engine::CameraComponent& _camera;
    float _pace;
    Game::Pathfinding::PairFinder* _pairFinder = nullptr;
    Game::Input::Input* _input = nullptr;
    Game::Grid::GridTiles* _grid = nullptr;
    Engine::ObjectRef<Game::Grid::Tile> _from;
    Engine::ObjectRef<Game::Grid::Tile> _to;
    bool _fromTapped = false;
    bool _searching = false;
    // The tiles blinking as a hint in the previous frame.
    std::vector<const Game::Grid::Tile*> _blinking;
    // Game seconds since the last tap; the first tap also waits for the pace.
    float _sinceTap = 0;
};

}  // namespace Korvel::Tools::Level
