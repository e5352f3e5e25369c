#include "ui/widgets/ToggleMute.h"

#include "core/components/AudioMixerVolumeController.h"
#include "engine/ui/Toggle.h"

namespace Korvel::UI::Widgets {

void ToggleMute::Start() {
    Core::AudioMixerVolumeController* controller = _controller.Get();
    Engine::Toggle* toggle = _toggle.Get();
    // Showing the stored state is not a change of the player's: it must not toggle the sound back.
    if (controller && toggle)
        toggle->SetIsOnWithoutNotify(!controller->IsMute());
}

void ToggleMute::OnEnable() {
    if (Engine::Toggle* toggle = _toggle.Get())
        _valueChanged = toggle->ValueChanged.AddListener([this](bool isOn) { OnValueChanged(isOn); });
}

void ToggleMute::OnDisable() {
    _valueChanged.Disconnect();
}

void ToggleMute::OnValueChanged(bool isOn) {
    if (Core::AudioMixerVolumeController* controller = _controller.Get())
        controller->SetIsMute(!isOn);
}

}  // namespace Korvel::UI::Widgets
