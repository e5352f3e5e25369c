#pragma once

#include "engine/objects/Component.h"

#include <string>
#include <vector>

namespace Korvel::Engine {
class AudioPlayback;
class AudioSystem;
class JsonReader;
}  // namespace Korvel::Engine

namespace Korvel::Core {

// A workaround for devices that crackle with the default audio buffer: on the listed device models it
// reopens the audio system with another DSP buffer size when it is created, holding its sound source
// meanwhile and playing it again afterwards.
class DpsFix : public Engine::Component {
public:
    // Scene data, read when the component is created.
    struct Settings {
        int dspBufferSize = 64;
        bool usePause = false;                  // pause (true) or stop (false) the source meanwhile
        std::vector<std::string> deviceModels;  // model names or parts of them; "" matches every device

        // The data asset's form: {"dspBufferSize": 64, "usePause": false, "deviceModels": ["SM-J7"]};
        // the list is required, a buffer size must be positive.
        static Settings FromJson(Engine::JsonReader& reader);
    };

    // deviceModel is this device's model name (DeviceFacts::DeviceModel()). The audio system and the
    // source must outlive the component.
    DpsFix(Engine::AudioSystem& audioSystem, std::string deviceModel, Settings settings,
           Engine::AudioPlayback* audioSource = nullptr);

    // True when some listed entry occurs in the device's model name (case-sensitive).
    bool ApplyFix() const;
    Engine::AudioPlayback* AudioSource() const { return _audioSource; }

protected:
    void Awake() override;

private:
    Engine::AudioSystem& _audioSystem;
    std::string _deviceModel;
    int _dspBufferSize;
    bool _usePause;
    std::vector<std::string> _deviceModels;
    Engine::AudioPlayback* _audioSource;
};

}  // namespace Korvel::Core
