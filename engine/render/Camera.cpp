/*
 * Maps between world units and target pixels, with one scale for both axes taken from the target's
 * height. WorldToScreen and ScreenToWorldPoint spell out the same mapping in opposite directions,
 * so a change to one needs the matching change in the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>

namespace Korvel::Engine {

Camera::Camera(float orthographicSize, Vector2Int targetSize, Vector2 position)
    : _orthographicSize(orthographicSize), _targetSize(targetSize), _position(position) {}

float Camera::Aspect() const {
    return static_cast<float>(_targetSize.x) / static_cast<float>(std::max(_targetSize.y, 1));
}

float Camera::PixelsPerUnit() const {
    // Size 5 on a target 1080 pixels high gives 1080 / 10 = 108 pixels per unit; the lower bound
    // keeps size 0 from dividing by zero.
    return static_cast<float>(_targetSize.y) / (2.0f * std::max(_orthographicSize, 1e-6f));
}

Vector2 Camera::ViewSize() const {
    return {2.0f * _orthographicSize * Aspect(), 2.0f * _orthographicSize};
}

Affine2 Camera::WorldToScreen() const {
    const float ppu = PixelsPerUnit();
    const float halfW = _targetSize.x / 2.0f, halfH = _targetSize.y / 2.0f;
    // The negative scale turns y up into y down, and the offsets put the camera's position at the
    // target's centre.
    return {ppu, 0, 0, -ppu, halfW - _position.x * ppu, halfH + _position.y * ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const {
    return WorldToScreen().Apply(world);
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const {
    const float ppu = PixelsPerUnit();
    return {_position.x + (screen.x - _targetSize.x / 2.0f) / ppu,
            _position.y - (screen.y - _targetSize.y / 2.0f) / ppu};
}

}  // namespace Korvel::Engine
