#include "ui/widgets/ScreenBackdrop.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/BackdropPicture.h"
#include "ui/widgets/RayFan.h"
#include "ui/widgets/RaysRotator.h"
#include "ui/widgets/ScreenKit.h"

namespace Korvel::UI::Widgets {

namespace {

constexpr int RAY_COUNT = 12;
constexpr float RAY_WIDTH = 150;
constexpr Engine::Color RAY{1, 1, 1, 0.09f};
constexpr Engine::Color GLOW{1, 0.93f, 0.75f, 0.22f};

}  // namespace

BackdropPicture& ScreenBackdrop::Gradient(Engine::RectTransform& canvas) {
    Engine::RectTransform& element = ScreenKit::Stretch(canvas, "Backdrop");
    auto& picture = element.GameObject().AddComponent<BackdropPicture>(TOP, BOTTOM);
    picture.SetRaycastTarget(false);
    return picture;
}

Engine::RectTransform& ScreenBackdrop::Rays(BackdropPicture& backdrop, Engine::Vector2 anchor,
                                            Engine::Vector2 position, float length) {
    Engine::Transform& parent = backdrop.Transform();
    // The glow is painted into the backdrop; its element only marks where.
    backdrop.SetGlow(ScreenKit::At(parent, "Glow", anchor, position, {length, length}), GLOW);

    // Each ray fades out towards its tip, so the fan has no hard outer edge.
    Engine::RectTransform& rays = ScreenKit::At(parent, "Rays", anchor, position, {0, 0});
    Engine::Graphic& fan = rays.GameObject().AddComponent<RayFan>(RAY_COUNT, RAY_WIDTH, length);
    fan.SetColor(RAY);
    fan.SetRaycastTarget(false);
    rays.GameObject().AddComponent<RaysRotator>(RAYS_ANGLE_PER_SECOND);
    return rays;
}

}  // namespace Korvel::UI::Widgets
