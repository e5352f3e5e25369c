/*
 * Reopens the audio system with another buffer size when the device's model name matches a list.
 * FromJson turns scene data into Settings, the constructor copies them into the component, and
 * Awake works in a fixed order: halt the source, reset the audio, play the source again. On an
 * unlisted device Awake returns before it touches anything.
 */
#include "core/components/DpsFix.h"

#include "engine/audio/AudioPlayback.h"
#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/JsonReader.h"
#include "engine/text/Format.h"

#include <algorithm>

namespace Korvel::Core {

DpsFix::Settings DpsFix::Settings::FromJson(Engine::JsonReader& reader) {
    Settings settings;
    // A size that is present but not positive, such as 0, is reported and replaced by the default
    // of 64.
    if (reader.Optional("dspBufferSize", settings.dspBufferSize) && settings.dspBufferSize <= 0) {
        reader.Error("dspBufferSize", Engine::Format("must be positive, found {0}", settings.dspBufferSize));
        settings.dspBufferSize = Settings{}.dspBufferSize;
    }
    reader.Optional("usePause", settings.usePause);
    reader.Required("deviceModels", settings.deviceModels);
    return settings;
}

DpsFix::DpsFix(Engine::AudioSystem& audioSystem, std::string deviceModel, Settings settings,
               Engine::AudioPlayback* audioSource)
    : _audioSystem(audioSystem),
      _deviceModel(std::move(deviceModel)),
      _dspBufferSize(settings.dspBufferSize),
      _usePause(settings.usePause),
      _deviceModels(std::move(settings.deviceModels)),
      _audioSource(audioSource) {}

bool DpsFix::ApplyFix() const {
    return std::any_of(_deviceModels.begin(), _deviceModels.end(), [this](const std::string& model) {
        // A substring search: the entry "SM-J7" matches the model "SM-J730F". An empty list
        // matches no device.
        return _deviceModel.find(model) != std::string::npos;
    });
}

void DpsFix::Awake() {
    if (!ApplyFix())
        return;
    bool restart = false;
    // PlayOnCreation counts too, since such a source may not be playing yet at this point.
    if (_audioSource && (_audioSource->PlayOnCreation() || _audioSource->IsPlaying())) {
        if (_usePause) {
            _audioSource->Pause();
        } else {
            _audioSource->Stop();
        }
        restart = true;
    }
    // Starting from the current configuration leaves its other values as they are.
    Engine::AudioConfiguration configuration = _audioSystem.GetConfiguration();
    configuration.dspBufferSize = _dspBufferSize;
    Engine::Log::Info(
        Engine::Format("<b>[DpsFix]</b> '{0}' is listed: the audio reopens with a DSP buffer of {1}",
                       _deviceModel, _dspBufferSize),
        &GameObject());
    if (!_audioSystem.Reset(configuration)) {
        Engine::Log::Warning(
            Engine::Format("<b>[DpsFix]</b> The audio system did not reopen with a DSP buffer of {0}",
                           _dspBufferSize),
            &GameObject());
    }
    // Reached after a failed reset too, so a source halted above is started again either way.
    if (restart)
        _audioSource->Play();
}

}  // namespace Korvel::Core
