#pragma once

#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

#include <functional>

namespace Korvel::Core {

// Turns its object every frame by AnimationCurve(game time) x Speed degrees about Axis in the object's
// own frame, so the curve shapes the spinner's pace. Without a curve it stands still.
class LoadingSpinner : public Engine::Component {
public:
    using Curve = std::function<float(float seconds)>;

    static constexpr Engine::Vector3 DEFAULT_AXIS{0, 0, -1};
    static constexpr float DEFAULT_SPEED = 2;

    void SetAnimationCurve(Curve curve) { animationCurve = std::move(curve); }
    void SetAxis(Engine::Vector3 axis) { _axis = axis; }
    void SetSpeed(float speed) { _speed = speed; }

protected:
    void Update() override;

private:
    Curve animationCurve;
    Engine::Vector3 _axis = DEFAULT_AXIS;
    float _speed = DEFAULT_SPEED;
};

}  // namespace Korvel::Core
