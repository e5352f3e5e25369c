#pragma once

#include "engine/math/Rect.h"
#include "engine/objects/Component.h"
#include "engine/world/World.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Korvel::Engine {
class CameraComponent;
class GameObject;
class RectTransform;
}  // namespace Korvel::Engine
namespace Korvel::Game::Grid {
class GridTiles;
}
namespace Korvel::Game::Input {
class Input;
}
namespace Korvel::Game::Management {
class GameManager;
}

namespace Korvel::App {

// The played game's invariants, checked on every frame of a bot's run: no tile in play lies under a
// control of the display or the banner or off the screen; while a popup is open the board and the
// display take no input; and the play is paused exactly while a pausing popup is open (labels are
// LabelFitCheck's). A broken invariant is
// logged as an error ("[Invariants] ...") with the frame and the level, once per kind and level, so a
// long run reports what went wrong without flooding its log. A fault is reported only when it holds for
// two frames in a row: a layout may settle one frame after a window changes.
class PlayInvariants : public Engine::Component {
public:
    // A popup as the scene follows it: open from its Show to its Hide (its close animation may still
    // play after that), and whether it pauses the play.
    struct Popup {
        std::shared_ptr<const bool> open;
        bool pauses = false;
    };

    PlayInvariants(Engine::CameraComponent& camera, Game::Grid::GridTiles& grid, Game::Input::Input& input,
                   Game::Management::GameManager& gameManager,
                   std::vector<const Engine::RectTransform*> controls, std::vector<Popup> popups, int level)
        : _camera(camera),
          _grid(grid),
          _input(input),
          _gameManager(gameManager),
          _controls(std::move(controls)),
          _popups(std::move(popups)),
          _level(level) {}

    // Whether two screen rectangles share more than a pixel's sliver.
    static bool Overlap(const Engine::Rect& a, const Engine::Rect& b);
    // The faults seen now, one text each; empty when every invariant holds.
    std::vector<std::string> Faults() const;
    // The errors logged by every checker of this run.
    static int Reported() { return Shared()._reported; }

protected:
    void LateUpdate() override;

private:
    // Kept by the current world: the run's count.
    struct SharedState {
        int _reported = 0;
    };
    static SharedState& Shared() { return Engine::World::Current().Get<SharedState>(); }

    Engine::CameraComponent& _camera;
    Game::Grid::GridTiles& _grid;
    Game::Input::Input& _input;
    Game::Management::GameManager& _gameManager;
    std::vector<const Engine::RectTransform*> _controls;
    std::vector<Popup> _popups;
    int _level;
    std::vector<std::string> _previous;
    std::set<std::string> _logged;
    long _frame = 0;
};

}  // namespace Korvel::App
