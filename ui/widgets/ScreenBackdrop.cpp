#include "ui/widgets/ScreenBackdrop.h"

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/RaysRotator.h"
#include "ui/widgets/ScreenKit.h"

#include <string>

namespace Korvel::UI::Widgets {

namespace {

constexpr int RAY_COUNT = 12;
constexpr float RAY_WIDTH = 150;
constexpr Engine::Color RAY{1, 1, 1, 0.09f};
constexpr Engine::Color GLOW{1, 0.93f, 0.75f, 0.22f};

Engine::UiImage& Picture(Engine::RectTransform& element, Engine::Sprite sprite, Engine::Color color) {
    Engine::UiImage& image = element.GameObject().AddComponent<Engine::UiImage>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

}  // namespace

Engine::RectTransform& ScreenBackdrop::Gradient(Engine::RectTransform& canvas) {
    Engine::RectTransform& element = ScreenKit::Stretch(canvas, "Backdrop");
    Engine::GradientStyle style;
    style.size = {4, 512};
    style.from = TOP;
    style.to = BOTTOM;
    Picture(element, Engine::Graphics::Current().Sprites().Gradient(style), Engine::Color::White());
    return element;
}

Engine::RectTransform& ScreenBackdrop::Rays(Engine::Transform& parent, Engine::Vector2 anchor,
                                            Engine::Vector2 position, float length) {
    Engine::ProceduralSprites& sprites = Engine::Graphics::Current().Sprites();
    Engine::CircleStyle glowStyle;
    glowStyle.diameter = 256;
    glowStyle.softness = 128;
    Engine::RectTransform& glow = ScreenKit::At(parent, "Glow", anchor, position, {length, length});
    Picture(glow, sprites.Circle(glowStyle), GLOW);

    // Each ray fades out towards its tip, so the fan has no hard outer edge.
    Engine::GradientStyle rayStyle;
    rayStyle.size = {4, 256};
    rayStyle.from = Engine::Color::Clear();
    rayStyle.to = Engine::Color::White();
    const Engine::Sprite ray = sprites.Gradient(rayStyle);
    Engine::RectTransform& rays = ScreenKit::At(parent, "Rays", anchor, position, {0, 0});
    for (int i = 0; i < RAY_COUNT; ++i) {
        Engine::RectTransform& element = ScreenKit::Element(rays, "Ray" + std::to_string(i), {0.5f, 0.5f},
                                                            {0.5f, 0.5f}, {0.5f, 0}, {}, {RAY_WIDTH, length});
        element.SetLocalRotation(Engine::Quaternion::Euler(0, 0, 360.0f * i / RAY_COUNT));
        Picture(element, ray, RAY);
    }
    rays.GameObject().AddComponent<RaysRotator>(RAYS_ANGLE_PER_SECOND);
    return rays;
}

}  // namespace Korvel::UI::Widgets
