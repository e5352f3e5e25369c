#include "engine/sdl/SdlMixerBackend.h"

#include "engine/audio/AudioClip.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <vector>

namespace Korvel::Engine {
namespace {

// Written by SDL_mixer's completion callback on the audio thread (or inside Mix_HaltChannel on the
// main thread); read and cleared on the main thread.
std::array<std::atomic<bool>, AudioConfiguration::MAX_VOICES> g_finished{};
std::atomic<bool> g_deviceInUse{false};
std::atomic<std::uint64_t> g_lastSerial{0};

void OnChannelFinished(int channel) {
    if (channel >= 0 && channel < AudioConfiguration::MAX_VOICES) {
        g_finished[static_cast<std::size_t>(channel)].store(true, std::memory_order_release);
    }
}

// A clip's chunk in the device's format: the bytes before the chunk, so the chunk (which points
// into them) is freed first. Mix_FreeChunk halts any channel still playing the chunk before the bytes
// go away; with the device closed it only frees the chunk record.
struct MixerCopy final : AudioClip::DeviceCopy {
    std::vector<std::uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
    ~MixerCopy() override {
        if (chunk != nullptr)
            Mix_FreeChunk(chunk);
    }
};

void ClearFinishedFlags() {
    for (auto& flag : g_finished) {
        flag.store(false, std::memory_order_relaxed);
    }
}

}  // namespace

SdlMixerBackend::~SdlMixerBackend() {
    Close();
}

bool SdlMixerBackend::Open(const AudioConfiguration& configuration) {
    Close();
    _lastError = configuration.Problem();
    if (!_lastError.empty()) {
        return false;
    }
    if (g_deviceInUse.exchange(true)) {
        _lastError = "another audio device is already open in this process";
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        _lastError = SDL_GetError();
        g_deviceInUse = false;
        return false;
    }
    // No allowed changes: SDL converts to the hardware, so the device runs at exactly these settings.
    if (Mix_OpenAudioDevice(configuration.sampleRate, AUDIO_S16SYS, configuration.OutputChannels(),
                            configuration.dspBufferSize, nullptr, 0) != 0) {
        _lastError = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        g_deviceInUse = false;
        return false;
    }
    // SDL_mixer records a pause as the tick count, so a pause at tick 0 (right after SDL starts) would
    // not hold.
    while (SDL_GetTicks64() == 0) {
        SDL_Delay(1);
    }
    Mix_QuerySpec(&_deviceFrequency, &_deviceFormat, &_deviceChannels);
    Mix_AllocateChannels(configuration.voiceCount);
    ClearFinishedFlags();
    Mix_ChannelFinished(&OnChannelFinished);
    const char* driver = SDL_GetCurrentAudioDriver();
    _driver = driver != nullptr ? driver : "";
    _configuration = configuration;
    _serial = ++g_lastSerial;
    _open = true;
    return true;
}

void SdlMixerBackend::LeaveThread() {
    SDL_TLSCleanup();
}

void SdlMixerBackend::Close() {
    if (!_open) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ClearFinishedFlags();
    _open = false;
    g_deviceInUse = false;
}

Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
    if (auto* copy = dynamic_cast<MixerCopy*>(clip.GetDeviceCopy());
        copy != nullptr && copy->serial == _serial) {
        return copy->chunk;
    }
    clip.SetDeviceCopy(nullptr);
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), clip.SampleRate(),
                           _deviceFormat, static_cast<Uint8>(_deviceChannels), _deviceFrequency);
    if (stream == nullptr) {
        _lastError = SDL_GetError();
        return nullptr;
    }
    auto copy = std::make_unique<MixerCopy>();
    const auto& samples = clip.Samples();
    bool converted =
        SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float))) == 0 &&
        SDL_AudioStreamFlush(stream) == 0;
    if (converted) {
        copy->bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        int got = SDL_AudioStreamGet(stream, copy->bytes.data(), static_cast<int>(copy->bytes.size()));
        converted = got >= 0;
        copy->bytes.resize(converted ? static_cast<std::size_t>(got) : 0);
    }
    if (!converted) {
        _lastError = SDL_GetError();
    }
    SDL_FreeAudioStream(stream);
    if (!converted || copy->bytes.empty()) {
        return nullptr;
    }
    // QuickLoad keeps our buffer (the chunk does not own it); the copy frees both.
    copy->chunk = Mix_QuickLoad_RAW(copy->bytes.data(), static_cast<Uint32>(copy->bytes.size()));
    copy->serial = _serial;
    Mix_Chunk* chunk = copy->chunk;
    clip.SetDeviceCopy(std::move(copy));
    return chunk;
}

bool SdlMixerBackend::Play(int channel, const AudioClip& clip, bool loop) {
    if (!IsValid(channel)) {
        return false;
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) {
        return false;
    }
    Halt(channel);  // a channel still sounding would report its old sound as finished
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) != channel) {
        _lastError = Mix_GetError();
        return false;
    }
    return true;
}

void SdlMixerBackend::Pause(int channel) {
    if (IsValid(channel)) {
        Mix_Pause(channel);
    }
}

void SdlMixerBackend::Resume(int channel) {
    if (IsValid(channel)) {
        Mix_Resume(channel);
    }
}

void SdlMixerBackend::Halt(int channel) {
    if (!IsValid(channel)) {
        return;
    }
    // The callback runs inside Mix_HaltChannel; clearing afterwards drops that report, and the channel
    // cannot finish again until it is played.
    Mix_HaltChannel(channel);
    g_finished[static_cast<std::size_t>(channel)].store(false, std::memory_order_release);
}

void SdlMixerBackend::SetVolume(int channel, float gain) {
    if (IsValid(channel)) {
        Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    }
}

float SdlMixerBackend::Volume(int channel) const {
    return IsValid(channel) ? static_cast<float>(Mix_Volume(channel, -1)) / MIX_MAX_VOLUME : 0.0f;
}

std::vector<int> SdlMixerBackend::TakeFinishedChannels() {
    std::vector<int> finished;
    if (!_open) {
        return finished;
    }
    for (int channel = 0; channel < _configuration.voiceCount; ++channel) {
        if (g_finished[static_cast<std::size_t>(channel)].exchange(false, std::memory_order_acq_rel)) {
            finished.push_back(channel);
        }
    }
    return finished;
}

}  // namespace Korvel::Engine
