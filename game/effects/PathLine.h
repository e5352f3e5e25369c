#pragma once

#include <span>

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

namespace Korvel::Engine {
class LineRenderer;
}

namespace Korvel::Game::Effects {

// Flashes a line along a merge path: it fades in and out again, and keeps its points until the next one.
class PathLine : public Engine::Component {
public:
    // The line renderer on this object unless another was set; null when there is none.
    Engine::LineRenderer* Line();
    void SetLine(Engine::LineRenderer* line) { _line = line; }

    // Returns the flash, or none without a line renderer.
    Engine::Tween Show(std::span<const Engine::Vector3> points);

private:
    Engine::LineRenderer* _line = nullptr;
    float _animationDuration = 0.25f;
    Engine::Ease _ease = Engine::Ease::Linear;
};

}  // namespace Korvel::Game::Effects
