#pragma once

#include "engine/audio/AudioConfiguration.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/SoundLibrary.h"

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace Korvel::Engine {

class AudioClip;
class IAudioBackend;

// Identifies one playing of a clip; 0 is none. Ids are never reused within a run.
using VoiceId = std::uint64_t;

// Whether the constructor waits for the device. A device opened in the background lets start-up go on
// while the sound server answers (from a few milliseconds to a tenth of a second without one).
enum class AudioOpening { Now, InBackground };

struct VoiceSettings {
    bool loop = false;
    float volume = 1.0f;            // 0 to 1, multiplied by the group's gain
    std::string group = "Effects";  // mixer group the voice plays through
};

// The sound output: plays clips on a fixed set of voices through a mixer whose groups ("Master" with
// the children "Effects" and "Music", exposed as "MasterVolume", "EffectsVolume" and "MusicVolume")
// scale each voice. Without an
// audio device it runs on the silent backend, which keeps the same playing / paused / finished states.
// Update must run once per frame: it collects voices that reached their end. Main thread only (a device
// opening in the background opens on a worker, which the first call that needs the device waits for);
// the system must outlive every AudioPlayback made on it.
class AudioSystem {
public:
    static constexpr const char* MASTER_GROUP = "Master";
    static constexpr const char* EFFECTS_GROUP = "Effects";
    static constexpr const char* MUSIC_GROUP = "Music";

    // Runs on the given backend (the SDL backend's SdlMixerBackend in a window, a SilentAudioBackend
    // for headless runs); falls back to silence when it cannot be opened, with one log line. Opened in
    // the background, the fallback comes when the opening is found to have failed: at an Update or at
    // the first call that needs the device.
    explicit AudioSystem(std::unique_ptr<IAudioBackend> backend, const AudioConfiguration& configuration = {},
                         AudioOpening opening = AudioOpening::Now);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    bool IsSilent() const;
    std::string BackendName() const;
    AudioConfiguration GetConfiguration() const;
    // Closes the device and opens it again with the settings. Every voice stops; clips stay valid.
    // False when the settings are invalid (nothing changes) or the device did not reopen (silence).
    bool Reset(const AudioConfiguration& configuration);

    AudioMixer& Mixer() { return _mixer; }
    const AudioMixer& Mixer() const { return _mixer; }
    // The game's sound effects, synthesised once for the whole run.
    SoundLibrary& Sounds() { return _sounds; }

    // 0 (with a warning) when there is no clip, no free voice or the device refuses the clip.
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings = {});
    void Pause(VoiceId voice);
    void Resume(VoiceId voice);
    void Stop(VoiceId voice);
    void StopAll();
    void SetVolume(VoiceId voice, float volume);

    // Playing and not paused. A voice that ended stays "playing" until the next Update.
    bool IsPlaying(VoiceId voice) const;
    bool IsPaused(VoiceId voice) const;
    // The names of the clips playing now, in channel order (the debug read-out, tests).
    std::vector<std::string> PlayingClips() const;
    // The gain the device applies to the voice now (0 when it is not playing).
    float OutputGain(VoiceId voice) const;

    void Update(float unscaledDeltaSeconds);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        std::string group;
        float volume = 1.0f;
        bool paused = false;
    };

    void Open(std::unique_ptr<IAudioBackend> backend, const AudioConfiguration& configuration);
    // Keeps the backend when it opened, else silence.
    void Adopt(std::unique_ptr<IAudioBackend> backend, bool opened, const AudioConfiguration& configuration) const;
    // The backend, once opened: waits for an opening still under way.
    IAudioBackend& Device() const;
    // False while the background opening is under way; never waits.
    bool Opened() const;
    void CollectFinished();
    void ApplyVolume(int channel);
    void ApplyAllVolumes();
    int ChannelOf(VoiceId voice) const;
    void Release(int channel);

    AudioMixer _mixer;
    SoundLibrary _sounds;
    // Mutable: the background opening is taken over in whichever call first needs the device.
    mutable std::unique_ptr<IAudioBackend> _backend;
    mutable std::unique_ptr<IAudioBackend> _opening;  // the backend while its Open runs on the worker
    mutable std::future<bool> _openResult;
    AudioConfiguration _openingConfiguration;
    std::vector<Voice> _voices;  // index = channel
    VoiceId _lastId = 0;
};

}  // namespace Korvel::Engine
