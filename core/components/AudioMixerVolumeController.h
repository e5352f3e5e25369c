#pragma once

#include "engine/objects/Component.h"

#include <string>

namespace Korvel::Engine {
class AudioMixer;
}

namespace Korvel::Core {

// The sound on/off switch: it drives an exposed volume parameter of an audio mixer and keeps the choice in
// the stored settings (1 = muted), where it is read back each time the component is created.
class AudioMixerVolumeController : public Engine::Component {
public:
    // Scene data, read when the component is created.
    struct Settings {
        std::string properyName = "Volume";  // stored-settings key of the mute flag
        std::string eventName = "kv_sound_toggle";
        std::string volumeParameterName = "EffectsVolume";
        float minVolume = -80;  // decibels while muted
        float maxVolume = 0;    // decibels while not muted
    };
    // The music's switch: its own stored choice and mixer parameter, apart from the effects'.
    static Settings Music() { return {"Music_Volume", "kv_music_toggle", "MusicVolume", -80, 0}; }

    // Without a mixer the choice is still sent and stored, but nothing is set.
    explicit AudioMixerVolumeController(Engine::AudioMixer* mixer);
    AudioMixerVolumeController(Engine::AudioMixer* mixer, Settings settings);

    bool IsMute() const { return _isMute; }
    // The player's toggle: sends the product event ("value" = "0" when muting, "1" otherwise), applies
    // the state to the mixer and stores it.
    void SetIsMute(bool value);
    // Applies a state to the mixer without sending or storing it.
    void Mute(bool value);

protected:
    void Awake() override;

private:
    Engine::AudioMixer* _mixer;
    std::string _properyName;
    std::string _eventName;
    std::string _volumeParameterName;
    float _minVolume;
    float _maxVolume;
    bool _isMute = false;
};

}  // namespace Korvel::Core
