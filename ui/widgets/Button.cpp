/*
 * Turns a pointer press into a shrink-and-return animation framed by two events. The
 * _clickAnimationIsPlay flag goes up with an accepted press and comes down when the tween
 * completes.
 */
#include "ui/widgets/Button.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/tweens/LoopType.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace Korvel::UI::Widgets {

bool Button::GroupsAllowInteraction() const {
    return Engine::CanvasGroup::AllowsInteraction(GameObject());
}

void Button::OnPointerDown(const Engine::PointerEventData& event) {
    Engine::Button::OnPointerDown(event);
    if (!GameObject().ActiveInHierarchy() || !IsInteractable() || _clickAnimationIsPlay)
        return;
    Engine::Log::Info("Click '" + GameObject().Name() + "'", &GameObject());
    BeforeAnimationClick.Invoke();
    _clickAnimationIsPlay = true;
    // Starting from full size lets the two Yoyo loops run from 1 to _minScale and back to 1.
    Transform().SetLocalScale(Engine::Vector3::One());
    // Unscaled: controls of a paused game still answer.
    Engine::Tweens::Scale(Transform(), _minScale, _duration)
        .SetLoops(2, Engine::LoopType::Yoyo)
        .SetEase(_ease)
        .SetUpdate(true)
        .OnComplete([this] { OnAnimationComplete(); });
}

void Button::OnAnimationComplete() {
    // Cleared before the event, so a listener already finds the button ready for another press.
    _clickAnimationIsPlay = false;
    AfterAnimationClick.Invoke();
}

}  // namespace Korvel::UI::Widgets
