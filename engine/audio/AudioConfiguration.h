#pragma once

#include <string>

namespace Korvel::Engine {

enum class AudioSpeakerMode { Mono, Stereo };

// The output device's settings. The DSP buffer size is the device's chunk size in sample frames:
// smaller buffers cut latency, and some devices need a particular size to play without crackle.
struct AudioConfiguration {
    int sampleRate = 48000;
    AudioSpeakerMode speakerMode = AudioSpeakerMode::Stereo;
    int dspBufferSize = 1024;
    int voiceCount = 32;  // sounds that can play at once

    static constexpr int MAX_VOICES = 64;

    // Empty when the settings can be opened; otherwise what is wrong with them.
    std::string Problem() const;
    int OutputChannels() const { return speakerMode == AudioSpeakerMode::Mono ? 1 : 2; }

    bool operator==(const AudioConfiguration&) const = default;
};

}  // namespace Korvel::Engine
