#pragma once

#include "engine/objects/Component.h"
#include "engine/signals/Connection.h"
#include "engine/signals/Event.h"
#include "game/management/IScoreController.h"

#include <cstdint>

namespace Korvel::Engine {
class SignalBus;
}

namespace Korvel::Game::Input {
class AddScoreSignal;
}

namespace Korvel::Game::Management {

// The score of the play: adds the points of every merge (AddScoreSignal) while enabled and reports each
// new value. Starts at 0; a restored level sets it once.
class ScoreController : public Engine::Component, public IScoreController {
public:
    // Raised with the new score.
    Engine::Event<std::int32_t> UpdateScore;

    void Constructor(Engine::SignalBus& signalBus);

    std::int32_t Score() const override { return _score; }
    void SetScore(std::int32_t score);

    void OnAddScore(const Input::AddScoreSignal& signal);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe();

    Engine::SignalBus* _signalBus = nullptr;
    std::int32_t _score = 0;
    Engine::Connection _addScoreConnection;
};

}  // namespace Korvel::Game::Management
