#pragma once

#include "engine/audio/IAudioBackend.h"

#include <vector>

namespace Korvel::Engine {

// Plays nothing but keeps time: a sound "plays" for its length as frames advance, so headless runs and
// tests see the same states (playing, paused, finished) as with a real device.
class SilentAudioBackend final : public IAudioBackend {
public:
    std::string Name() const override { return "silent"; }
    bool IsSilent() const override { return true; }
    bool Open(const AudioConfiguration& configuration) override;
    void Close() override;
    const std::string& LastError() const override { return _lastError; }
    AudioConfiguration Configuration() const override { return _configuration; }

    bool Play(int channel, const AudioClip& clip, bool loop) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void Halt(int channel) override;
    void SetVolume(int channel, float gain) override;
    float Volume(int channel) const override;

    void Advance(float deltaSeconds) override;
    std::vector<int> TakeFinishedChannels() override;

private:
    struct Channel {
        bool playing = false;
        bool paused = false;
        bool loop = false;
        double length = 0;
        double position = 0;
        float volume = 1;
    };

    bool IsValid(int channel) const { return channel >= 0 && channel < static_cast<int>(_channels.size()); }

    AudioConfiguration _configuration;
    std::vector<Channel> _channels;
    std::vector<int> _finished;
    std::string _lastError;
};

}  // namespace Korvel::Engine
