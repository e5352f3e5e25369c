#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"

namespace Korvel::Engine {
class Button;
class CameraComponent;
class InputQueue;
class RectTransform;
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

// A bot for --autoplay: it asks the pair search for a connectable pair and taps both tiles through the
// pointer queue, as a player would; at the end of a play it taps the shown popup's control the same
// way, and it skips the tutorial. It logs each merge and each screen it answers.
class Autoplay : public Engine::Component {
public:
    static constexpr int FRAMES_BETWEEN_TAPS = 12;

    Autoplay(Engine::InputQueue& inputQueue, Engine::CameraComponent& camera)
        : _inputQueue(inputQueue), _camera(camera) {}

    void Constructor(Game::Pathfinding::PairFinder& pairFinder, Game::Input::Input& input);

    // A control the bot taps while it is shown (its popup's content active), before any tile; what
    // names the screen in the log ("Victory", "Time is over", "Tutorial").
    void AddControl(std::string what, Engine::Button& control);

protected:
    void Update() override;

private:
    struct ResultControl {
        std::string result;
        Engine::ObjectRef<Engine::Button> control;
    };

    // The shown result control, or null.
    const ResultControl* ShownResult() const;
    void Tap(const Game::Grid::Tile& tile);
    void Tap(const Engine::RectTransform& element);
    void TapAt(Engine::Vector2 pointer);

    Engine::InputQueue& _inputQueue;
    Engine::CameraComponent& _camera;
    Game::Pathfinding::PairFinder* _pairFinder = nullptr;
    Game::Input::Input* _input = nullptr;
    std::vector<ResultControl> _results;
    const ResultControl* _answered = nullptr;
    Engine::ObjectRef<Game::Grid::Tile> _from;
    Engine::ObjectRef<Game::Grid::Tile> _to;
    bool _searching = false;
    int _wait = FRAMES_BETWEEN_TAPS;
    std::int32_t _merges = 0;
};

}  // namespace Korvel::App
