/*
 * Turns the element about its local z axis by speed times frame time, so the speed does not depend
 * on the frame rate.
 */
#include "ui/widgets/RaysRotator.h"

#include "engine/loop/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

namespace Korvel::UI::Widgets {

void RaysRotator::Update() {
    Engine::Transform& transform = Transform();
    float degrees = Engine::Time::DeltaTime() * _anglePerSecond;
    transform.SetLocalRotation(transform.LocalRotation() * Engine::Quaternion::Euler(0, 0, degrees));
}

}  // namespace Korvel::UI::Widgets
