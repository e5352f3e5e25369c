/*
 * Multiplies each step's share of the turn onto the current local rotation: half a second at 10
 * per second adds 5.
 */
#include "ui/widgets/RaysRotator.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

namespace Korvel::UI::Widgets {

void RaysRotator::Move(float seconds) {
    Engine::Transform& transform = Transform();
    transform.SetLocalRotation(transform.LocalRotation() *
                               Engine::Quaternion::Euler(0, 0, seconds * _anglePerSecond));
}

}  // namespace Korvel::UI::Widgets
