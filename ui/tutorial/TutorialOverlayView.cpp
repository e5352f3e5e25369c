/*
 * Builds the first-level tutorial's overlay and wires it to a TutorialPopup, which then runs the
 * steps. Create makes the objects, registers the show, hide and step clips, and connects the step
 * events to the caption, pointer and pair lines. All the visible parts hang from Content, which
 * starts hidden, is switched on by Show and is switched off at the end of the hide clip. PointAt
 * has to set a step's anchor before that step plays, ShowPath attaches each pair line once, and
 * LayOut rearranges the caption and skip control.
 */
#include "ui/tutorial/TutorialOverlayView.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/ObjectRef.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Graphics.h"
#include "engine/tweens/Sequence.h"
#include "engine/ui/AnimationPlayer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "ui/tutorial/TutorialPopup.h"
#include "ui/tutorial/UiAnchor.h"
#include "ui/tutorial/UiLine.h"
#include "ui/tutorial/UiLineAnchorsConnector.h"
#include "ui/tutorial/WorldAnchor.h"
#include "ui/widgets/BottomPanelOffset.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/ConnectionKeeper.h"
#include "ui/widgets/EmojiPill.h"
#include "ui/widgets/ScreenKit.h"
#include "ui/widgets/TopOffset.h"

#include <string>

