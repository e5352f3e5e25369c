#pragma once

#include "engine/math/Vector2.h"
#include "engine/objects/Component.h"

namespace Korvel::Engine {
class Camera;
}

namespace Korvel::Game::Grid {

// The game camera as the grid fitting sees it: how much of the world it shows, and where.
class GameCamera : public Engine::Component {
public:
    // The camera it reports on, set by the scene; none reports a visible size of (0, 0).
    const Engine::Camera* Camera() const { return _camera; }
    void SetCamera(const Engine::Camera* camera) { _camera = camera; }

    // Visible width and height in world units: (2 × orthographic size × aspect, 2 × orthographic size).
    Engine::Vector2 CameraWorldSize() const;
    Engine::Vector2 CameraPosition() const;

private:
    const Engine::Camera* _camera = nullptr;
};

}  // namespace Korvel::Game::Grid
