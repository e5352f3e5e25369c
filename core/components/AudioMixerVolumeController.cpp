/*
 * Turns a stored mute flag into a level on a mixer parameter. Awake restores the flag and applies
 * it without sending an event or writing the settings, while SetIsMute does all three. Both set
 * _isMute before they call Mute, because its log line reads the field and not the argument.
 */
#include "core/components/AudioMixerVolumeController.h"

#include "core/components/ProductEventHook.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Log.h"
#include "engine/settings/StoredSettings.h"
#include "engine/text/Format.h"

namespace Korvel::Core {

AudioMixerVolumeController::AudioMixerVolumeController(Engine::AudioMixer* mixer)
    : AudioMixerVolumeController(mixer, Settings{}) {}

AudioMixerVolumeController::AudioMixerVolumeController(Engine::AudioMixer* mixer, Settings settings)
    : _mixer(mixer),
      _properyName(std::move(settings.properyName)),
      _eventName(std::move(settings.eventName)),
      _volumeParameterName(std::move(settings.volumeParameterName)),
      _minVolume(settings.minVolume),
      _maxVolume(settings.maxVolume) {}

void AudioMixerVolumeController::Awake() {
    // With the default of 0 a first run starts unmuted, and a stored value other than 1 also
    // counts as not muted.
    _isMute = Engine::StoredSettings::GetInt(_properyName, 0) == 1;
    Mute(_isMute);
}

void AudioMixerVolumeController::SetIsMute(bool value) {
    ProductEventHook::SendEvent(_eventName, {{"value", value ? "0" : "1"}});
    _isMute = value;
    Mute(value);
    Engine::StoredSettings::SetInt(_properyName, value ? 1 : 0);
    Engine::StoredSettings::Save();
}

void AudioMixerVolumeController::Mute(bool value) {
    if (!_mixer)
        return;
    Engine::Log::Info(Engine::Format("<b>[AudioMixerVolumeController]:</b> Parameter '{0}' is mute - {1}",
                                     _volumeParameterName, _isMute),
                      &GameObject());
    // With the default settings true sets -80 and false sets 0.
    _mixer->SetFloat(_volumeParameterName, value ? _minVolume : _maxVolume);
}

}  // namespace Korvel::Core
