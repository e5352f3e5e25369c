#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/render/Affine2.h"

namespace Korvel::Engine {

// An orthographic 2D camera. World space has y up; screen space is the render target's pixels with
// the origin at the top-left corner and y down, as SDL and the pointer events have it. The
// orthographic size is half the view height in world units, so the visible width follows the
// target's aspect ratio. Keep the target size equal to the renderer's output size (update it when
// the window is resized).
class Camera {
public:
    Camera() = default;
    Camera(float orthographicSize, Vector2Int targetSize, Vector2 position = {});

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Vector2 Position() const { return _position; }
    void SetPosition(Vector2 position) { _position = position; }
    Vector2Int TargetSize() const { return _targetSize; }
    void SetTargetSize(Vector2Int size) { _targetSize = size; }

    float Aspect() const;
    float PixelsPerUnit() const;
    // Size of the visible area in world units.
    Vector2 ViewSize() const;

    Vector2 WorldToScreenPoint(Vector2 world) const;
    Vector2 ScreenToWorldPoint(Vector2 screen) const;
    Affine2 WorldToScreen() const;

    bool operator==(const Camera&) const = default;

private:
    float _orthographicSize = 5;
    Vector2Int _targetSize{1, 1};
    Vector2 _position;
};

}  // namespace Korvel::Engine
