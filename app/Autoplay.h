#pragma once

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

namespace Korvel::Engine {
class CameraComponent;
class InputQueue;
}  // namespace Korvel::Engine
namespace Korvel::Game::Grid {
class Tile;
}
namespace Korvel::Game::Input {
class Input;
}
namespace Korvel::Game::Pathfinding {
class PairFinder;
}

namespace Korvel::App {

class GameHud;

// A bot for --autoplay: it asks the pair search for a connectable pair and taps both tiles through the
// pointer queue, as a player would; at the end of a play it answers the result panel. It logs each
// merge and each result.
class Autoplay : public Engine::Component {
public:
    static constexpr int FRAMES_BETWEEN_TAPS = 12;

    Autoplay(Engine::InputQueue& inputQueue, Engine::CameraComponent& camera)
        : _inputQueue(inputQueue), _camera(camera) {}

    void Constructor(Game::Pathfinding::PairFinder& pairFinder, Game::Input::Input& input, GameHud& hud);

protected:
    void Update() override;

private:
    void Tap(const Game::Grid::Tile& tile);

    Engine::InputQueue& _inputQueue;
    Engine::CameraComponent& _camera;
    Game::Pathfinding::PairFinder* _pairFinder = nullptr;
    Game::Input::Input* _input = nullptr;
    GameHud* _hud = nullptr;
    Engine::ObjectRef<Game::Grid::Tile> _from;
    Engine::ObjectRef<Game::Grid::Tile> _to;
    bool _searching = false;
    int _wait = FRAMES_BETWEEN_TAPS;
    std::int32_t _merges = 0;
};

}  // namespace Korvel::App
