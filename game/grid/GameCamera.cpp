#include "game/grid/GameCamera.h"

#include "engine/render/Camera.h"

namespace Korvel::Game::Grid {

Engine::Vector2 GameCamera::CameraWorldSize() const {
    return _camera ? _camera->ViewSize() : Engine::Vector2{};
}

Engine::Vector2 GameCamera::CameraPosition() const {
    return _camera ? _camera->Position() : Engine::Vector2{};
}

}  // namespace Korvel::Game::Grid
