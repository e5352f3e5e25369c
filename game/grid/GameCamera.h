#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"

namespace Korvel::Engine {
class CameraComponent;
}

namespace Korvel::Game::Grid {

// The game camera as the grid fitting sees it: how much of the world it shows, and where.
class GameCamera : public Engine::Component {
public:
    // The camera on this object, looked up on first use; null when there is none.
    Engine::CameraComponent* Camera();

    // Visible width and height in world units: (2 × orthographic size × aspect, 2 × orthographic size);
    // (0, 0) without a camera.
    Engine::Vector2 CameraWorldSize();
    Engine::Vector2 CameraPosition();

private:
    Engine::CameraComponent* _camera = nullptr;
};

}  // namespace Korvel::Game::Grid
