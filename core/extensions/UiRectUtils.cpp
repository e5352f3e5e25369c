/*
 * Maps the centre of a UI rectangle from screen pixels to world coordinates.
 */
#include "core/extensions/UiRectUtils.h"

#include "engine/objects/Transform.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/RectTransform.h"

namespace Korvel::Core {

using Engine::Vector2;

Vector2 UiRectUtils::GetWorldPosition(const Engine::RectTransform& rect,
                                      const Engine::CameraComponent& camera) {
    Vector2 centre;
    for (const Engine::Vector3& corner : rect.GetWorldCorners())
        centre += Vector2(corner.x, corner.y) * 0.25f;
    const Vector2 view = Vector2(camera.Aspect() * camera.OrthographicSize(), camera.OrthographicSize()) * 2;
    const Engine::Vector2Int screen = camera.TargetSize();
    const Engine::Vector3 position = camera.Transform().Position();
    // The view's lower-left corner plus the centre's share of the view: with a view 16 wide, a
    // 1920-pixel target and the camera at x 0, pixel 480 gives -8 + 4 = -4.
    return Vector2(position.x, position.y) - view * 0.5f +
           Vector2(view.x * centre.x / float(screen.x), view.y * centre.y / float(screen.y));
}

}  // namespace Korvel::Core
