/*
 * Simulates playback by adding frame time to a position held per channel. Open creates one record
 * per voice, Play loads a clip's length into it, Advance moves the records on and queues channels
 * that reached their end, and TakeFinishedChannels hands over the queue. Play and Halt remove
 * their channel from that queue, so an old end is not credited to a newer sound.
 */
#include "engine/audio/SilentAudioBackend.h"

#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace Korvel::Engine {

bool SilentAudioBackend::Open(const AudioConfiguration& configuration) {
    // Invalid settings return before anything but the error text changes, so existing channels
    // stay as they were.
    _lastError = configuration.Problem();
    if (!_lastError.empty()) {
        return false;
    }
    _configuration = configuration;
    _channels.assign(static_cast<std::size_t>(configuration.voiceCount), Channel{});
    _finished.clear();
    return true;
}

void SilentAudioBackend::Close() {
    _channels.clear();
    _finished.clear();
}

bool SilentAudioBackend::Play(int channel, const AudioClip& clip, bool loop) {
    if (!IsValid(channel)) {
        return false;
    }
    std::erase(_finished, channel);
    Channel& state = _channels[static_cast<std::size_t>(channel)];
    // Gain belongs to the channel, not the sound, so it is carried across the reset of the record.
    float volume = state.volume;
    state = Channel{true, false, loop, clip.Length(), 0, volume};
    return true;
}

void SilentAudioBackend::Pause(int channel) {
    if (IsValid(channel) && _channels[static_cast<std::size_t>(channel)].playing) {
        _channels[static_cast<std::size_t>(channel)].paused = true;
    }
}

void SilentAudioBackend::Resume(int channel) {
    if (IsValid(channel)) {
        _channels[static_cast<std::size_t>(channel)].paused = false;
    }
}

void SilentAudioBackend::Halt(int channel) {
    if (IsValid(channel)) {
        Channel& state = _channels[static_cast<std::size_t>(channel)];
        state.playing = false;
        state.paused = false;
        std::erase(_finished, channel);
    }
}

void SilentAudioBackend::SetVolume(int channel, float gain) {
    if (IsValid(channel)) {
        _channels[static_cast<std::size_t>(channel)].volume = gain;
    }
}

float SilentAudioBackend::Volume(int channel) const {
    return IsValid(channel) ? _channels[static_cast<std::size_t>(channel)].volume : 0.0f;
}

void SilentAudioBackend::Advance(float deltaSeconds) {
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(deltaSeconds > 0)) {
        return;
    }
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        Channel& state = _channels[i];
        if (!state.playing || state.paused) {
            continue;
        }
        state.position += deltaSeconds;
        if (state.position < state.length) {
            continue;
        }
        // The wrap keeps the overshoot: with length 0.5, position 0.58 becomes 0.08. A looping
        // clip of zero length finishes instead, as fmod by zero would give NaN.
        if (state.loop && state.length > 0) {
            state.position = std::fmod(state.position, state.length);
            continue;
        }
        state.playing = false;
        _finished.push_back(static_cast<int>(i));
    }
}

std::vector<int> SilentAudioBackend::TakeFinishedChannels() {
    std::vector<int> finished;
    finished.swap(_finished);
    return finished;
}

}  // namespace Korvel::Engine
