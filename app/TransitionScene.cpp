/*
 * Builds the loading screen shown between scenes: a camera, a canvas with a gradient, a spinner
 * card, a caption and the transition manager. The spinner is a nest of transforms in which each
 * dot hangs from a rotated arm, so turning the one ring moves them all. The canvas is made before
 * the backdrop, spinner and caption because they are placed on it.
 */
#include "app/SceneKit.h"
#include "app/Scenes.h"
#include "core/scenes/LoadingSpinner.h"
#include "core/scenes/plugins/TransitionManager.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/scenes/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/widgets/ScreenBackdrop.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/ScreenStyle.h"

#include <string>

namespace Korvel::App::Scenes {
namespace {

using UI::Widgets::ScreenKit;
using UI::Widgets::ScreenStyle;

constexpr int SPINNER_DOTS = 8;
constexpr float CARD_SIZE = 260;
// The dots reach 72 + 19 = 91 from the centre, within the card's half width of 130. Neighbouring
// centres are about 55 apart, so dots 38 wide do not touch.
constexpr float RING_RADIUS = 72;
constexpr float DOT_SIZE = 38;
// Degrees a frame at the curve's value of 1: a full turn in a little over a second at 60 frames.
constexpr float SPINNER_SPEED = 5;

// A white tile card with a ring of dots turned by the spinner; the dots fade towards the tail.
void MakeSpinner(Engine::RectTransform& canvas) {
    Engine::RectTransform& card =
        ScreenKit::At(canvas, "Spinner", {0.5f, 0.5f}, {0, 40}, {CARD_SIZE, CARD_SIZE});
    ScreenKit::Card(card, ScreenStyle::CARD_TOP, ScreenStyle::CARD_BOTTOM, ScreenStyle::CARD_RADIUS, 0.4f)
        .SetRaycastTarget(false);
    // Centred on the card with no size of its own; it is the pivot the whole circle turns about.
    Engine::RectTransform& ring = ScreenKit::At(card, "Ring", {0.5f, 0.5f}, {}, {0, 0});
    Engine::CircleStyle style;
    style.diameter = static_cast<int>(DOT_SIZE * ScreenStyle::SPRITE_DENSITY);
    // One white-to-tint sprite serves all the dots; only the image colour differs.
    const Engine::Sprite dot =
        Engine::Graphics::Current().Sprites().Circle(style, 100 * ScreenStyle::SPRITE_DENSITY);
    for (int i = 0; i < SPINNER_DOTS; ++i) {
        Engine::RectTransform& holder =
            ScreenKit::At(ring, "Arm" + std::to_string(i), {0.5f, 0.5f}, {}, {0, 0});
        // Arms stand 45 degrees apart: 0, 45, up to 315. The float factor comes first, so the
        // division is not an integer one.
        holder.SetLocalRotation(Engine::Quaternion::Euler(0, 0, 360.0f * i / SPINNER_DOTS));
        Engine::RectTransform& element = ScreenKit::At(holder, "Dot" + std::to_string(i), {0.5f, 0.5f},
                                                       {0, RING_RADIUS}, {DOT_SIZE, DOT_SIZE});
        auto& image = element.GameObject().AddComponent<Engine::UiImage>();
        image.SetSprite(dot);
        Engine::Color colour = ScreenStyle::TITLE;
        // Alpha falls from 1 at dot 0 through 0.575 at dot 4 to about 0.26 at dot 7, so the tail
        // stays visible.
        colour.a = 1.0f - 0.85f * static_cast<float>(i) / SPINNER_DOTS;
        image.SetColor(colour);
        image.SetRaycastTarget(false);
    }
    auto& spinner = ring.GameObject().AddComponent<Core::LoadingSpinner>();
    // A constant curve keeps the turning speed even.
    spinner.SetAnimationCurve([](float) { return 1.0f; });
    spinner.SetSpeed(SPINNER_SPEED);
}

}  // namespace

void BuildTransition(Engine::Scene& scene) {
    SceneKit::MakeCamera(scene);
    Engine::RectTransform& canvas = SceneKit::MakeCanvas(scene);
    UI::Widgets::ScreenBackdrop::Gradient(canvas);
    MakeSpinner(canvas);
    Engine::RectTransform& label = ScreenKit::At(canvas, "Loading", {0.5f, 0.5f}, {0, -170}, {800, 90});
    ScreenKit::Label(label, "loading", ScreenStyle::BODY_SIZE + 8, ScreenStyle::TEXT_ON_COLOUR, true);
    scene.CreateGameObject("Transition").AddComponent<Plugins::Korvel::Managers::TransitionManager>();
}

}  // namespace Korvel::App::Scenes
