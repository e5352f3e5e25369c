/*
 * Builds a Camera value from the transform and the screen size on each call, so moves and resizes
 * show at once. The point conversions flip y around that value's top-left pixel origin, while
 * PointerToWorld passes pointer pixels on unflipped.
 */
#include "engine/render/CameraComponent.h"

#include "engine/objects/Object.h"
#include "engine/objects/Transform.h"
#include "engine/render/Graphics.h"

namespace Korvel::Engine {

CameraComponent* CameraComponent::Main() {
    // Asked every frame: the first camera is nearly always the enabled one, and the search stops there.
    CameraComponent* first = Object::FindObjectOfType<CameraComponent>();
    // Only a disabled first camera leads to the second search, which collects them all.
    if (first == nullptr || first->Enabled())
        return first;
    for (CameraComponent* camera : Object::FindObjectsOfType<CameraComponent>()) {
        if (camera->Enabled())
            return camera;
    }
    return nullptr;
}

Vector2Int CameraComponent::TargetSize() const {
    const Graphics* graphics = Graphics::TryCurrent();
    // Without a usable screen a 1 by 1 target keeps both sides positive for the aspect ratio.
    if (!graphics || graphics->GetScreen().Width() <= 0 || graphics->GetScreen().Height() <= 0)
        return {1, 1};
    return {graphics->GetScreen().Width(), graphics->GetScreen().Height()};
}

float CameraComponent::Aspect() const {
    return GetCamera().Aspect();
}

Vector2 CameraComponent::ViewSize() const {
    return GetCamera().ViewSize();
}

Camera CameraComponent::GetCamera() const {
    return Camera(_orthographicSize, TargetSize(), Vector2(Transform().Position()));
}

Vector3 CameraComponent::WorldToScreenPoint(Vector3 world) const {
    const Camera camera = GetCamera();
    const Vector2 pixel = camera.WorldToScreenPoint(Vector2(world));
    // Here y counts from the bottom: on a target 600 high, pixel row 100 becomes 500. The z is the
    // point's offset from the camera, which ScreenToWorldPoint adds back.
    return {pixel.x, camera.TargetSize().y - pixel.y, world.z - Transform().Position().z};
}

Vector3 CameraComponent::ScreenToWorldPoint(Vector3 screen) const {
    const Camera camera = GetCamera();
    const Vector2 world = camera.ScreenToWorldPoint({screen.x, camera.TargetSize().y - screen.y});
    return {world.x, world.y, Transform().Position().z + screen.z};
}

Vector2 CameraComponent::PointerToWorld(Vector2 pointer) const {
    return GetCamera().ScreenToWorldPoint(pointer);
}

}  // namespace Korvel::Engine
