#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"
#include "engine/world/World.h"

namespace Korvel::Game::Management {
class GameManager;
}
namespace Korvel::UI::RateUs {
class RateApp;
}

namespace Korvel::App {

// Asks for a rating where players expect it: back on the next level after a won level's claim, when the
// game scene starts. The prompt's rules decide whether it really opens; while it is open the play is
// paused.
class RateUsMoment : public Engine::Component {
public:
    explicit RateUsMoment(UI::RateUs::RateApp& prompt) : _prompt(prompt) {}

    // The victory popup's claim: the next game scene asks. Kept for the process, like the prompt's
    // session rule.
    static void VictoryClaimed() { Shared()._pending = true; }

    void Constructor(Game::Management::GameManager& gameManager);

protected:
    // The scene's first frame: asks when a victory was claimed since the last ask.
    void Start() override;

private:
    // Kept by the current world: a claim waits for the menu of the same run.
    struct SharedState {
        bool _pending = false;
    };
    static SharedState& Shared() { return Engine::World::Current().Get<SharedState>(); }

    UI::RateUs::RateApp& _prompt;
    Engine::Connection _opened;
    Engine::Connection _answered;
    // Whether the open prompt holds one of the game's pauses.
    bool _pausing = false;
};

}  // namespace Korvel::App
