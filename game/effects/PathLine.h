#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/tweens/Ease.h"
#include "engine/tweens/Tween.h"

#include <span>

namespace Korvel::Engine {
class LineRenderer;
}

namespace Korvel::Game::Effects {

// Flashes a line along a merge path: it fades in and out again, and keeps its points until the next one.
// A wider, fainter glow line under it, when set, follows the same path and fade.
class PathLine : public Engine::Component {
public:
    // The line renderer on this object unless another was set; null when there is none.
    Engine::LineRenderer* Line();
    void SetLine(Engine::LineRenderer* line) { _line = line; }
    void SetGlow(Engine::LineRenderer* glow) { _glow = glow; }

    // Returns the flash, or none without a line renderer.
    Engine::Tween Show(std::span<const Engine::Vector3> points);

private:
    Engine::LineRenderer* _line = nullptr;
    Engine::LineRenderer* _glow = nullptr;
    // The glow's alpha at the height of the flash.
    float _glowAlpha = 0.45f;
    float _animationDuration = 0.25f;
    Engine::Ease _ease = Engine::Ease::Linear;
};

}  // namespace Korvel::Game::Effects
