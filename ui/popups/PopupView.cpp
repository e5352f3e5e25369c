/*
 * Builds the shared shell of a popup and the two clips that show and close it. Create makes the
 * objects, registers the clips and leaves the content hidden; Attach then ties the shell to a
 * popup component. From there the popup's Show switches the content on with input held back, the
 * show clip gives input back at its end, Hide takes it away again, and the close clip switches the
 * content off. The clips and listeners hold weak references to the parts, not the PopupView
 * itself, which may be a short-lived value.
 */
#include "ui/popups/PopupView.h"

#include "engine/audio/SoundLibrary.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupFitter.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/SoundSource.h"

namespace Korvel::UI::Popup {

namespace {

using Engine::ObjectRef;
using Widgets::ScreenKit;
using Widgets::ScreenStyle;

// The parts a clip animates, held weakly: a clip may outlive none of them, but checking costs nothing.
struct ClipTargets {
    ObjectRef<Engine::CanvasGroup> group;
    ObjectRef<Engine::UiImage> backdrop;
    ObjectRef<Engine::RectTransform> panel;
    ObjectRef<Engine::GameObject> content;

    // The alpha is a share of the backdrop's own opacity, so 1 brings back the BACKDROP colour as
    // styled and not a fully opaque one.
    void Fade(float alpha) const {
        if (group)
            group->SetAlpha(alpha);
        if (backdrop)
            backdrop->SetColor(ScreenStyle::BACKDROP.WithAlpha(ScreenStyle::BACKDROP.a * alpha));
    }
    void Scale(float scale) const {
        if (panel)
            panel->SetLocalScale({scale, scale, 1});
    }
};

Engine::Sequence ShowClip(const ClipTargets& targets) {
    Engine::Sequence clip = Engine::Sequence::Create();
    // Both parts start at 0: the fade takes 0.4 * 0.6 = 0.24 seconds, while the card grows from
    // 0.6 of its size over the full 0.4.
    clip.Insert(0, ScreenKit::ClipProgress([targets](float t) { targets.Fade(t); },
                                           PopupView::SHOW_DURATION * 0.6f, Engine::Ease::OutQuad));
    clip.Insert(0, ScreenKit::ClipProgress([targets](float t) { targets.Scale(0.6f + 0.4f * t); },
                                           PopupView::SHOW_DURATION, Engine::Ease::OutBack));
    // Appended, so it runs after the longer of the two parts, and controls stay dead while the
    // card is still growing.
    clip.AppendCallback([targets] {
        if (targets.group)
            targets.group->SetInteractable(true);
    });
    // Popups answer while the game's time stands still.
    clip.SetUpdate(true);
    return clip;
}

Engine::Sequence CloseClip(const ClipTargets& targets) {
    Engine::Sequence clip = Engine::Sequence::Create();
    clip.Insert(0, ScreenKit::ClipProgress(
                       [targets](float t) {
                           targets.Fade(1 - t);
                           // The card ends at 1 - 0.15 = 0.85 of its size.
                           targets.Scale(1 - 0.15f * t);
                       },
                       PopupView::CLOSE_DURATION, Engine::Ease::InQuad));
    // The content goes off before the scale returns to 1, so the card is not seen jumping back to
    // full size.
    clip.AppendCallback([targets] {
        if (targets.content)
            targets.content->SetActive(false);
        targets.Scale(1);
    });
    clip.SetUpdate(true);
    return clip;
}

}  // namespace

PopupView PopupView::Create(Engine::Transform& canvas, std::string name, Engine::Vector2 panelSize,
                            std::string_view titleTerm, std::string_view accentEmoji) {
    PopupView view;
    view.root = &ScreenKit::Stretch(canvas, std::move(name));
    view.animation = &view.root->GameObject().AddComponent<Engine::AnimationPlayer>();

    // The content is a child of the root so that it can be switched off while the root, with the
    // animation player and the popup component, stays active.
    Engine::RectTransform& content = ScreenKit::Stretch(*view.root, "Content");
    view.content = &content.GameObject();
    view.group = &view.content->AddComponent<Engine::CanvasGroup>();

    Engine::RectTransform& backdrop = ScreenKit::Stretch(content, "Backdrop");
    view.backdrop = &backdrop.GameObject().AddComponent<Engine::UiImage>();
    view.backdrop->SetColor(ScreenStyle::BACKDROP);

    view.frame = &ScreenKit::At(content, "Frame", {0.5f, 0.5f}, {}, panelSize);
    // The accent stands out above the card; the fitter keeps room for it on both sides, so the card stays
    // in the middle.
    view.frame->GameObject().AddComponent<PopupFitter>(
        Engine::Vector2{0, accentEmoji.empty() ? 0.0f : ACCENT_OVERHANG});
    // The panel is separate from the frame because both get scaled: the clips write the panel's
    // scale and PopupFitter the frame's. On one object each would overwrite the other.
    view.panel = &ScreenKit::Stretch(*view.frame, "Panel");
    ScreenKit::Card(*view.panel, ScreenStyle::CARD_TOP, ScreenStyle::CARD_BOTTOM, ScreenStyle::CARD_RADIUS,
                    0.35f);

    // The accent sits 150 * 0.1 = 15 units above the top edge; an empty accent adds no object, and
    // the fitter above then reserves no room.
    if (!accentEmoji.empty())
        ScreenKit::Emoji(*view.panel, "Accent", accentEmoji, {0.5f, 1}, {0, ACCENT_SIZE * 0.1f}, ACCENT_SIZE);
    Engine::RectTransform& title =
        ScreenKit::At(*view.panel, "Title", {0.5f, 1}, {0, -150}, {panelSize.x - 100, 90});
    view.title = &ScreenKit::Label(title, titleTerm, ScreenStyle::TITLE_SIZE, ScreenStyle::TITLE, true);

    // Gathered only after all four parts exist. Each clip factory captures its own copy, so a new
    // sequence can be built for each playing after this function has returned.
    ClipTargets targets{view.group, view.backdrop, view.panel, view.content};
    view.animation->AddClip(BasePopup::DEFAULT_SHOW_ANIMATION, [targets] { return ShowClip(targets); });
    view.animation->AddClip(BasePopup::DEFAULT_CLOSE_ANIMATION, [targets] { return CloseClip(targets); });

    // Starts transparent, so the content does not flash at full opacity when Show activates it
    // before the clip's first step.
    targets.Fade(0);
    view.content->SetActive(false);
    return view;
}

void PopupView::Attach(BasePopup& popup) const {
    popup.SetAnimation(animation);
    ObjectRef<Engine::GameObject> shown(content);
    ObjectRef<Engine::CanvasGroup> input(group);
    Widgets::ConnectionKeeper& wiring = Wiring();
    // Input is blocked before the content becomes active; only the end of the show clip allows it
    // again.
    wiring.Keep(popup.Show.AddListener([shown, input] {
        if (input)
            input->SetInteractable(false);
        if (shown)
            shown->SetActive(true);
    }));
    // Only input is cut here. The content has to stay active until the close clip has played, and
    // that clip switches it off.
    wiring.Keep(popup.Hide.AddListener([input] {
        if (input)
            input->SetInteractable(false);
    }));
}

void PopupView::AddSounds(BasePopup& popup, Engine::AudioSystem& audio, Engine::SoundLibrary& sounds,
                          std::string_view showSound) {
    Engine::GameObject& root = popup.GameObject();
    popup.SetShowAudioSource(&root.AddComponent<Widgets::SoundSource>(audio, sounds.Get(showSound)));
    popup.SetCloseAudioSource(&root.AddComponent<Widgets::SoundSource>(audio, sounds.Get("popup_close")));
}

// Reuses the keeper already on the root, so Attach and the screen's own wiring share one; it is
// added on the first call.
Widgets::ConnectionKeeper& PopupView::Wiring() const {
    Engine::GameObject& object = root->GameObject();
    if (auto* keeper = object.GetComponent<Widgets::ConnectionKeeper>())
        return *keeper;
    return object.AddComponent<Widgets::ConnectionKeeper>();
}

}  // namespace Korvel::UI::Popup
