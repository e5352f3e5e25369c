/*
 * Builds the common pieces of a scene in code: camera, canvas, rectangles, labels, buttons and
 * backdrop. MakeRect is the base of the interface pieces: MakeText adds a label to such a
 * rectangle, and MakeButton combines a rectangle, an image and a MakeText caption. MakeSplash puts
 * the logo over MakeScenery's backdrop, and HoldSceneryUnder registers conditions with the
 * canvas's covers.
 */
#include "app/SceneKit.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/render/CameraComponent.h"
#include "engine/scenes/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/popups/BasePopup.h"
#include "ui/widgets/AmbientCovers.h"
#include "ui/widgets/GameLogo.h"
#include "ui/widgets/ScreenBackdrop.h"

#include <utility>

namespace Korvel::App {

Engine::CameraComponent& SceneKit::MakeCamera(Engine::Scene& scene) {
    auto& camera = scene.CreateGameObject("Camera").AddComponent<Engine::CameraComponent>();
    camera.SetBackgroundColor(BACKGROUND);
    return camera;
}

Engine::RectTransform& SceneKit::MakeCanvas(Engine::Scene& scene, int order) {
    Engine::GameObject& object = scene.CreateGameObject<Engine::RectTransform>("Canvas");
    auto& canvas = object.AddComponent<Engine::Canvas>();
    canvas.SetSortingOrder(order);
    canvas.SetMatchWidthOrHeight(1);
    // The cast holds because the object was created with a RectTransform as its transform; the
    // same goes for MakeRect.
    return static_cast<Engine::RectTransform&>(object.Transform());
}

Engine::GameObject& SceneKit::MakeRect(Engine::Transform& parent, std::string name, Engine::Vector2 anchorMin,
                                       Engine::Vector2 anchorMax) {
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(std::move(name), &parent);
    auto& rect = static_cast<Engine::RectTransform&>(object.Transform());
    rect.SetAnchors(anchorMin, anchorMax);
    // With no extra size and no offset the rectangle is exactly its anchor box: anchors (0.25, 0)
    // to (0.75, 1) take the middle half of the parent's width at full height.
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    return object;
}

Engine::Text& SceneKit::MakeText(Engine::Transform& parent, std::string name, Engine::Vector2 anchorMin,
                                 Engine::Vector2 anchorMax, int fontSize, std::string_view text,
                                 Engine::Color color) {
    Engine::Text& label =
        MakeRect(parent, std::move(name), anchorMin, anchorMax).AddComponent<Engine::Text>();
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(Engine::HorizontalAlignment::Center, Engine::VerticalAlignment::Middle);
    // Labels take no pointer hits, so a caption that fills its button doesn't catch the click
    // meant for the button.
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

void SceneKit::MakeButton(SceneContext& context, Engine::Transform& parent, std::string name,
                          Engine::Vector2 anchorMin, Engine::Vector2 anchorMax, std::string_view text,
                          std::function<void()> action, Engine::Text** label) {
    // name is copied here, not moved, because the caption's name is built from it below.
    Engine::GameObject& object = MakeRect(parent, name, anchorMin, anchorMax);
    object.AddComponent<Engine::UiImage>().SetColor(BUTTON);
    auto& button = object.AddComponent<Engine::Button>();
    Engine::Text& caption =
        MakeText(object.Transform(), name + " Label", {0, 0}, {1, 1}, 44, text, DARK_TEXT);
    // label is optional: a caller that wants to change the caption later passes a pointer to
    // receive it, others pass null.
    if (label)
        *label = &caption;
    // The listener owns the action and drops the pointer data. The action must not be empty, since
    // calling an empty std::function throws.
    Connect(context, button.Click,
            [action = std::move(action)](const Engine::PointerEventData&) { action(); });
}

void SceneKit::MakeScenery(Engine::RectTransform& canvas, Engine::Vector2 anchor, Engine::Vector2 position) {
    // The gradient is made first because the rays are built on what it returns.
    UI::Widgets::ScreenBackdrop::Rays(UI::Widgets::ScreenBackdrop::Gradient(canvas), anchor, position,
                                      RAYS_LENGTH);
}

void SceneKit::MakeSplash(Engine::RectTransform& canvas) {
    // A little above the middle, where the eye rests.
    constexpr Engine::Vector2 CENTRE{0.5f, 0.5f};
    constexpr Engine::Vector2 LOGO_POSITION{0, 60};
    // The rays share the logo's anchor and position, so they stay centred on it if the position
    // changes. The scenery is made before the logo.
    MakeScenery(canvas, CENTRE, LOGO_POSITION);
    UI::Widgets::GameLogo::Build(canvas, CENTRE, LOGO_POSITION);
}

void SceneKit::HoldSceneryUnder(Engine::RectTransform& canvas, UI::Popup::BasePopup& popup) {
    // Captures an object reference and tests it before asking, so a popup that is gone counts as
    // not shown.
    HoldSceneryUnder(canvas,
                     [shown = Engine::ObjectRef<UI::Popup::BasePopup>(popup)] { return shown && shown->IsShown(); });
}

void SceneKit::HoldSceneryUnder(Engine::RectTransform& canvas, std::function<bool()> shown) {
    Engine::GameObject& object = canvas.GameObject();
    // A canvas has one covers component, made on the first call; later calls add their condition
    // to it, so several popups can share a canvas.
    auto* covers = object.GetComponent<UI::Widgets::AmbientCovers>();
    if (covers == nullptr)
        covers = &object.AddComponent<UI::Widgets::AmbientCovers>();
    covers->Add(std::move(shown));
}

}  // namespace Korvel::App
