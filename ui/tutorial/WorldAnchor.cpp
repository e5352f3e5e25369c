/*
 * Gives a world object's place on the screen, projected through the camera, and a single scale for
 * it.
 */
#include "ui/tutorial/WorldAnchor.h"

#include "engine/objects/Transform.h"
#include "engine/render/CameraComponent.h"

#include <algorithm>

namespace Korvel::UI::Tutorial {

Engine::Vector2 WorldAnchor::Position() const {
    const Engine::CameraComponent* camera = _camera.Get();
    if (!camera)
        return {};
    Engine::Vector3 screen = camera->WorldToScreenPoint(Transform().Position());
    return {screen.x, screen.y};
}

float WorldAnchor::Scale() const {
    Engine::Vector3 scale = Transform().LossyScale();
    // One number for all axes: (1, 0.5, 2) gives 0.5.
    return std::min({scale.x, scale.y, scale.z});
}

}  // namespace Korvel::UI::Tutorial
