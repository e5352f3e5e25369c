#pragma once

#include "engine/signals/Event.h"
#include "engine/tweens/Ease.h"
#include "engine/ui/Button.h"

namespace Korvel::UI::Widgets {

// The screens' button: a press shrinks the element to _minScale and back, and its command runs after
// that animation (AfterAnimationClick), so a second press during it is ignored and a popup's controls
// cannot fire twice. It reacts to the pointer going down, which feels immediate on a touch screen.
class Button : public Engine::Button {
public:
    static constexpr float DEFAULT_MIN_SCALE = 0.95f;
    static constexpr float DEFAULT_DURATION = 0.125f;

    explicit Button(float minScale = DEFAULT_MIN_SCALE, float duration = DEFAULT_DURATION,
                    Engine::Ease ease = Engine::Ease::OutQuad)
        : _minScale(minScale), _duration(duration), _ease(ease) {}

    Engine::Event<> BeforeAnimationClick;
    Engine::Event<> AfterAnimationClick;

    // Whether the enclosing interaction groups let the button act, read when the pointer arrives.
    bool GroupsAllowInteraction() const;
    bool ClickAnimationIsPlay() const { return _clickAnimationIsPlay; }

    void OnPointerDown(const Engine::PointerEventData& event) override;

private:
    void OnAnimationComplete();

    float _minScale;
    float _duration;
    Engine::Ease _ease;
    bool _clickAnimationIsPlay = false;
};

}  // namespace Korvel::UI::Widgets
