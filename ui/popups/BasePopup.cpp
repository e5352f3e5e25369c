#include "ui/popups/BasePopup.h"

#include "engine/ui/AnimationPlayer.h"
#include "ui/widgets/SoundSource.h"

namespace Korvel::UI::Popup {

void BasePopup::ShowPopup() {
    _shown = true;
    if (_showAudioSource)
        _showAudioSource->Play();
    Show.Invoke();
    if (Engine::AnimationPlayer* animation = _animation.Get())
        animation->Play(_showAnimationName);
}

void BasePopup::ClosePopup() {
    _shown = false;
    if (_closeAudioSource)
        _closeAudioSource->Play();
    Hide.Invoke();
    if (Engine::AnimationPlayer* animation = _animation.Get())
        animation->Play(_closeAnimationName);
}

}  // namespace Korvel::UI::Popup
