/*
 * Adds a further turn to the object's local rotation on each update, so the angle builds up from
 * frame to frame.
 */
#include "core/scenes/LoadingSpinner.h"

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

namespace Korvel::Core {

void LoadingSpinner::Update() {
    if (!animationCurve)
        return;
    // A curve value of 1.5 at speed 2 gives a turn of 3 degrees.
    float degrees = animationCurve(Engine::Time::GameTime()) * _speed;
    Engine::Transform& transform = Transform();
    transform.SetLocalRotation(transform.LocalRotation() * Engine::Quaternion::AngleAxis(degrees, _axis));
}

}  // namespace Korvel::Core
