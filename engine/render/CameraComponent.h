#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"
#include "engine/render/Camera.h"

namespace Korvel::Engine {

// The scene's orthographic camera: it looks at its object's position, shows OrthographicSize world units
// above and below the centre, and takes its width from the screen's aspect ratio (Graphics' screen,
// which the render pass keeps equal to the window or render target), so it follows every resize.
//
// Screen points here are in canvas space (pixels from the bottom-left corner, y up), where UI
// rectangles' world corners lie; pointer positions (y down) go through PointerToWorld.
class CameraComponent : public Component {
public:
    static constexpr float DEFAULT_ORTHOGRAPHIC_SIZE = 5;

    // The first active and enabled camera in the loaded scenes and the persistent scene; null if none.
    static CameraComponent* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    // The screen's size in pixels; (1, 1) before any is known.
    Vector2Int TargetSize() const;
    float Aspect() const;
    // The visible area in world units.
    Vector2 ViewSize() const;
    // This camera as the renderer uses it, for the current screen.
    Camera GetCamera() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector2 PointerToWorld(Vector2 pointer) const;

private:
    float _orthographicSize = DEFAULT_ORTHOGRAPHIC_SIZE;
    Color _backgroundColor = Color::Black();
};

}  // namespace Korvel::Engine
