/*
 * Turns two view-fraction anchors into a world-unit rectangle.
 */
#include "core/extensions/CameraUtils.h"

#include "engine/render/CameraComponent.h"

namespace Korvel::Core {

using Engine::Vector2;
using Engine::Vector3;

void CameraUtils::CalculateSafeArea(const Engine::CameraComponent& camera, Vector2 minAnchors,
                                    Vector2 maxAnchors, Vector3& center, Vector3& size) {
    const Vector2 half{camera.Aspect() * camera.OrthographicSize(), camera.OrthographicSize()};
    // Maps 0..1 to -1..1, so that half extents scale it: with a half width of 8, anchors 0.25 and
    // 0.75 become -0.5 and 0.5, giving centre 0 and width 8.
    const Vector2 a = minAnchors * 2 - Vector2(1, 1);
    const Vector2 b = maxAnchors * 2 - Vector2(1, 1);
    const Vector2 middle = Vector2::Scale((a + b) / 2, half);
    center = {middle.x, middle.y, 0};
    size = {(b.x - a.x) * half.x, (b.y - a.y) * half.y, 0};
}

}  // namespace Korvel::Core
