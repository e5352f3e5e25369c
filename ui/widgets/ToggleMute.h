#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/ObjectRef.h"
#include "engine/signals/Connection.h"

namespace Korvel::Core {
class AudioMixerVolumeController;
}
namespace Korvel::Engine {
class Toggle;
}

namespace Korvel::UI::Widgets {

// The sound switch of the menu: on means sound. It shows the controller's state when it starts and
// mutes or unmutes the controller when the player flips it.
class ToggleMute : public Engine::Component {
public:
    ToggleMute(Core::AudioMixerVolumeController* controller, Engine::Toggle& toggle)
        : _controller(controller), _toggle(toggle) {}

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(bool isOn);

    Engine::ObjectRef<Core::AudioMixerVolumeController> _controller;
    Engine::ObjectRef<Engine::Toggle> _toggle;
    Engine::Connection _valueChanged;
};

}  // namespace Korvel::UI::Widgets
