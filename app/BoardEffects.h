#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"
#include "game/effects/ComboCounter.h"

#include <cstdint>
#include <vector>

namespace Korvel::Engine {
class SignalBus;
}
namespace Korvel::Game::Effects {
class MergeBurst;
class MergeCallouts;
}  // namespace Korvel::Game::Effects
namespace Korvel::Game::Grid {
class GridShuffler;
class GridTiles;
}  // namespace Korvel::Game::Grid

namespace Korvel::App {

class BoardLook;

// What the board shows of a merge and a shuffle, in the colours of the play's collection: both cards
// burst into particles and sparks rise along the path; the points the merge gave float up from the
// path's middle as "+N", and a quick run of merges adds its growing combo word above them. A shuffle
// swirls sparks over the board and turns every card over. It only shows: moves, score and timer are
// the game's, and happen as they always do.
class BoardEffects : public Engine::Component {
public:
    BoardEffects(Game::Effects::MergeBurst& burst, Game::Effects::MergeCallouts& callouts,
                 const BoardLook& look);

    void Constructor(Engine::SignalBus& bus, Game::Grid::GridTiles& grid, Game::Grid::GridShuffler& shuffler);

    const Game::Effects::ComboCounter& Combo() const { return _combo; }

private:
    void OnPath(const std::vector<Engine::Vector3>& path);
    void OnShuffle();

    Game::Effects::MergeBurst& _burst;
    Game::Effects::MergeCallouts& _callouts;
    const BoardLook& _look;
    Game::Grid::GridTiles* _grid = nullptr;
    Game::Effects::ComboCounter _combo;
    // The points of the merge being shown: the score signal comes just before the path's.
    std::int32_t _points = 0;
    Engine::Connection _score;
    Engine::Connection _path;
    Engine::Connection _shuffle;
};

}  // namespace Korvel::App
