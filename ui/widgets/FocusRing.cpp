/*
 * Builds a hidden outline of two stacked images and shapes it to a control on request. Make
 * creates the wide dark layer with the narrower coloured one as its child, both still without a
 * picture; Fit places the ring and gives each layer a sprite for the control's size. The ring must
 * already be a child of that control when Fit runs, and showing it is left to the caller.
 */
#include "ui/widgets/FocusRing.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeStyles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/ScreenStyle.h"

#include <algorithm>
#include <cmath>

namespace Korvel::UI::Widgets {

namespace {

using Engine::Vector2;

// How far the ring stands off the control, its stroke, and the dark edges on both sides of the stroke.
constexpr float RING_GAP = 14;
constexpr float RING_STROKE = 9;
constexpr float RING_HALO = 6;
constexpr Engine::Color RING_COLOUR = ScreenStyle::PROGRESS;
constexpr Engine::Color RING_HALO_COLOUR{0.08f, 0.04f, 0.2f, 0.85f};

// A rounded outline of the given corner radius and stroke, in canvas units, sliced to fit any size.
void RingOutline(Engine::UiImage& image, float radius, float stroke, Engine::Color colour) {
    constexpr float DENSITY = ScreenStyle::SPRITE_DENSITY;
    Engine::RoundedRectStyle style;
    // The side exceeds the two sliced borders, each radius * DENSITY + 2, by at least 4 pixels,
    // which leaves a middle strip to stretch.
    const int side = static_cast<int>(std::ceil(2 * radius * DENSITY + 8));
    style.size = {side, side};
    style.cornerRadius = radius * DENSITY;
    style.top = Engine::Color::Clear();
    style.bottom = Engine::Color::Clear();
    style.border = colour;
    style.borderWidth = stroke * DENSITY;
    style.shadow = Engine::Color::Clear();
    style.shadowBlur = 0;
    style.shadowOffset = {0, 0};
    const float border = radius * DENSITY + 2;
    image.SetSprite(Engine::Graphics::Current().Sprites().RoundedRect(style, 100 * DENSITY));
    image.SetType(Engine::ImageType::Sliced);
    image.SetBorder({border, border, border, border});
}

}  // namespace

Engine::RectTransform& FocusRing::Make(Engine::RectTransform& root) {
    Engine::RectTransform& ring = ScreenKit::Stretch(root, "FocusRing");
    // Neither layer catches the pointer, so presses reach the control underneath.
    ring.GameObject().AddComponent<Engine::UiImage>().SetRaycastTarget(false);
    Engine::RectTransform& line = ScreenKit::Stretch(ring, "FocusRingLine");
    line.SetOffsetMin({RING_HALO, RING_HALO});
    line.SetOffsetMax({-RING_HALO, -RING_HALO});
    line.GameObject().AddComponent<Engine::UiImage>().SetRaycastTarget(false);
    ring.GameObject().SetActive(false);
    return ring;
}

void FocusRing::Fit(Engine::RectTransform& ring, const Engine::RectTransform& control) {
    const Vector2 size = control.Size();
    // A control of 200 by 80 gets a radius of 40 + 14 = 54, half the ring's height of 108, so its
    // ends are full semicircles.
    const float radius = std::min(size.x, size.y) / 2 + RING_GAP;
    ring.SetAnchorMin({0, 0});
    ring.SetAnchorMax({1, 1});
    ring.SetPivot({0.5f, 0.5f});
    ring.SetAnchoredPosition({0, 0});
    ring.SetOffsetMin({-RING_GAP, -RING_GAP});
    ring.SetOffsetMax({RING_GAP, RING_GAP});
    ring.SetLocalScale(Engine::Vector3::One());
    // The dark halo under the whole stroke, the yellow line inside it.
    if (auto* halo = ring.GameObject().GetComponent<Engine::UiImage>())
        RingOutline(*halo, radius, RING_STROKE + 2 * RING_HALO, RING_HALO_COLOUR);
    // The line is found as the first child, so nothing may be placed before it in the ring. Its
    // radius shrinks by the same 6 units as its inset, which keeps both curves concentric: a
    // stroke of 9 within the halo's 21 leaves 6 dark on each side.
    if (ring.ChildCount() > 0)
        if (auto* line = ring.GetChild(0).GameObject().GetComponent<Engine::UiImage>())
            RingOutline(*line, radius - RING_HALO, RING_STROKE, RING_COLOUR);
}

}  // namespace Korvel::UI::Widgets
