/*
 * Runs the overlay's clips and numbered steps through an animation player found by reference.
 * Steps are appended first and then played by index, with _currentStep remembering which one must
 * be ended when another starts. The routines build on the Try methods and wait for a clip's length
 * only if it started; otherwise they finish without waiting.
 */
#include "ui/tutorial/TutorialPopup.h"

#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Wait.h"
#include "engine/text/Format.h"
#include "engine/ui/AnimationPlayer.h"

namespace Korvel::UI::Tutorial {

Step& TutorialPopup::AddStep(std::string animationName, std::vector<RectAndAnchor> rectAndAnchors) {
    auto step = std::make_unique<Step>();
    step->AnimationName = std::move(animationName);
    step->RectAndAnchors = std::move(rectAndAnchors);
    _steps.push_back(std::move(step));
    return *_steps.back();
}

bool TutorialPopup::PlayAnimation(std::string_view animationName, PlayMode playMode) {
    Engine::AnimationPlayer* animation = _animation.Get();
    if (!animation)
        return false;
    if (playMode == PlayMode::StopAll)
        animation->Stop();
    return animation->Play(animationName).IsActive();
}

bool TutorialPopup::TryShow() {
    Show.Invoke();
    return PlayAnimation(_showAnimationName);
}

Engine::Routine TutorialPopup::ShowRoutine() {
    // TryShow returns true only if PlayAnimation found a player, so _animation can be dereferenced
    // here.
    if (TryShow())
        co_await Engine::Seconds(_animation->Length(_showAnimationName));
}

bool TutorialPopup::TryHide() {
    return PlayAnimation(_hideAnimationName);
}

Engine::Routine TutorialPopup::HideRoutine() {
    if (TryHide())
        co_await Engine::Seconds(_animation->Length(_hideAnimationName));
}

void TutorialPopup::SkipTutorial() {
    // The result is ignored so that Skip is raised even when no hide clip could play.
    TryHide();
    _skip.Invoke();
}

bool TutorialPopup::TryPlayStep(std::int32_t index) {
    // Checked before anything changes: a bad index leaves the current step in place, without
    // raising its End.
    if (index < 0 || index >= StepsCount()) {
        Engine::Log::Warning(Engine::Format("Step '{0}' not found!", index), &GameObject());
        return false;
    }
    // Playing the current step again also passes through here, raising its End and then its Begin.
    if (_currentStep)
        _currentStep->End.Invoke();
    _currentStep = _steps[static_cast<std::size_t>(index)].get();
    // Begin runs before the list below is read, so a listener can still change the step's elements
    // or anchors.
    _currentStep->Begin.Invoke();
    for (const RectAndAnchor& entry : _currentStep->RectAndAnchors) {
        Engine::Transform* rect = entry.Rect.Get();
        const Anchor* anchor = entry.Anchor.Get();
        if (!rect) {
            Engine::Log::Warning(Engine::Format("Rect for step '{0}' not found!", index), &GameObject());
        } else if (!anchor) {
            Engine::Log::Warning(Engine::Format("Anchor for step '{0}' not found!", index), &GameObject());
        } else {
            // Read once per play: the element does not follow an anchor that moves afterwards.
            Engine::Vector2 position = anchor->Position();
            rect->SetPosition({position.x, position.y, 0});
            rect->SetLocalScale(Engine::Vector3::One() * anchor->Scale());
        }
    }
    return PlayAnimation(_currentStep->AnimationName);
}

Engine::Routine TutorialPopup::PlayStepRoutine(std::int32_t index) {
    if (TryPlayStep(index))
        co_await Engine::Seconds(GetStepDuration(index));
}

float TutorialPopup::GetStepDuration(std::int32_t index) const {
    Engine::AnimationPlayer* animation = _animation.Get();
    if (index < 0 || index >= StepsCount() || !animation)
        return 0;
    return animation->Length(_steps[static_cast<std::size_t>(index)]->AnimationName);
}

void TutorialPopup::OnNext() {
    if (_next.HasListeners())
        _next.Invoke();
}

}  // namespace Korvel::UI::Tutorial
