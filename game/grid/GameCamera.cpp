/*
 * Answers questions about the visible area by asking the camera component on the same object, with
 * zero vectors as the fallback, so callers need no null check of their own for size and position.
 */
#include "game/grid/GameCamera.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/CameraComponent.h"

namespace Korvel::Game::Grid {

Engine::CameraComponent* GameCamera::Camera() {
    // A failed lookup is not remembered, so a camera added later is found on the next call.
    if (!_camera)
        _camera = GameObject().GetComponent<Engine::CameraComponent>();
    return _camera;
}

Engine::Vector2 GameCamera::CameraWorldSize() {
    Engine::CameraComponent* camera = Camera();
    return camera ? camera->ViewSize() : Engine::Vector2{};
}

Engine::Vector2 GameCamera::CameraPosition() {
    Engine::CameraComponent* camera = Camera();
    return camera ? Engine::Vector2(camera->Transform().Position()) : Engine::Vector2{};
}

}  // namespace Korvel::Game::Grid
