/*
 * Builds the bomb explanation from the shared explanation card and adds what is its own: a
 * BombTutorialPopup on the card's root and a fuse ring around the emoji. Showing the popup starts
 * the ring filling, and the button closes the popup once its click animation ends. The popup has
 * to be added before it can be attached to the card and listened to.
 */
#include "ui/tutorial/BombTutorialPopupView.h"

#include "engine/objects/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/ShapeStyles.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "ui/tutorial/BombTutorialPopup.h"
#include "ui/tutorial/ExplanationPopupView.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/FillingTile.h"
#include "ui/widgets/ScreenKit.h"

namespace Korvel::UI::Tutorial {
namespace {

using Widgets::ScreenKit;
using Widgets::ScreenStyle;

// The ring is 1.3 times the accent's size, which leaves a gap between it and the emoji inside.
constexpr float FUSE_SIZE = Popup::PopupView::ACCENT_SIZE * 1.3f;
constexpr float FUSE_THICKNESS = 12;

// A fuse ring around the popup's 💣 that fills while the explanation is open, as a bomb's does on its
// tile: the player sees what the ring on a bomb means before the first one counts down.
Widgets::FillingTile& FuseRing(Engine::RectTransform& panel) {
    Engine::RectTransform& ring = ScreenKit::At(
        panel, "Fuse", {0.5f, 1}, {0, Popup::PopupView::ACCENT_SIZE * 0.1f}, {FUSE_SIZE, FUSE_SIZE});
    Engine::CircleStyle style;
    // Diameter and thickness are both scaled by the sprite density, so the ring keeps its
    // proportions when the density changes.
    style.diameter = static_cast<int>(FUSE_SIZE * ScreenStyle::SPRITE_DENSITY);
    style.thickness = FUSE_THICKNESS * ScreenStyle::SPRITE_DENSITY;
    style.color = ScreenStyle::PROGRESS;
    auto& image = ring.GameObject().AddComponent<Engine::UiImage>();
    image.SetSprite(Engine::Graphics::Current().Sprites().Circle(style));
    image.SetType(Engine::ImageType::Filled);
    image.SetFillMethod(Engine::FillMethod::Radial360);
    image.SetFillOrigin(Engine::FillOrigin::Top);
    // Starts empty, so no part of the ring shows before it begins to fill from the top.
    image.SetFillAmount(0);
    // The ring is decoration and must not catch touches meant for what lies under it.
    image.SetRaycastTarget(false);
    return ring.GameObject().AddComponent<Widgets::FillingTile>(&image);
}

}  // namespace

BombTutorialPopupView BombTutorialPopupView::Create(Engine::Transform& canvas) {
    const ExplanationPopupView explanation = ExplanationPopupView::Create(
        canvas, "BombTutorialPopup", "bomb_tutorial_title", "bomb_tutorial_text", "💣");
    BombTutorialPopupView result;
    result.popup = &explanation.view.root->GameObject().AddComponent<BombTutorialPopup>();
    result.gotIt = explanation.gotIt;
    explanation.view.Attach(*result.popup);
    BombTutorialPopup* popup = result.popup;
    Widgets::FillingTile* fuse = &FuseRing(*explanation.view.panel);
    // Tied to Show and not to creation, because the card is built well before it is opened.
    explanation.view.Wiring().Keep(popup->Show.AddListener([fuse] { fuse->StartFilling(); }));
    explanation.view.Wiring().Keep(
        explanation.gotIt->AfterAnimationClick.AddListener([popup] { popup->ClosePopup(); }));
    return result;
}

}  // namespace Korvel::UI::Tutorial
