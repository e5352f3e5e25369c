#pragma once

#include "engine/objects/Component.h"

namespace Korvel::Engine {
class TextRenderer;
}
namespace Korvel::Game::Features {
class Bomb;
}

namespace Korvel::App {

// Shows a bomb's seconds left, rounded up, on a label; the text is repainted only when the number
// changes.
class BombCountdownLabel : public Engine::Component {
public:
    BombCountdownLabel(const Game::Features::Bomb& bomb, Engine::TextRenderer& label)
        : _bomb(bomb), _label(label) {}

protected:
    // Every frame: the countdown may have moved.
    void LateUpdate() override;

private:
    const Game::Features::Bomb& _bomb;
    Engine::TextRenderer& _label;
    int _shown = -1;
};

}  // namespace Korvel::App