namespace Korvel::UI::Tutorial {

namespace {

using Engine::ObjectRef;
using Engine::Vector2;
using Widgets::ScreenKit;
using Widgets::ScreenStyle;

// Also sets how far the hand hangs: 0.55 of it, 71.5 units, below the pointer's centre. A new size
// needs the fingertip checked against the anchor.
constexpr float HAND_SIZE = 130;
// The pointer's box, which the ring fills; the tap clip scales the ring from 0.7 to 1.2, so from
// 105 to 180 units across.
constexpr float RING_SIZE = 150;
// The caption's centre below the top of the safe area, clear of the top bar.
constexpr float CAPTION_Y = -330;
// Only the step clips are given this layer. PlayMode::StopSameLayer goes by layer, so it decides
// which clips a new step cuts off.
constexpr int STEP_LAYER = 1;
constexpr Vector2 CAPTION_SIZE{860, 150};
// Fixed size in portrait, and the upper limit of the automatic size in landscape.
constexpr int CAPTION_FONT = ScreenStyle::BODY_SIZE + 4;
constexpr Vector2 SKIP_AREA_SIZE{280, 100};
// Above the bottom controls: the top bar carries the score.
constexpr Vector2 SKIP_POSITION{-170, 330};
// The skip pill widens with its word away from the window's edge: to the left on a phone, whose skip
// stands at the right, and to the right in landscape, whose skip stands at the left.
constexpr Vector2 SKIP_ANCHOR_PORTRAIT{1, 0.5f};
// The area is 280 wide and centred 170 from the right edge, so its right side stands 30 in; these
// 10 put the pill 40 from the edge.
constexpr Vector2 SKIP_INSIDE_PORTRAIT{-10, 0};
constexpr Vector2 SKIP_ANCHOR_LANDSCAPE{0, 0.5f};
constexpr Vector2 SKIP_INSIDE_LANDSCAPE{10, 0};
// In landscape, the left column of the display: its chips (310 wide, 410 tall) centred on the height,
// 40 from the window's edge. The caption stands below them and the skip control above them, neither
// wider than the chips, so the board beside the column stays clear.
constexpr float SIDE_MARGIN = 40;
// With the margin the caption reaches 310 up from the bottom. The chips begin at half the height
// less 205, so the two stay apart on a canvas at least 1030 tall.
constexpr Vector2 LANDSCAPE_CAPTION_SIZE{310, 270};
constexpr int LANDSCAPE_CAPTION_MIN_FONT = 30;
constexpr float PAIR_LINE_WIDTH = 12;
constexpr Engine::Color PAIR_LINE_COLOR{1, 0.76f, 0.1f, 0.85f};

// Steps 1 and 3 are the twins' steps: they draw the lines.
bool IsTwinStep(std::int32_t step) {
    return step == 1 || step == 3;
}

// The popup finds a step's clip by this name, so AddClip and AddStep must both take it from here.
std::string StepClipName(std::int32_t step) {
    return "Tutorial_Step_" + std::to_string(step);
}

// What the clips animate, copied into their callbacks. These are ObjectRefs, tested before each
// use, because a clip may still be running when an object is gone.
struct OverlayParts {
    ObjectRef<Engine::GameObject> content;
    ObjectRef<Engine::CanvasGroup> group;
    ObjectRef<Engine::RectTransform> caption;
    ObjectRef<Engine::Transform> hand;
    ObjectRef<Engine::Transform> ring;
};

// Fades the whole content through its group: alpha follows t on the way in and 1 - t on the way
// out.
Engine::Sequence FadeClip(OverlayParts parts, bool in) {
    Engine::Sequence clip = Engine::Sequence::Create();
    clip.Insert(0, ScreenKit::ClipProgress(
                       [parts, in](float t) {
                           if (parts.group)
                               parts.group->SetAlpha(in ? t : 1 - t);
                       },
                       0.3f, Engine::Ease::OutQuad));
    // Only the hide clip switches the content off, and only after the fade, or the overlay would
    // vanish at once.
    if (!in) {
        clip.AppendCallback([parts] {
            if (parts.content)
                parts.content->SetActive(false);
        });
    }
    clip.SetUpdate(true);
    return clip;
}

// The caption pops in, the hand taps three times and the ring pulses with it.
Engine::Sequence StepClip(OverlayParts parts, TutorialPopup* overlay, bool last) {
    Engine::Sequence clip = Engine::Sequence::Create();
    // OutBack overshoots its end, so the caption grows from 0.85 to a little over full size before
    // settling at 1.
    clip.Insert(0, ScreenKit::ClipProgress(
                       [parts](float t) {
                           if (parts.caption)
                               parts.caption->SetLocalScale({0.85f + 0.15f * t, 0.85f + 0.15f * t, 1});
                       },
                       0.3f, Engine::Ease::OutBack));
    // The last step hides the pointer, so it has no taps to play; it waits, then ends the tutorial
    // through the same call as the skip button.
    if (last) {
        clip.AppendInterval(TutorialOverlayView::LAST_STEP_SECONDS);
        ObjectRef<TutorialPopup> ending(overlay);
        clip.AppendCallback([ending] {
            if (ending)
                ending->SkipTutorial();
        });
    } else {
        for (int tap = 0; tap < 3; ++tap) {
            clip.Append(ScreenKit::ClipProgress(
                [parts](float t) {
                    // A triangle wave: 0 at the start, 1 at t = 0.5 and 0 again at the end. The
                    // hand therefore shrinks to 0.85 mid-tap and is back at 1 for the next tap.
                    float press = t < 0.5f ? t * 2 : 2 - t * 2;
                    if (parts.hand)
                        parts.hand->SetLocalScale({1 - 0.15f * press, 1 - 0.15f * press, 1});
                    if (parts.ring)
                        parts.ring->SetLocalScale({0.7f + 0.5f * t, 0.7f + 0.5f * t, 1});
                },
                0.45f, Engine::Ease::InOutSine));
        }
    }
    clip.SetUpdate(true);
    return clip;
}

}  // namespace

// The animation player, popup and connections sit on the root, and only its child Content is
// switched off, so hiding the overlay leaves them on an active object.
TutorialOverlayView TutorialOverlayView::Create(Engine::Transform& canvas, Engine::CameraComponent* camera,
                                                std::function<bool()> timed) {
    TutorialOverlayView view;
    view.camera = camera;
    Engine::RectTransform& root = ScreenKit::Stretch(canvas, "TutorialOverlay");
    auto& animation = root.GameObject().AddComponent<Engine::AnimationPlayer>();
    view.overlay = &root.GameObject().AddComponent<TutorialPopup>();
    view.overlay->SetAnimation(&animation);
    auto& wiring = root.GameObject().AddComponent<Widgets::ConnectionKeeper>();

    Engine::RectTransform& content = ScreenKit::Stretch(root, "Content");
    auto& group = content.GameObject().AddComponent<Engine::CanvasGroup>();
    // The player taps the tiles through the overlay.
    group.SetBlocksRaycasts(false);

    Engine::RectTransform& caption =
        ScreenKit::At(content, "Caption", {0.5f, 1}, {0, CAPTION_Y}, CAPTION_SIZE);
    view.caption = &caption;
    // Below the display's top bar, which hangs from the safe area's top: so does the caption.
    view.captionOffset = &caption.GameObject().AddComponent<Widgets::TopOffset>(caption, CAPTION_Y);
    ScreenKit::Card(caption, ScreenStyle::CARD_TOP, ScreenStyle::CARD_BOTTOM, 40, 0.3f)
        .SetRaycastTarget(false);
    Engine::RectTransform& captionText = ScreenKit::Stretch(caption, "Text");
    // Insets of 30 at the sides and 10 above and below leave 800 by 130 for the text in portrait
    // and 250 by 250 in landscape.
    captionText.SetOffsetMin({30, 10});
    captionText.SetOffsetMax({-30, -10});
    Engine::Text* text =
        &ScreenKit::Label(captionText, "tutorial_step_0", CAPTION_FONT, ScreenStyle::TITLE, true);
    view.captionText = text;

    // Before the pointer, so the hand covers the line's start.
    for (int i = 0; i < 2; ++i) {
        Engine::RectTransform& line = ScreenKit::At(content, "PairLine" + std::to_string(i), {0, 0}, {}, {});
        view.pairLines[i] = &line.GameObject().AddComponent<UiLine>();
        view.pairLines[i]->SetWidth(PAIR_LINE_WIDTH);
        view.pairLines[i]->SetColor(PAIR_LINE_COLOR);
        line.GameObject().SetActive(false);
    }
    // The position here is only a start: PointAt gives this element to a step, which moves it onto
    // the tile.
    view.pointer = &ScreenKit::At(content, "Pointer", {0, 0}, {}, {RING_SIZE, RING_SIZE});
    view.pointerAnchor = &view.pointer->GameObject().AddComponent<UiAnchor>();
    Engine::RectTransform& ring = ScreenKit::Stretch(*view.pointer, "Ring");
    Engine::CircleStyle ringStyle;
    // Sprites are drawn in pixels, so the diameter and the thickness are both scaled by the
    // density.
    ringStyle.diameter = static_cast<int>(RING_SIZE * ScreenStyle::SPRITE_DENSITY);
    ringStyle.thickness = 10 * ScreenStyle::SPRITE_DENSITY;
    ringStyle.color = ScreenStyle::PROGRESS;
    auto& ringImage = ring.GameObject().AddComponent<Engine::UiImage>();
    ringImage.SetSprite(Engine::Graphics::Current().Sprites().Circle(ringStyle));
    ringImage.SetRaycastTarget(false);
    // The fingertip sits on the anchor: the hand hangs below and to the right of it.
    Engine::Text& hand =
        ScreenKit::Emoji(*view.pointer, "Hand", "👆", {0.5f, 0.5f}, {18, -HAND_SIZE * 0.55f}, HAND_SIZE);

    Engine::RectTransform& skipArea =
        ScreenKit::At(content, "SkipArea", {1, 0}, SKIP_POSITION, SKIP_AREA_SIZE);
    view.skipArea = &skipArea;
    view.skipOffset = &skipArea.GameObject().AddComponent<Widgets::BottomPanelOffset>(
        skipArea, SKIP_POSITION.y, SKIP_POSITION.y);
    view.skipOffset->SetOffsetNoAds();
    auto& skipGroup = skipArea.GameObject().AddComponent<Engine::CanvasGroup>();
    // Content's group lets taps through to the grid; without this the skip button would let them
    // through too.
    skipGroup.SetIgnoreParentGroups(true);
    // "Skip" is a long word in some languages: the pill widens with it.
    view.skip = &Widgets::EmojiPill::BuildFitted(skipArea, "Skip", "skip", ScreenStyle::SECONDARY,
                                                 SKIP_ANCHOR_PORTRAIT, SKIP_INSIDE_PORTRAIT, 96, "⏭️")
                     .element.GameObject()
                     .AddComponent<Widgets::Button>();
    TutorialPopup* overlay = view.overlay;
    wiring.Keep(view.skip->AfterAnimationClick.AddListener([overlay] { overlay->SkipTutorial(); }));

    OverlayParts parts{&content.GameObject(), &group, &caption, &hand.Transform(), &ring};
    animation.AddClip(TutorialPopup::DEFAULT_SHOW_ANIMATION, [parts] { return FadeClip(parts, true); });
    animation.AddClip(TutorialPopup::DEFAULT_HIDE_ANIMATION, [parts] { return FadeClip(parts, false); });
    ObjectRef<Engine::GameObject> shown(&content.GameObject());
    // The hide clip leaves the content inactive, so each Show has to activate it again or the
    // fade-in would run unseen.
    wiring.Keep(overlay->Show.AddListener([shown] {
        if (shown)
            shown->SetActive(true);
    }));

    ObjectRef<Engine::GameObject> pointer(&view.pointer->GameObject());
    ObjectRef<Engine::Text> captionLabel(text);
    for (std::int32_t i = 0; i < STEPS; ++i) {
        bool last = i == STEPS - 1;
        animation.AddClip(
            StepClipName(i), [parts, overlay, last] { return StepClip(parts, overlay, last); }, STEP_LAYER);
        Step& step = overlay->AddStep(StepClipName(i));
        std::string term = "tutorial_step_" + std::to_string(i);
        // The time limit is asked about when the step begins, not when the overlay is built. For
        // step 4, timed() returning false gives tutorial_step_4_untimed; true, or no function at
        // all, gives tutorial_step_4.
        wiring.Keep(step.Begin.AddListener([captionLabel, pointer, term, last, timed] {
            if (captionLabel)
                captionLabel->SetTermKey(last && timed && !timed() ? term + "_untimed" : term);
            if (pointer)
                pointer->SetActive(!last);
        }));
        if (IsTwinStep(i)) {
            ObjectRef<Engine::GameObject> line(&view.pairLines[i / 2]->GameObject());
            wiring.Keep(step.Begin.AddListener([line] {
                if (line)
                    line->SetActive(true);
            }));
            // End comes when the next step replaces this one, so the line is gone before the hand
            // moves to another pair.
            wiring.Keep(step.End.AddListener([line] {
                if (line)
                    line->SetActive(false);
            }));
        }
    }
    // Matches the first frame of the show clip, which fades up from 0.
    group.SetAlpha(0);
    content.GameObject().SetActive(false);
    return view;
}

// Reuses the target's WorldAnchor if it has one, so a tile used by several steps or by a path
// carries a single anchor. The step must exist: GetStep throws for an index out of range.
void TutorialOverlayView::PointAt(std::int32_t step, Engine::Transform& target) const {
    auto* anchor = target.GameObject().GetComponent<WorldAnchor>();
    if (!anchor)
        anchor = &target.GameObject().AddComponent<WorldAnchor>(camera);
    // Replaces the step's list, so a second call retargets the hand instead of adding another. The
    // pointer itself moves only when the step plays.
    overlay->GetStep(step).RectAndAnchors = {{pointer, anchor}};
}

// Does nothing for steps without a line. The corners must not be null, and their order is the
// order in which the line passes through them.
void TutorialOverlayView::ShowPath(std::int32_t step, const std::vector<Engine::Transform*>& corners) const {
    if (!IsTwinStep(step))
        return;
    UiLine& line = *pairLines[step / 2];
    // The connector marks a line as already set, so later calls for the same step keep the first
    // path.
    if (line.GameObject().GetComponent<UiLineAnchorsConnector>())
        return;
    std::vector<ObjectRef<Anchor>> anchors;
    for (Engine::Transform* corner : corners) {
        auto* anchor = corner->GameObject().GetComponent<WorldAnchor>();
        if (!anchor)
            anchor = &corner->GameObject().AddComponent<WorldAnchor>(camera);
        anchors.emplace_back(anchor);
    }
    // Hung from the hand, which the step has just moved onto the twin.
    line.GameObject().AddComponent<UiLineAnchorsConnector>(line, pointerAnchor, std::move(anchors));
}

// Can be called again whenever the orientation changes: every setting made for one orientation is
// set anew for the other.
void TutorialOverlayView::LayOut(bool landscape) const {
    // Both offsets are for the portrait positions, so they are off in landscape, where the fixed
    // margins apply.
    captionOffset->SetEnabled(!landscape);
    skipOffset->SetEnabled(!landscape);
    captionText->SetAutoSize(landscape, LANDSCAPE_CAPTION_MIN_FONT, CAPTION_FONT);
    if (landscape) {
        // Anchor and pivot share the bottom-left corner, so the position is simply the margin. The
        // skip area does the same from the top left, with y negative to go down.
        caption->Configure({0, 0}, {0, 0}, {0, 0}, {SIDE_MARGIN, SIDE_MARGIN}, LANDSCAPE_CAPTION_SIZE);
        skipArea->Configure({0, 1}, {0, 1}, {0, 1}, {SIDE_MARGIN, -SIDE_MARGIN}, SKIP_AREA_SIZE);
    } else {
        caption->Configure({0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, CAPTION_Y}, CAPTION_SIZE);
        skipArea->Configure({1, 0}, {1, 0}, {0.5f, 0.5f}, SKIP_POSITION, SKIP_AREA_SIZE);
        // Configure has just put the area back at its nominal place, so the offset has to be
        // applied after it.
        skipOffset->Reapply();
    }
    Widgets::EmojiPill::PlaceFitted(static_cast<Engine::RectTransform&>(skip->Transform()),
                                    landscape ? SKIP_ANCHOR_LANDSCAPE : SKIP_ANCHOR_PORTRAIT,
                                    landscape ? SKIP_INSIDE_LANDSCAPE : SKIP_INSIDE_PORTRAIT);
}

}  // namespace Korvel::UI::Tutorial
