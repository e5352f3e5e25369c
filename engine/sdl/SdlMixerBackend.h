#pragma once

#include "engine/audio/IAudioBackend.h"

#include <cstdint>

struct Mix_Chunk;

namespace Korvel::Engine {

// The real output device on SDL2_mixer. SDL_mixer is process-wide, so only one device may be open at a
// time; a second Open fails. Channel completion arrives on the audio thread and is handed over through
// atomic flags that TakeFinishedChannels collects on the main thread.
class SdlMixerBackend final : public IAudioBackend {
public:
    SdlMixerBackend() = default;
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    std::string Name() const override { return _driver.empty() ? "SDL_mixer" : "SDL_mixer/" + _driver; }
    bool IsSilent() const override { return false; }
    bool Open(const AudioConfiguration& configuration) override;
    // SDL keeps an error buffer for each thread that set an error, freed only for its own threads.
    void LeaveThread() override;
    void Close() override;
    const std::string& LastError() const override { return _lastError; }
    AudioConfiguration Configuration() const override { return _configuration; }

    bool Play(int channel, const AudioClip& clip, bool loop) override;
    void Pause(int channel) override;
    void Resume(int channel) override;
    void Halt(int channel) override;
    void SetVolume(int channel, float gain) override;
    float Volume(int channel) const override;

    void Advance(float deltaSeconds) override {}
    std::vector<int> TakeFinishedChannels() override;

private:
    bool IsValid(int channel) const { return _open && channel >= 0 && channel < _configuration.voiceCount; }
    // The clip's chunk in the format of this opening of the device, made when missing or stale.
    Mix_Chunk* ChunkFor(const AudioClip& clip);

    AudioConfiguration _configuration;
    std::string _driver;
    std::string _lastError;
    bool _open = false;
    std::uint64_t _serial = 0;
    int _deviceFrequency = 0;
    std::uint16_t _deviceFormat = 0;
    int _deviceChannels = 0;
};

}  // namespace Korvel::Engine
