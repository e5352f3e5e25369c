#pragma once

#include "engine/audio/AudioSystem.h"

#include <memory>
#include <string>

namespace Korvel::Engine {

class AudioClip;

// One sound source's playback: a clip with its loop, volume and mixer group, and the voice it plays on.
// The AudioSource component wraps one; PlayOnCreation is its flag for playing when it is created.
// Destroying the playback stops its voice. Main thread only; the AudioSystem must outlive it.
class AudioPlayback {
public:
    explicit AudioPlayback(AudioSystem& system) : _system(system) {}
    ~AudioPlayback();
    AudioPlayback(const AudioPlayback&) = delete;
    AudioPlayback& operator=(const AudioPlayback&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // A new clip stops the current voice.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    // Takes effect at the next Play.
    bool Loop() const { return _settings.loop; }
    void SetLoop(bool loop) { _settings.loop = loop; }
    // 0 to 1; takes effect at once.
    float Volume() const { return _settings.volume; }
    void SetVolume(float volume);
    // Takes effect at the next Play.
    const std::string& Group() const { return _settings.group; }
    void SetGroup(std::string group) { _settings.group = std::move(group); }
    bool PlayOnCreation() const { return _playOnCreation; }
    void SetPlayOnCreation(bool play) { _playOnCreation = play; }

    // Plays the clip from its start (restarting it when it already plays).
    void Play();
    void Pause() { _system.Pause(_voice); }
    void Resume() { _system.Resume(_voice); }
    void Stop();
    bool IsPlaying() const { return _system.IsPlaying(_voice); }
    bool IsPaused() const { return _system.IsPaused(_voice); }

private:
    AudioSystem& _system;
    std::shared_ptr<const AudioClip> _clip;
    VoiceSettings _settings;
    bool _playOnCreation = false;
    VoiceId _voice = 0;
};

}  // namespace Korvel::Engine
