#pragma once

#include "engine/math/Vector2.h"

namespace Korvel::Engine {
class CameraComponent;
class RectTransform;
}  // namespace Korvel::Engine

namespace Korvel::Core {

// Where UI elements of an overlay canvas (world corners in screen pixels) lie in the game world.
class UiRectUtils {
public:
    // The world position, as the orthographic camera sees it, of the centre of the rectangle.
    static Engine::Vector2 GetWorldPosition(const Engine::RectTransform& rect,
                                            const Engine::CameraComponent& camera);
};

}  // namespace Korvel::Core
