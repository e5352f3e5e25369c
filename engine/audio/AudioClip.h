#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Korvel::Engine {

// A sound held in memory as interleaved float PCM in [-1, 1]. The device's copy (a Mix_Chunk in the
// device's format) is made on first play and remade after the device is reopened with other settings,
// so a clip stays valid across audio resets. Shared by std::shared_ptr; main thread only.
class AudioClip {
  public:
    // Throws std::invalid_argument for channels other than 1 or 2, a non-positive sample rate or a
    // sample count that is not a whole number of frames.
    AudioClip(std::string name, int channels, int sampleRate, std::vector<float> samples);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return _name; }
    int Channels() const { return _channels; }
    int SampleRate() const { return _sampleRate; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    float Length() const { return static_cast<float>(Frames()) / static_cast<float>(_sampleRate); }
    const std::vector<float>& Samples() const { return _samples; }

  private:
    friend class SdlMixerBackend;

    std::string _name;
    int _channels;
    int _sampleRate;
    std::vector<float> _samples;

    // The device copy: bytes before the chunk, so the chunk (which points into them) is freed first.
    mutable std::vector<std::uint8_t> _deviceBytes;
    mutable Mix_Chunk* _deviceChunk = nullptr;
    mutable std::uint64_t _deviceSerial = 0;  // which opening of the device the copy was made for
};

}  // namespace Korvel::Engine
