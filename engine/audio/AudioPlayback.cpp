/*
 * Holds one voice id for the audio system and replaces it on each Play, after stopping the voice
 * it named.
 */
#include "engine/audio/AudioPlayback.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>

namespace Korvel::Engine {

AudioPlayback::~AudioPlayback() {
    _system.Stop(_voice);
}

void AudioPlayback::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioPlayback::SetVolume(float volume) {
    _settings.volume = std::clamp(volume, 0.0f, 1.0f);
    _system.SetVolume(_voice, _settings.volume);
}

void AudioPlayback::Play() {
    Stop();
    // A refused play returns 0, which leaves this playback without a voice.
    _voice = _system.Play(_clip, _settings);
}

void AudioPlayback::Stop() {
    _system.Stop(_voice);
    _voice = 0;
}

}  // namespace Korvel::Engine
