#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/world/World.h"

#include <cstdint>
#include <string>
#include <vector>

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
// pointer queue, as a player would; whenever a popup, a test ad or a screen's control it knows is shown
// it taps that control the same way first. It logs each merge and each screen it answers, and the level
// and the merges made when the run ends. Without a board (the start and menu scenes) it only answers.
// A board bot that makes no progress for a minute logs the stall as a broken invariant.
class Autoplay : public Engine::Component {
public:
    static constexpr int FRAMES_BETWEEN_TAPS = 12;
    // A board bot that makes no merge and meets no new screen for this long reports a stall.
    static constexpr float STALL_SECONDS = 60;

    // The camera shows the board; without one the bot has no tiles to tap.
    Autoplay(Engine::InputQueue& inputQueue, Engine::CameraComponent* camera)
        : _inputQueue(inputQueue), _camera(camera) {}

    // Both optional: without them the bot only answers controls.
    void Constructor(Game::Pathfinding::PairFinder* pairFinder, Game::Input::Input* input);

    // A control the bot taps while it is shown (its popup's content active), before any tile; what
    // names the screen in the log ("Victory", "Time is over", "Tutorial").
    void AddControl(std::string what, Engine::Button& control);
    // The same for a control looked up by its object's name whenever the bot looks, for controls that
    // come and go with other scenes (a test ad's close control).
    void AddControl(std::string what, std::string objectName);
    // Frames to wait after a merge (FRAMES_BETWEEN_TAPS unless a slower player is played).
    void SetFramesBetweenMerges(int frames) { _framesBetweenMerges = frames; }
    // The merges made by the bots of this run.
    static std::int32_t Merges() { return Shared()._totalMerges; }
    // The screen a board bot saw last ("Time is over"), empty while it played the board.
    static const std::string& Screen() { return Shared()._screen; }

protected:
    void Update() override;

private:
    struct ResultControl {
        std::string result;
        Engine::ObjectRef<Engine::Button> control;
        std::string objectName;
    };

    // The shown, interactable control of an entry, or null.
    static Engine::Button* Shown(const ResultControl& entry);
    // The shown result control, or null.
    const ResultControl* ShownResult() const;
    void WatchProgress();
    void Tap(const Game::Grid::Tile& tile);
    void Tap(const Engine::RectTransform& element);
    void TapAt(Engine::Vector2 pointer);

    // Kept by the current world: the run's totals, read by main() once the frames are over.
    struct SharedState {
        std::int32_t _totalMerges = 0;
        std::string _screen;
    };
    static SharedState& Shared() { return Engine::World::Current().Get<SharedState>(); }

    Engine::InputQueue& _inputQueue;
    Engine::CameraComponent* _camera;
    Game::Pathfinding::PairFinder* _pairFinder = nullptr;
    Game::Input::Input* _input = nullptr;
    std::vector<ResultControl> _results;
    const ResultControl* _answered = nullptr;
    Engine::ObjectRef<Game::Grid::Tile> _from;
    Engine::ObjectRef<Game::Grid::Tile> _to;
    bool _searching = false;
    int _wait = FRAMES_BETWEEN_TAPS;
    int _framesBetweenMerges = FRAMES_BETWEEN_TAPS;
    std::int32_t _merges = 0;
    float _idle = 0;
    bool _stallReported = false;
};

}  // namespace Korvel::App
