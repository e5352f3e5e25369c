#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Korvel::Engine {
class CameraComponent;
}

namespace Korvel::Core {

// Screen regions of an orthographic camera in world units.
class CameraUtils {
public:
    // The part of the view between two anchor points given as fractions of the view (0..1 per axis):
    // its centre relative to the camera's position (z 0) and its size (z 0).
    static void CalculateSafeArea(const Engine::CameraComponent& camera, Engine::Vector2 minAnchors,
                                  Engine::Vector2 maxAnchors, Engine::Vector3& center, Engine::Vector3& size);
};

}  // namespace Korvel::Core
