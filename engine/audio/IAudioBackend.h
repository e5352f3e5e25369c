#pragma once

#include "engine/audio/AudioConfiguration.h"

#include <string>
#include <vector>

namespace Korvel::Engine {

class AudioClip;

// The output device behind AudioSystem, addressed by channel number (0 to voiceCount - 1). AudioSystem
// keeps the bookkeeping of which sound owns which channel; a backend only plays. Main thread only, but
// for Open, which may run on a worker (AudioSystem's background opening) while nothing else is called.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;

    virtual std::string Name() const = 0;
    virtual bool IsSilent() const = 0;
    // False with LastError() set when the device cannot be opened with the settings.
    virtual bool Open(const AudioConfiguration& configuration) = 0;
    // Frees what the backend's library keeps for the calling thread: a worker that opened the device
    // calls it before it ends.
    virtual void LeaveThread() {}
    // Stops every channel; no channel is reported finished afterwards.
    virtual void Close() = 0;
    virtual const std::string& LastError() const = 0;
    virtual AudioConfiguration Configuration() const = 0;

    virtual bool Play(int channel, const AudioClip& clip, bool loop) = 0;
    virtual void Pause(int channel) = 0;
    virtual void Resume(int channel) = 0;
    // Stops the channel; it is free at once and is not reported finished.
    virtual void Halt(int channel) = 0;
    // Linear gain in [0, 1].
    virtual void SetVolume(int channel, float gain) = 0;
    virtual float Volume(int channel) const = 0;

    // Called once per frame with the unscaled frame time.
    virtual void Advance(float deltaSeconds) = 0;
    // Channels whose sound reached its end since the last call.
    virtual std::vector<int> TakeFinishedChannels() = 0;
};

}  // namespace Korvel::Engine
