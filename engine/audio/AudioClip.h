#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Engine {

// A sound held in memory as interleaved float PCM in [-1, 1]. The device's copy (in the device's
// format, kept by the audio backend) is made on first play and remade after the device is reopened with other
// settings, so a clip stays valid across audio resets. Shared by std::shared_ptr; main thread only.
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

    // What an audio backend keeps with the clip: its copy of the sound, tagged with the opening of the
    // device it was made for. Destroyed with the clip, or when the backend replaces it.
    struct DeviceCopy {
        virtual ~DeviceCopy() = default;
        std::uint64_t serial = 0;
    };
    DeviceCopy* GetDeviceCopy() const { return _deviceCopy.get(); }
    void SetDeviceCopy(std::unique_ptr<DeviceCopy> copy) const { _deviceCopy = std::move(copy); }

private:
    std::string _name;
    int _channels;
    int _sampleRate;
    std::vector<float> _samples;
    mutable std::unique_ptr<DeviceCopy> _deviceCopy;
};

}  // namespace Korvel::Engine
